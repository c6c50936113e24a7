// One validation handshake over loopback against the local test server, from the window's first
// frame to its success list: the probe, the request, the judging of the reply with its key and the
// window's end. The frames run back to back, so the one-frame waits of the request frame cost
// only a frame's own work, not a frame's length.
#include "app/process_state.h"
#include "bench/scratch_folder.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/validation/validation_manager.h"
#include "online/validation/validation_window_template.h"
#include "server/test_server.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

void BM_HandshakeOverLoopback(benchmark::State& state) {
    ResetProcessState();
    const std::filesystem::path folder = ScratchFolder("handshake");
    std::filesystem::create_directories(folder);
    {
        LocalServer::TestServer server(folder / "server.db");
        std::string problem;
        if (!server.Start() || !server.WriteClientConfig(folder / "client.json", problem)) {
            state.SkipWithError("the test server did not start");
            return;
        }
        ScratchStore store("handshake-store");
        Engine engine;
        // The game clock stands still: frames run far faster than a reply comes, and the
        // window's 30-second time-out must not end a handshake the wall clock is timing.
        Time::SetTimeScale(0);
        GlobalVariables::SetServerConfig(ReadServerConfig(folder / "client.json").config);
        GlobalVariables::SetUIDR("bench_uid");
        GlobalVariables::SetDeviceUID("bench");
        GameObject::Create("ServerCOM")->AddComponent<ServerCommunication>();
        MakeValidationCanvas(*GameObject::Create(ValidationManager::CanvasName));
        Templates::Register(ValidationManager::TemplatePath, BuildValidationWindowTemplate);
        for (auto _ : state) {
            bool passed = false;
            ValidationManager::Create()->FunctionsToRunAfterValidation({}, {[&passed] { passed = true; }}, {});
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!passed && std::chrono::steady_clock::now() < giveUp) {
                engine.RunFrame();
                if (HttpClient* client = HttpClient::Find()) client->Poll();
            }
            if (!passed) state.SkipWithError("the handshake did not pass");
            engine.RunFrame();
        }
    }
    std::filesystem::remove_all(folder);
    ResetProcessState();
}
BENCHMARK(BM_HandshakeOverLoopback)->Unit(benchmark::kMillisecond);

}  // namespace
