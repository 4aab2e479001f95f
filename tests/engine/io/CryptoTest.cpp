// The crypto layer against values computed independently with the openssl command-line tool and hashlib.
#include "engine/io/Crypto.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return out;
}

const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
// openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:KWTNB -kdfopt hexsalt:<iv> -kdfopt iter:100 PBKDF2
const Bytes kKey = FromHex("164ad4f5ef7d0fe33d4f725f7c662dbe");

TEST(Crypto, MatchesOpenSslTool) {
    EXPECT_EQ(Crypto::Pbkdf2HmacSha1("KWTNB", kIv, 100, 16), kKey);

    // printf 'toy trains on wooden blocks' | openssl enc -aes-128-cbc -K <key> -iv <iv>
    const std::string text = "toy trains on wooden blocks";
    const Bytes plain(text.begin(), text.end());
    const Bytes cipher = FromHex("48b67b8679c36b19583c14e1761a1040ede82635444ef37424262bbb93a1578f");
    EXPECT_EQ(Crypto::Aes128CbcEncrypt(kKey, kIv, plain), cipher);
    EXPECT_EQ(Crypto::Aes128CbcDecrypt(kKey, kIv, cipher), plain);

    // An empty input is one block of padding.
    EXPECT_EQ(Crypto::Aes128CbcEncrypt(kKey, kIv, Bytes{}), FromHex("f66d414f07fccfdedd2f6e09626c2a6a"));
}

TEST(Crypto, BadInputIsAResult) {
    const Bytes cipher = Crypto::Aes128CbcEncrypt(kKey, kIv, Bytes(40, 7));
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 1;
    // A wrong key fails the padding check almost always; either way it never gives the plain text back.
    auto wrong = Crypto::Aes128CbcDecrypt(wrongKey, kIv, cipher);
    EXPECT_TRUE(!wrong || *wrong != Bytes(40, 7));
    EXPECT_FALSE(Crypto::Aes128CbcDecrypt(kKey, kIv, Bytes(15, 0)));
    EXPECT_FALSE(Crypto::Aes128CbcDecrypt(kKey, kIv, Bytes{}));
    EXPECT_THROW(Crypto::Aes128CbcEncrypt(Bytes(5, 0), kIv, Bytes{}), std::invalid_argument);

    const Bytes a = Crypto::RandomBytes(16), b = Crypto::RandomBytes(16);
    EXPECT_EQ(a.size(), 16u);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
