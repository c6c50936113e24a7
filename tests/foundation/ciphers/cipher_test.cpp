/*
 * Checks the password-based text cipher, the AES and Triple DES helpers, the UTF-16 decryption and
 * the MD5 digest. Fixed expected outputs pin the formats, round trips cover the encoding of text,
 * and error cases pin which exception and message a caller sees. The cases run on the store
 * fixture because the last one fills the store with key names and checks that no result moves.
 * That case then replaces the global server configuration, so it takes its reference values first.
 */
#include "foundation/ciphers/aes256.h"
#include "foundation/ciphers/crypto_helper.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/ciphers/md5_test.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/secret_settings.h"
#include "tests/support/store_fixture.h"

#include <stdexcept>
#include <string>

using CipherTest = StoreTest;

TEST_F(CipherTest, CipherMatchesAesCbcUnderTheSha256OfThePassword) {
    // Computed independently: AES-256-CBC, key SHA-256("pw"), the built-in vector, PKCS7.
    EXPECT_EQ(Encryption::Cipher("Zażółć 42", "pw"), "5HHpRmMzyinFY0+vgQhWMQ==");
}

TEST_F(CipherTest, CipherRoundTripsAnyTextAsUtf8) {
    // The second text is 15 bytes, one short of an AES block. The third has 17 characters but 26
    // bytes in UTF-8, so a length counted in characters would cut it.
    for (const char* text : {"a", "HELLO WORLD 123", "Zażółć gęślą jaźń", "line\nbreak\ttab", "日本"}) {
        std::string sealed = Encryption::Cipher(text, "user-42");
        EXPECT_NE(sealed, text);
        EXPECT_EQ(Encryption::Decipher(sealed, "user-42"), text);
    }
}

TEST_F(CipherTest, DecipherFailures) {
    // Empty input gives the marker "-1", while damaged input throws; a caller has to handle both.
    EXPECT_EQ(Encryption::Decipher("", "any"), "-1");
    try {
        Encryption::Decipher(Encryption::Cipher("secret text", "right"), "wrong");
        // FAIL returns from the test, so the Base64 check below runs only after the expected
        // exception.
        FAIL() << "a wrong password must not decipher";
    } catch (const InvalidDataError& e) {
        std::string message = e.what();
        // With start position 0, rfind can match only at the beginning, which makes this a prefix
        // test. The text between the brackets is left open.
        EXPECT_EQ(message.rfind("1:[", 0), 0u);
        EXPECT_NE(message.find("]  Data corrupt"), std::string::npos);
    }
    EXPECT_THROW(Encryption::Decipher("not base64!", "pw"), InvalidDataError);
}

TEST_F(CipherTest, ArgumentErrorsNameTheArgument) {
    // Returns the message of an invalid_argument, or "no error" if the call returns, so a missing
    // check shows up as a readable mismatch. Other exception types pass through and fail the test.
    auto what = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Both sizes are valid for AES-256, so a call below fails only for the one argument it spoils.
    // A 16-byte key, good for AES-128, is refused too.
    Bytes key(32, 1), iv(16, 2);
    EXPECT_EQ(what([] { Encryption::Cipher("", "pw"); }), "plainText");
    EXPECT_EQ(what([&] { AES256::EncryptString("x", Bytes(), iv); }), "Key");
    EXPECT_EQ(what([&] { AES256::EncryptString("x", Bytes(16, 1), iv); }), "Key");
    EXPECT_EQ(what([&] { AES256::EncryptString("x", key, Bytes()); }), "IV");
    EXPECT_EQ(what([&] { AES256::DecryptString("", key, iv); }), "plainText");
}

TEST_F(CipherTest, TripleDesRoundTripsAndUnlocksThePassText) {
    // The empty text must survive here, whereas Encryption::Cipher refuses it.
    for (const char* text : {"", "abc", "Zażółć gęślą jaźń", "0123456789abcdefXYZ"})
        EXPECT_EQ(CryptoHelper::Decrypt(CryptoHelper::Encrypt(text)), text);
    std::string phrase = CryptoHelper::Decrypt(Encryption::GetPass());
    EXPECT_EQ(Encryption::GetPass().size(), 32u);
    EXPECT_GE(phrase.size(), 16u);
    // "AAAA" is valid Base64 but decodes to three bytes, less than one 8-byte block.
    EXPECT_THROW(CryptoHelper::Decrypt("AAAA"), InvalidDataError);
}

TEST_F(CipherTest, SimpleDecryptReadsUtf16AndRestoresPlusSigns) {
    // "Hello ż!" as UTF-16LE, enciphered under the PBKDF2 key of the built-in phrase and salt; the
    // "+" of its Base64 arrived as a space.
    EXPECT_EQ(Encryption::SimpleDecrypt("TJ hE762YAXez8skmUJYMQ/lbbohWqse03o0Tx63a8c="), "Hello ż!");
    EXPECT_THROW(Encryption::SimpleDecrypt("AAAA"), InvalidDataError);
    EXPECT_THROW(Encryption::SimpleDecrypt("not base64"), InvalidDataError);
}

TEST_F(CipherTest, Md5SumIsThirtyTwoLowerCaseHexDigitsOfUtf8) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"", "d41d8cd98f00b204e9800998ecf8427e"},
                 {"abc", "900150983cd24fb0d6963f7d28e17f72"},
                 {"ż", "0b13d37b6802e408ae241616eb7d9549"}};
    // The third digest starts with a zero digit; hex written without padding would lose it and
    // give 31 characters.
    for (const Case& c : cases) EXPECT_EQ(MD5Test::Md5Sum(c.in), c.out);
}

// A server reply can write any store key, so the key material is read from the server
// configuration only; its build defaults are the values that stored ciphers were made with.
TEST_F(CipherTest, KeyMaterialComesFromTheServerConfigAndNeverFromTheStore) {
    const std::string builtIn = Encryption::Cipher("text", "pw");
    const std::string pass = Encryption::GetPass();
    // The value written is the one that changes the cipher further down when it arrives as encIv,
    // so an unchanged result here shows that the store was not read.
    for (const char* key :
         {"CFG_ENC_IV", "CFG_SECRET_KEY", "CFG_ENC_PASS", "CFG_CRYPTO_PHRASE", "CFG_SIMPLE_PASS", "CFG_SIMPLE_SALT"})
        store->SetString(key, Crypto::Base64Encode(Bytes(16, 7)));
    EXPECT_EQ(Encryption::Cipher("text", "pw"), builtIn);
    EXPECT_EQ(Encryption::GetPass(), pass);
    EXPECT_EQ(SecretSettings::SecretKey(), ServerConfig().secretKey);
    EXPECT_EQ(Encryption::SimpleDecrypt("TJ hE762YAXez8skmUJYMQ/lbbohWqse03o0Tx63a8c="), "Hello ż!");

    ServerConfig test;
    test.encIv = Crypto::Base64Encode(Bytes(16, 7));
    test.secretKey = "abcdefghijklmnop";
    GlobalVariables::SetServerConfig(test);
    EXPECT_NE(Encryption::Cipher("text", "pw"), builtIn);
    // Both directions must pick up the new vector, or the text would not come back.
    EXPECT_EQ(Encryption::Decipher(Encryption::Cipher("text", "pw"), "pw"), "text");
    EXPECT_EQ(SecretSettings::SecretKey(), "abcdefghijklmnop");
}
