// One key layering on both of the handshake's reply paths, by a vector fixed once: the session key
// K, the user id and the pass phrase of a fixed configuration (the test server's own, whose test
// opens the same record 1). Without a password record the key is stored as it came; with one, it
// is opened by it and stored as the other path delivers it; LoadRawKey gives K either way. A CR
// left by CR LF line ends is no part of a record.
#include "engine/core/game_object.h"
#include "foundation/ciphers/crypto_helper.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/validation/handshake_reply.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* K = "K7pQ2vX9LmR4tZ8wA1bC3dE5fG6hJ0kN";
constexpr const char* Uid = "dev 7_123456";
// Cipher(Cipher(K, PP), uid), as the test server sends it (openssl enc -aes-256-cbc gives the same).
constexpr const char* Record1 =
    "eawb8RFHBzMttq4RqhH/6mO8mRF8bjA6d8keXuifAKoCCYLjVZqjgtnrup3V5lSjIDPvxNfXMRN91/lZ+jH195Y+qHrcJ/wxVf3cimxtLlA=";
constexpr const char* Password = "Pw8sT2nR5qL1";
// Cipher(Cipher(K, PP), Password).
constexpr const char* Record1UnderPassword =
    "6Z542ow0bMOC0UtRzYPBZE6uzS9Vn0GyMtuweHMMJnjhrqc2fzdQRn/RQv1cM4OHGgKEORUHeUXpeq9bDTVJqcDWkw8sV27z+gLa2O5B2SM=";

class KeyLayeringTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        ServerConfig config;
        config.encIv = "bG9jYWwtdGVzdC1pdi0xNg==";
        config.encPass = "Qto0XtPbidL66Y4ilUcobdOeZU8jOm2q";
        config.cryptoPhrase = "local test crypto phrase";
        GlobalVariables::SetServerConfig(config);
        GlobalVariables::SetUIDR(Uid);
        keys = GameObject::Create("ServerCOM")->AddComponent<ServerCommunication>();
    }
    ServerCommunication* keys = nullptr;
};

TEST_F(KeyLayeringTest, TheVectorIsTheKeyUnderThePassPhraseThenTheUserIdOrThePassword) {
    const std::string passPhrase = CryptoHelper::Decrypt(Encryption::GetPass());
    EXPECT_EQ(Encryption::Decipher(Encryption::Decipher(Record1, Uid), passPhrase), K);
    EXPECT_EQ(Encryption::Decipher(Encryption::Decipher(Record1UnderPassword, Password), passPhrase), K);
}

TEST_F(KeyLayeringTest, BothReplyPathsGiveTheSameKeyWithCarriageReturnsAtTheEndsOfRecords) {
    const struct {
        const char* name;
        std::string reply;
    } paths[] = {
        {"no password", std::string("TSRV1\tcode\r\n") + Record1 + "\r\n"},
        {"a password", std::string("TSRV1\tcode\r\n") + Record1UnderPassword + "\r\n" + Password + "\r\n"},
    };
    for (const auto& path : paths) {
        ASSERT_TRUE(keys->SaveKeyv2(HandshakeRecords(path.reply))) << path.name;
        EXPECT_TRUE(keys->HasProperKey()) << path.name;
        EXPECT_EQ(keys->LoadRawKey(), K) << path.name;
    }
}

}  // namespace
