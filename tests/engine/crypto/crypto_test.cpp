/*
 * Checks the crypto functions against published vectors and openssl results, then by round trips
 * and by damaged input. Fixed vectors pin the exact bytes of digests, key derivation and the CBC
 * and Triple-DES ciphers, while sealed values, which differ on each call, can only be checked by
 * size and by opening them again. Small helpers turn hex and text into bytes and back, and the CBC
 * tests share one key and iv. Deciphering, opening and Base64 decoding report failure through an
 * empty optional, so a valid empty text stays distinct from a refusal.
 */
#include "engine/crypto/crypto.h"

#include <gtest/gtest.h>

namespace {

// Reads two digits per byte. An odd digit at the end is dropped, so "603" gives the single byte
// 0x60, and a pair that does not start with a hex digit makes std::stoi throw.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

Bytes FromText(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string ToText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// 64 hex digits make the 32 bytes that AES-256 takes; the iv below is one block of 16 bytes.
const Bytes AesKey = FromHex("603e01f07fb708a8cd9928c3910cfcdb4f14896a908d0f7920f142acd9071d5f");
const Bytes AesIv = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(CryptoDigest, PublishedVectors) {
    EXPECT_EQ(Crypto::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Crypto::Md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Crypto::Sha256("abc").size(), 32u);
    EXPECT_EQ(Crypto::Md5("abc").size(), 16u);
}

// The four letters are seven bytes in UTF-8, as Ż, ó and ł take two each, and the digest runs over
// those seven.
TEST(CryptoDigest, Md5OfUtf8TextDigestsItsBytes) {
    // printf 'Żółw' | md5sum
    EXPECT_EQ(Crypto::Md5Hex("Żółw"), "466ee2da5714a1ef0741ebd6698aac21");
}

TEST(CryptoHmac, Rfc4231Cases1And2) {
    EXPECT_EQ(Crypto::HmacSha256Hex(std::string(20, '\x0b'), "Hi There"),
              "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
    EXPECT_EQ(Crypto::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // An empty key is valid HMAC (printf '' | openssl dgst -sha256 -hmac '').
    EXPECT_EQ(Crypto::HmacSha256Hex("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

// No digest is named here, so these SHA-1 vectors also pin the default digest. One and two
// iterations must differ, which shows that the count is used.
TEST(CryptoPbkdf2, Rfc6070Cases1And2) {
    EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2("password", "salt", 1, 20)), "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6");
    EXPECT_EQ(Crypto::Hex(Crypto::Pbkdf2("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

// A digest name is looked up at run time, so a wrong one gives an empty key instead of an
// assertion. The 48 bytes asked for below exceed one SHA-256 output of 32, so the key has to be
// joined from two blocks.
TEST(CryptoPbkdf2, AnUnknownDigestGivesEmptyBytes) {
    EXPECT_TRUE(Crypto::Pbkdf2("password", "salt", 1, 20, "NO-SUCH-DIGEST").empty());
    EXPECT_EQ(Crypto::Pbkdf2("password", "salt", 1000, 48, "SHA256").size(), 48u);
}

// The lengths cover each remainder by three: one byte left over ends in two padding signs, two
// bytes end in one, and a full group of three ends in none.
TEST(CryptoBase64, Rfc4648Table) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(FromText(plain)), encoded);
        auto decoded = Crypto::Base64Decode(encoded);
        // Stops the test here, since the next line dereferences the result.
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(ToText(*decoded), plain);
    }
}

// The texts break different rules: a length that is no multiple of four, a line break, space or
// star among the digits, padding at the front or in the middle, more text after the padding, and
// groups with too few digits to make a byte.
TEST(CryptoBase64, InvalidInputGivesNothing) {
    for (std::string_view text : {"Zg=", "Zm9", "Zm9v\n", "Zm 9", "Zm9*", "=Zg=", "Z===", "Zg==Zm8=", "Zm=v", "===="})
        EXPECT_FALSE(Crypto::Base64Decode(text)) << text;
}

// Includes the zero byte and those above 127, which a signed char or a terminated string would
// spoil. 256 is 85 groups of three and one byte more, so the padding is used as well.
TEST(CryptoBase64, AllByteValuesRoundTrip) {
    Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(all)), all);
}

TEST(CryptoAesCbc, NistSp800_38aBlocksArePrefixOfPaddedCipher) {
    Bytes plain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    Bytes expected = FromHex(
        "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
        "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    Bytes cipher = Crypto::AesCbcEncrypt(AesKey, AesIv, ToText(plain));
    ASSERT_EQ(cipher.size(), 80u);  // a whole block of padding follows a block-sized text
    // In CBC a block depends only on the blocks before it, so the padding at the end leaves the
    // first 64 bytes equal to the published cipher, which has no padding.
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 64), expected);
    EXPECT_EQ(Crypto::AesCbcDecrypt(AesKey, AesIv, cipher), plain);
}

// The text is 8 bytes long, so 8 bytes of padding fill the single block, seen as 32 hex digits.
TEST(CryptoAesCbc, PaddedVectorFromOpensslTool) {
    // printf 'ski jump' | openssl enc -aes-256-cbc -K <key> -iv <iv>
    Bytes cipher = Crypto::AesCbcEncrypt(AesKey, AesIv, "ski jump");
    EXPECT_EQ(Crypto::Hex(cipher), "ee1d656515c217472f58c1dcc78fda78");
    auto plain = Crypto::AesCbcDecrypt(AesKey, AesIv, cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(ToText(*plain), "ski jump");
}

// The lengths lie around the block border: 0 and 15 bytes give one block, 16 gives two because
// padding is added even to a full block, and 33 gives three.
TEST(CryptoAesCbc, RoundTripsAnyLengthAndUtf8) {
    for (std::string text : {std::string(), std::string("a"), std::string(15, 'x'), std::string(16, 'y'),
                             std::string(33, 'z'), std::string("Skók narciarski – żółw")}) {
        auto plain = Crypto::AesCbcDecrypt(AesKey, AesIv, Crypto::AesCbcEncrypt(AesKey, AesIv, text));
        ASSERT_TRUE(plain) << text;
        EXPECT_EQ(ToText(*plain), text);
    }
}

TEST(CryptoAesCbc, WrongKeyOrDamagedCipherGivesNothing) {
    Bytes cipher = Crypto::AesCbcEncrypt(AesKey, AesIv, "the request signing key");
    Bytes otherKey = Crypto::Sha256("another password");
    // A wrong key passes the padding check only by chance; these two keys were checked not to.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(otherKey, AesIv, cipher));
    // The 23-byte text makes 32 bytes of cipher; 31 is no whole number of blocks. No bytes at all
    // is refused too, since even an empty text enciphers to one block.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(AesKey, AesIv, Bytes(cipher.begin(), cipher.end() - 1)));
    EXPECT_FALSE(Crypto::AesCbcDecrypt(AesKey, AesIv, Bytes{}));
}

// Both keys share their first 16 bytes. The shorter one uses its first 8 bytes again as the third
// part, where the longer one has its own, hence the different ciphers. The 15-byte text is padded
// to two blocks of 8.
TEST(CryptoTripleDes, VectorsFromOpensslTool) {
    // printf 'Hill size 140 m' | openssl enc -des-ede3-ecb -K <24-byte key> (and -des-ede-ecb for 16 bytes)
    Bytes key24 = FromHex("0123456789abcdeffedcba987654321089abcdef01234567");
    Bytes key16 = FromHex("0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Crypto::Hex(Crypto::TripleDesEcbEncrypt(key24, "Hill size 140 m")), "aedf6e0eb4904d4f1374dc330c046b24");
    EXPECT_EQ(Crypto::Hex(Crypto::TripleDesEcbEncrypt(key16, "Hill size 140 m")), "5b4817f01664e1419e4669e62e7499d8");
}

TEST(CryptoTripleDes, RoundTripWithMd5KeyAndWrongKey) {
    // An MD5 digest is 16 bytes, which is the shorter of the two key sizes that Triple-DES takes
    // here.
    Bytes key = Crypto::Md5("PassPhrase2024abcd");
    std::string text = "Pass święty ✓";
    Bytes cipher = Crypto::TripleDesEcbEncrypt(key, text);
    auto plain = Crypto::TripleDesEcbDecrypt(key, cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(ToText(*plain), text);
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(Crypto::Md5("another phrase"), cipher));
    // The 17-byte text gives 24 bytes of cipher, and the 21 left after the cut are no multiple of
    // the 8-byte block.
    EXPECT_FALSE(Crypto::TripleDesEcbDecrypt(key, Bytes(cipher.begin(), cipher.end() - 3)));
}

TEST(CryptoAesGcm, SealOpenRoundTripWithFreshNonces) {
    Bytes key = Crypto::RandomBytes(32);
    std::string text = "Zakończenie serii — 140.5 m";
    Bytes first = Crypto::AesGcmSeal(key, text);
    Bytes second = Crypto::AesGcmSeal(key, text);
    // A sealed value is the text's length plus a 12-byte nonce and a 16-byte tag; GCM needs no
    // padding. The size counts UTF-8 bytes, not letters.
    EXPECT_EQ(first.size(), 12 + text.size() + 16);
    // The same key and text must seal differently each time, because GCM loses its protection when
    // a nonce is used twice with one key.
    EXPECT_NE(first, second);
    EXPECT_EQ(Crypto::AesGcmOpen(key, first), text);
    EXPECT_EQ(Crypto::AesGcmOpen(key, second), text);
    EXPECT_EQ(Crypto::AesGcmOpen(key, Crypto::AesGcmSeal(key, "")), "");
}

TEST(CryptoAesGcm, WrongKeyOrAnyChangedByteGivesNothing) {
    Bytes key = Crypto::RandomBytes(32);
    Bytes sealed = Crypto::AesGcmSeal(key, "coins=120");
    EXPECT_FALSE(Crypto::AesGcmOpen(Crypto::RandomBytes(32), sealed));
    // The 9-byte text seals to 37 bytes, so the loop flips a bit in the nonce, in the enciphered
    // text and in the tag by turns; each must make the opening fail.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes damaged = sealed;
        damaged[i] ^= 0x01;
        EXPECT_FALSE(Crypto::AesGcmOpen(key, damaged)) << "byte " << i;
    }
    // 20 bytes are fewer than the 28 that the nonce and tag take with an empty text.
    EXPECT_FALSE(Crypto::AesGcmOpen(key, Bytes(sealed.begin(), sealed.begin() + 20)));
}

// One opener serves every value of the store, so a value that fails must not spoil the next ones.
TEST(CryptoAesGcm, OneOpenerOpensManyValuesAndRefusesEachChangedOne) {
    Bytes key = Crypto::RandomBytes(32);
    Crypto::AesGcmOpener opener(key);
    for (int i = 0; i < 3; ++i) {
        std::string text = "setting " + std::to_string(i) + std::string(static_cast<size_t>(i) * 40, 'x');
        Bytes sealed = Crypto::AesGcmSeal(key, text);
        Bytes damaged = sealed;
        // The middle byte lies in the enciphered text for all three lengths: byte 18 of 37, 38 of
        // 77 and 58 of 117.
        damaged[sealed.size() / 2] ^= 0x01;
        // The order matters: the damaged value goes first so that the good one is opened right
        // after a failure. The value under a foreign key then fails before the next round's work.
        EXPECT_FALSE(opener.Open(damaged)) << i;
        EXPECT_EQ(opener.Open(sealed), text) << i;
        EXPECT_FALSE(opener.Open(Crypto::AesGcmSeal(Crypto::RandomBytes(32), text))) << i;
    }
}

TEST(CryptoRandom, GivesRequestedCountAndVaries) {
    EXPECT_TRUE(Crypto::RandomBytes(0).empty());
    EXPECT_EQ(Crypto::RandomBytes(32).size(), 32u);
    EXPECT_NE(Crypto::RandomBytes(32), Crypto::RandomBytes(32));
}

}  // namespace
