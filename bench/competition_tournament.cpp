// A whole 5-hill tournament against the fifty computers of the built-in list, headless through
// the real scenes: from the first start's tutorial jump, the tournament game is started, each
// hill's play scene is built, the go-on button is pressed on, the player flies the competition
// jump by touch and taps the ended jump back, and the results scene leads to the next hill, until
// the competition is finished (app/scripted/scripted_competition). Scene loads and venue builds are included; the frame clock is
// virtual, so the figure is the work of those frames.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/scripted_competition.h"
#include "foundation/games/game_mode_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

struct Played {
    int frames = -1;     // of the whole run; -1 when the tournament did not finish
    double seconds = 0;  // from the tournament's start to its end, the first start left out
};

// Plays one tournament in a fresh data folder.
Played PlayTournament() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-bench-tournament-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frames = 60 * 3600;
    std::chrono::steady_clock::time_point start;
    Played played;
    ScriptedCompetition competition({.start = [&] {
        start = std::chrono::steady_clock::now();
        GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
    }});
    RunGame(options, [&] {
        const bool goOn = competition.Step();
        if (competition.Finished())
            played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return goOn;
    });
    std::filesystem::remove_all(folder);
    if (competition.Finished()) played.frames = competition.Frames();
    return played;
}

void BM_FiveHillTournamentWithTheComputerField(benchmark::State& state) {
    Played played;
    double tournamentSeconds = 0;
    for (auto _ : state) {
        played = PlayTournament();
        if (played.frames < 0) state.SkipWithError("the tournament did not finish");
        tournamentSeconds += played.seconds;
    }
    state.counters["frames"] = played.frames;
    // The tournament alone, without the first start that leads to it.
    state.counters["tournament_ms"] = 1000 * tournamentSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FiveHillTournamentWithTheComputerField)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
