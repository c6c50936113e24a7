// The account client against the local test server in either mode: "ServerCOM" with its
// ServerCommunication, the player's ids, a session key issued by the server's control and saved
// by the client as a handshake reply delivers it (the key under the pass phrase, under the uid),
// and the wallet mirror set to the server's row, as after a refresh.
#pragma once

#include "engine/core/game_object.h"
#include "engine/crypto/crypto.h"
#include "foundation/ciphers/crypto_helper.h"
#include "foundation/ciphers/encryption.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/server_config.h"
#include "online/account/server_communication.h"
#include "online/sync/synchronization.h"
#include "server/test_server.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

class AccountClientTest : public EngineStoreTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr const char* Did = "dev+7";
    static constexpr const char* Key = "K0123456789abcdefghijklmnopqrstu";

    void SetUp() override {
        EngineStoreTest::SetUp();
        LocalServer::ServerConfig config;
        config.strict = GetParam();
        server = std::make_unique<LocalServer::TestServer>(folder / "server.db", config);
        ASSERT_TRUE(server->Start());
        std::string problem;
        ASSERT_TRUE(server->WriteClientConfig(folder / "client.json", problem)) << problem;
        GlobalVariables::SetServerConfig(ReadServerConfig(folder / "client.json").config);
        ASSERT_EQ(GlobalVariables::GetServerConfig().strictMode, GetParam());
        communication = GameObject::Create(Synchronization::ObjectName)->AddComponent<ServerCommunication>();
        BecomePlayer("dev 7_1&2");
    }
    void TearDown() override {
        // The client's connections close first, so that the server has none to wait out.
        engine.reset();
        server->Stop();
        server.reset();
        EngineStoreTest::TearDown();
    }

    // `uid` of device Did with a wallet of 100 coins and 3 attempts, its session key saved and
    // its mirror in step.
    void BecomePlayer(const std::string& playerUid) {
        uid = playerUid;
        GlobalVariables::SetUIDR(uid);
        GlobalVariables::SetDeviceUID(Did);
        server->SeedAccount({.uid = uid, .did = Did}, {.coins = 100, .attempts = 3});
        server->IssueSessionKey(uid, Key);
        SaveKey(Key);
        MirrorServer();
    }
    void SaveKey(const std::string& key) {
        const std::string passPhrase = CryptoHelper::Decrypt(Encryption::GetPass());
        ASSERT_TRUE(
            communication->SaveKeyv2({"TSRV1\tcode", Encryption::Cipher(Encryption::Cipher(key, passPhrase), uid)}));
        ASSERT_EQ(communication->LoadRawKey(), key);
    }
    LocalServer::WalletRow ServerWallet() const { return server->ReadWallet(uid).value_or(LocalServer::WalletRow{}); }
    void MirrorServer() {
        const LocalServer::WalletRow wallet = ServerWallet();
        PlayerProperties::SetCoins(static_cast<int>(wallet.coins));
        PlayerProperties::SetTrainingAttempts(static_cast<int>(wallet.attempts));
    }
    // The mirror's wallet values as the server's row holds them.
    void ExpectMirrorOfServer(const std::string& why) const {
        const LocalServer::WalletRow wallet = ServerWallet();
        EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), wallet.coins) << why;
        EXPECT_EQ(PlayerProperties::GetTrainingAttempts(), wallet.attempts) << why;
        EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::SKIS), wallet.skis) << why;
        EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::SUIT), wallet.suit) << why;
        EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::EQUIPMENT), wallet.equip) << why;
        EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::STABILITY), wallet.stab) << why;
        EXPECT_EQ(PlayerProperties::GetCoinsAccumuated(), wallet.coinsAcc) << why;
    }

    // Runs a request of `communication` to its end; the code it reported, or nothing.
    template <typename Start>
    std::optional<ServerResponseCode> Run(Start start) {
        std::optional<ServerResponseCode> reported;
        const RoutineHandle routine =
            communication->StartCoroutine(start([&reported](ServerResponseCode code) { reported = code; }));
        EXPECT_TRUE(PumpFramesUntil(*engine, [&] { return !communication->IsRoutineRunning(routine); }));
        return reported;
    }

    std::unique_ptr<LocalServer::TestServer> server;
    ServerCommunication* communication = nullptr;
    std::string uid;
};

inline std::string ModeName(const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Strict" : "Compat"; }
