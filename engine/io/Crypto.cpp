// OpenSSL EVP behind the small Crypto interface.
#include "engine/io/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace engine {

namespace {

// Wraps OpenSSL for AES-128-CBC, PBKDF2 and random bytes. Encryption and decryption share
// RunCipher, which checks the key and vector, sizes the output and runs init, update and final in
// that order. It returns none when OpenSSL refuses; the encrypting caller turns that into an
// exception, while the decrypting caller passes it on as an expected outcome. The context is owned
// by a smart pointer, so each early return frees it.
struct CipherCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

void CheckKeyAndIv(const Bytes& key, const Bytes& iv) {
    if (key.size() != 16) throw std::invalid_argument("AES-128 key must be 16 bytes");
    if (iv.size() != Crypto::kAesBlockSize)
        throw std::invalid_argument("AES initialisation vector must be 16 bytes");
}

// Runs one whole-buffer pass of the cipher; none when OpenSSL refuses (for decryption: bad padding).
std::optional<Bytes> RunCipher(bool encrypt, const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                               std::size_t size) {
    CheckKeyAndIv(key, iv);
    // OpenSSL takes int lengths; keeping one block of headroom means size + 16 also fits.
    if (size > static_cast<std::size_t>(INT_MAX) - Crypto::kAesBlockSize) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx) throw std::runtime_error("cannot allocate a cipher context");
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) !=
        1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes: 20 bytes of plain text become 32, and 32 become 48. One extra
    // block is therefore enough.
    Bytes out(size + Crypto::kAesBlockSize);
    int len = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len, data, static_cast<int>(size)) != 1) return std::nullopt;
    int finalLen = 0;
    // Final writes the last block after what update produced. When decrypting, it also checks the
    // padding, and so fails on a malformed one.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len, &finalLen) != 1) return std::nullopt;
    // Cuts the buffer to the bytes really written; a decrypted text is shorter than its cipher
    // text.
    out.resize(static_cast<std::size_t>(len) + static_cast<std::size_t>(finalLen));
    return out;
}

}  // namespace

Bytes Crypto::RandomBytes(std::size_t count) {
    Bytes out(count);
    // RAND_bytes takes an int count; a count of zero skips it and returns an empty result.
    if (count > static_cast<std::size_t>(INT_MAX) ||
        (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)) {
        throw std::runtime_error("the random source failed");
    }
    return out;
}

Bytes Crypto::Pbkdf2HmacSha1(std::string_view password, const Bytes& salt, int iterations,
                             std::size_t keyLength) {
    if (iterations < 1) throw std::invalid_argument("PBKDF2 needs at least one iteration");
    Bytes key(keyLength);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(keyLength),
                          key.data()) != 1) {
        throw std::runtime_error("PBKDF2 key derivation failed");
    }
    return key;
}

Bytes Crypto::Aes128CbcEncrypt(const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                               std::size_t size) {
    auto out = RunCipher(true, key, iv, data, size);
    if (!out) throw std::runtime_error("AES encryption failed");
    return *std::move(out);
}

std::optional<Bytes> Crypto::Aes128CbcDecrypt(const Bytes& key, const Bytes& iv, const std::uint8_t* data,
                                              std::size_t size) {
    // Padding makes every cipher text at least one whole block, so an empty or partial one cannot
    // be valid. The key and vector are still checked first, so a wrong size throws here just as it
    // does in RunCipher.
    if (size == 0 || size % kAesBlockSize != 0) {
        CheckKeyAndIv(key, iv);
        return std::nullopt;
    }
    return RunCipher(false, key, iv, data, size);
}

}  // namespace engine
