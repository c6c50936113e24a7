// OnlineGameRun: the game run from its data folder against a started local test server, as the
// online end-to-end tests play it. After every frame the requests sent are answered before the
// next one, as a device's frames would wait for them (a test that holds a reply back switches
// `answerRequests` off); a fresh install plays its first start through the tutorial jump; the
// server's wallet of the account can be seeded.
#pragma once

#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/local_server.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

class OnlineGameRun : public GameRunTest {
protected:
    // The server in the mode `config` sets (compat by default).
    explicit OnlineGameRun(LocalServer::ServerConfig config = {})
        : local(LocalServerRun::Transport::Http, std::move(config)) {}
    void SetUp() override {
        GameRunTest::SetUp();
        options.serverConfig = local.ConfigFile().string();
    }

    // One run of `seconds` of the options' frame schedule; `step` plays the player's part after
    // each frame and ends the run with false.
    void Run(float seconds, const std::function<bool()>& step) {
        options.frames = FramesFor(options.frameSchedule, seconds);
        RunGame(options, [&] {
            if (answerRequests) AnswerWithinAFrame();
            return step();
        });
        ResetProcessState();
    }
    static void AnswerWithinAFrame() {
        HttpClient* client = HttpClient::Find();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
    }
    // The first start of a fresh install, through its tutorial jump, then marked done; its uid.
    std::string Install() {
        Run(20, [] { return SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene; });
        std::unique_ptr<Store> store = Store::Open(folder);
        store->SetInt("TUTORIAL_ON", 0);
        store->Save();
        return store->GetString("PlayerUIDR");
    }
    // The server's wallet of the account with `coins`, a version on from the one it holds.
    void SeedCoins(const std::string& uid, int64_t coins) {
        LocalServer::WalletRow wallet = *local.server.ReadWallet(uid);
        wallet.coins = coins;
        ++wallet.version;
        local.server.SeedAccount({.uid = uid, .did = Store::Open(folder)->GetString("DeviceUID")}, wallet);
    }

    LocalServerRun local;
    bool answerRequests = true;
};
