// The chat's biggest page as the test server answers it over loopback: six pages of 50 messages
// from a board of a thousand, each a full 200 characters, read, framed and sent. The game asks for
// it every 5 s on a screen where older pages are open, so it must stay well under 5 ms.
#include "bench/scratch_folder.h"
#include "server/scripts/chat_scripts.h"
#include "server/scripts/script_table.h"
#include "server/test_server.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

void BM_ChatPageOfSixTimesFiftyMessages(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder("chat-page");
    std::filesystem::create_directories(folder);
    {
        LocalServer::TestServer server(folder / "server.db");
        if (!server.Start(0)) {
            state.SkipWithError("the test server did not start");
            return;
        }
        const std::string text(LocalServer::ChatMaxCharacters, 'w');
        for (int i = 0; i < 1000; ++i)
            server.SeedChatMessage({.uid = "u" + std::to_string(i % 40),
                                    .name = "PLAYER " + std::to_string(i % 40),
                                    .content = text,
                                    .at = 1798538400 + i});
        httplib::Client client("127.0.0.1", server.HttpPort());
        const std::string path =
            std::string(LocalServer::BasePath) + std::string(LocalServer::Scripts::ChatMessages) + "?pages=6";
        size_t rows = 0;
        for (auto _ : state) {
            const httplib::Result reply = client.Post(path, "myField=myData", "application/x-www-form-urlencoded");
            if (!reply || reply->status != 200) {
                state.SkipWithError("the page was not answered");
                break;
            }
            rows = static_cast<size_t>(std::count(reply->body.begin(), reply->body.end(), '\0')) - 1;
            benchmark::DoNotOptimize(reply->body.data());
        }
        if (rows != 300) state.SkipWithError("the page did not hold 300 messages");
        server.Stop();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ChatPageOfSixTimesFiftyMessages)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
