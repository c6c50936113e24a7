// One page of the online hills answered by the test server's handler over a catalogue of 10,000
// hills, a quarter of them voted on by the player, for each of the browser's seven filters and
// for a name filter: the pages must stay under 5 ms, which the indexes on what each filter orders
// by keep them.
#include "bench/scratch_folder.h"
#include "server/config/server_config.h"
#include "server/db/database.h"
#include "server/http/script_controls.h"
#include "server/http/script_request.h"
#include "server/lobby_counts.h"
#include "server/scripts/hill_scripts.h"
#include "server/server_clock.h"
#include "server/tables/hill_rows.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace LocalServer;

// Several counts below follow from this number: the player gets 2,500 votes and 200 hills of their
// own.
constexpr int Hills = 10000;
constexpr const char* Uid = "bench-player";

void Seed(const Database& database) {
    // One transaction holds all the inserts, so the seeding doesn't commit row by row.
    database.Transaction([](Connection& db) {
        for (int i = 0; i < Hills; ++i) {
            // The remainders spread the values: 7919 shares no factor with 1000, so each download
            // count from 0 to 999 falls on exactly ten hills (hill 1 gets 919, hill 2 gets 838).
            // Creation times are one second apart, so no two tie.
            const int64_t id = InsertHill(db, {.name = "Hill " + std::to_string(i),
                                               .creatorUid = i % 50 == 0 ? Uid : "creator-" + std::to_string(i % 977),
                                               .creatorName = "Creator",
                                               .hs = 60 + i % 200,
                                               .xml = "<HillComplexData/>",
                                               .downloads = (i * 7919) % 1000,
                                               .createdAt = 1'700'000'000 + i});
            // Hills 0, 8, 16 get the player's +1 and hills 4, 12, 20 the -1: 1,250 of each, with
            // 7,500 left unvoted.
            if (i % 4 == 0) PutVote(db, id, Uid, i % 8 == 0 ? 1 : -1);
            if (i % 3 == 0) PutVote(db, id, "voter-" + std::to_string(i % 11), i % 6 == 0 ? 1 : -1);
        }
    });
}

// The library may call this several times per capture while it settles the iteration count, and
// each call seeds a new database outside the timed loop.
void BM_HillsPage(benchmark::State& state, const std::string& query) {
    const std::filesystem::path folder = ScratchFolder("hills-page");
    std::filesystem::create_directories(folder);
    {
        Database database(folder / "server.db");
        Seed(database);
        const ServerConfig config;
        const LobbyCounts lobby;
        const ServerClock clock;
        const ScriptControls controls;
        const ScriptRequest request("/php8/kvr/27/online/hills_view.php?" + query + "&uid=" + Uid);
        size_t rows = 0;
        for (auto _ : state) {
            // The transaction is opened inside the loop, so its cost counts towards the page's
            // time.
            const ScriptAnswer answer = database.Transaction([&](Connection& db) {
                return ViewHills({request, db, config, lobby, clock, controls});
            });
            // This is the body's length in bytes, not a number of hills; the check after the loop
            // sees the last answer's.
            rows = answer.body.size();
            benchmark::DoNotOptimize(rows);
        }
        if (rows == 0) state.SkipWithError("the page was empty");
    }
    // The database went out of scope with the block above, before its folder is deleted.
    std::filesystem::remove_all(folder);
}

// The leading ampersand lets this follow the page and filter parameters directly.
const std::string Open = "&customFilter=&filterHSMin=-1&filterHSMax=-1";

BENCHMARK_CAPTURE(BM_HillsPage, Best, "page=3&filter=0" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, New, "page=3&filter=1" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, Yours, "page=3&filter=2" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, Like, "page=3&filter=3" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, Dislike, "page=3&filter=4" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, NoVote, "page=3&filter=5" + Open)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HillsPage, MostDownloaded, "page=3&filter=6" + Open)->Unit(benchmark::kMillisecond);
// HS is 60 + i % 200, so 100 to 150 covers remainders 40 to 90, or 2,550 hills before the name
// filter.
BENCHMARK_CAPTURE(BM_HillsPage, NameAndHS, "page=0&filter=0&customFilter=5&filterHSMin=100&filterHSMax=150&")
    ->Unit(benchmark::kMillisecond);
// A cost that grows with the page number shows here against New, which asks for page 3 of the same
// filter.
BENCHMARK_CAPTURE(BM_HillsPage, LastPage, "page=1990&filter=1" + Open)->Unit(benchmark::kMillisecond);

}  // namespace
