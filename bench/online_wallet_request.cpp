// One wallet refresh as the game makes it, over loopback against the embedded test server: the
// validation window's connectivity probe and handshake, then one signed coins request, with its
// reply applied to the mirror. Headless frames follow each other without waiting, and each request
// is answered before the next frame, so what is timed is the exchange itself and the frames' own
// work, never a frame's wait; it must stay well inside the 20 ms a player would notice.
#include "app/scenes/scene_builders.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/net/http_client.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scene_queue.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/timers.h"
#include "online/account/communication_manager.h"
#include "server/test_server.h"
#include "tests/support/online_service_objects.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace {

constexpr const char* Uid = "bench_123456_2026-12-29_07:40:00";
constexpr const char* Did = "bench-device";

void BM_HandshakeAndOneSignedRequest(benchmark::State& state) {
    ScratchStore store("wallet-request");
    const std::filesystem::path folder = ScratchFolder("wallet-server");
    std::filesystem::create_directories(folder);
    {
        LocalServer::TestServer server(folder / "server.db");
        std::string problem;
        if (!server.Start(0) || !server.WriteClientConfig(folder / "client.json", problem)) {
            state.SkipWithError("the test server did not start");
            return;
        }
        LocalServer::WalletRow wallet;
        wallet.uid = Uid;
        wallet.coins = 100;
        wallet.version = 1;
        server.SeedAccount({.uid = Uid, .did = Did}, wallet);
        PlayerProperties::SetCoins(100);
        Engine engine;
        GlobalVariables::SetServerConfig(ReadServerConfig(folder / "client.json").config);
        GlobalVariables::SetUIDR(Uid);
        GlobalVariables::SetDeviceUID(Did);
        MakeTheWalletsObjects();
        engine.RunFrame();
        CommunicationManager* manager = CommunicationManager::Find();
        bool confirmed = true;
        for (auto _ : state) {
            manager->GetCoins();
            // The window's success list: the count's report first, then the end of the exchange.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!CommunicationManager::AreAllValidationsCompleted() && std::chrono::steady_clock::now() < giveUp) {
                engine.RunFrame();
                // Each request is answered before the next frame, so the window's game-time waits
                // never run out while the server works.
                HttpClient* client = HttpClient::Find();
                while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
            }
            confirmed = confirmed && CommunicationManager::AreAllValidationsCompleted() &&
                        GlobalVariables::HasServerVaidResponse();
        }
        if (!confirmed) state.SkipWithError("a refresh was not confirmed");
        server.Stop();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HandshakeAndOneSignedRequest)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
