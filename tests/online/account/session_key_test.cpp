// The session key of a handshake reply: both reply paths keep it so that it opens the same way,
// and a password record that does not open the key leaves it unusable instead of throwing out of
// the handshake.
#include "engine/core/game_object.h"
#include "foundation/ciphers/crypto_helper.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/sync/synchronization.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* Uid = "dev 7_1";
constexpr const char* Key = "K0123456789abcdefghijklmnopqrstu";

class SessionKeyTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        GlobalVariables::SetUIDR(Uid);
        communication = GameObject::Create(Synchronization::ObjectName)->AddComponent<ServerCommunication>();
    }
    static std::string UnderPassPhrase(const std::string& key) {
        return Encryption::Cipher(key, CryptoHelper::Decrypt(Encryption::GetPass()));
    }

    ServerCommunication* communication = nullptr;
};

TEST_F(SessionKeyTest, BothReplyPathsOpenToTheSameKey) {
    ASSERT_TRUE(communication->SaveKeyv2({"MARK\tcode", Encryption::Cipher(UnderPassPhrase(Key), Uid) + "\r"}));
    EXPECT_EQ(communication->LoadRawKey(), Key);
    const std::string password = "a password record";
    ASSERT_TRUE(communication->SaveKeyv2({"MARK\tcode", Encryption::Cipher(UnderPassPhrase(Key), password), password}));
    EXPECT_EQ(communication->LoadRawKey(), Key);
}

TEST_F(SessionKeyTest, APasswordThatDoesNotOpenTheKeyLeavesItUnusable) {
    ASSERT_TRUE(communication->SaveKeyv2({"MARK\tcode", Encryption::Cipher(UnderPassPhrase(Key), Uid)}));
    EXPECT_FALSE(communication->SaveKeyv2({"MARK\tcode", Encryption::Cipher(Key, "one password"), "another password"}));
    EXPECT_FALSE(communication->HasProperKey());
    EXPECT_EQ(communication->LoadRawKey(), "-1");
}

}  // namespace
