// Symmetric encryption, key derivation and random bytes for local files (OpenSSL libcrypto).
//
//   Bytes iv = Crypto::RandomBytes(16);
//   Bytes key = Crypto::Pbkdf2HmacSha1("password", iv, 100, 16);
//   Bytes cipher = Crypto::Aes128CbcEncrypt(key, iv, plain);
//   std::optional<Bytes> back = Crypto::Aes128CbcDecrypt(key, iv, cipher);   // none: wrong key or damaged
//   data
//
// AES-128 in CBC mode with PKCS#7 padding; key and vector are 16 bytes (std::invalid_argument otherwise).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

class Crypto {
  public:
    static constexpr std::size_t kAesBlockSize = 16;

    // Bytes from the system's cryptographic random source; throws std::runtime_error if it fails.
    static Bytes RandomBytes(std::size_t count);
    // PBKDF2 with HMAC-SHA1 over the password's bytes.
    static Bytes Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                                std::size_t keyLength);
    static Bytes Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                                  std::size_t size);
    static Bytes Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain) {
        return Aes128CbcEncrypt(key, iv, plain.data(), plain.size());
    }
    // None when the data does not decrypt (bad length or padding: wrong key or damaged data).
    static std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                                                 std::size_t size);
    static std::optional<Bytes> Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
        return Aes128CbcDecrypt(key, iv, cipher.data(), cipher.size());
    }
};

}  // namespace engine
