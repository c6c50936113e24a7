// A whole 5-hill tournament against the fifty computers of the built-in list, headless through
// the real scenes: from the first start's tutorial jump, the tournament game is started, each
// hill's play scene is built, the go-on button is pressed on, the player flies the competition
// jump by touch and taps the ended jump back, and the results scene leads to the next hill, until
// the competition is finished (app/scripted/scripted_competition). Scene loads and venue builds
// are included; the frame clock is virtual, so the figure is the work of those frames.
//
// Every iteration plays the same tournament: the game's generators are seeded before the run and
// again when the tournament starts, as the competition tool does. The CPU column is the figure;
// the counter tournament_cpu_ms leaves out the first start that leads to the tournament.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/scripted_competition.h"
#include "bench/scratch_folder.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>
#include <string>

namespace {

constexpr int Seed = 1;

struct Played {
    int frames = -1;           // of the whole run; -1 when the tournament did not finish
    double tournamentCpu = 0;  // CPU time from the tournament's start to its end, the first start left out
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Plays one tournament in a fresh data folder.
Played PlayTournament() {
    const std::filesystem::path folder = ScratchFolder("tournament");
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frames = 60 * 3600;
    double tournamentStart = 0;
    Played played;
    CommonFunctions::SeedRandom(Seed);
    ScriptedCompetition competition({.start = [&] {
        tournamentStart = ProcessCpuSeconds();
        CommonFunctions::SeedRandom(Seed);
        GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
    }});
    RunGame(options, [&] {
        const bool goOn = competition.Step();
        if (competition.Finished()) played.tournamentCpu = ProcessCpuSeconds() - tournamentStart;
        return goOn;
    });
    std::filesystem::remove_all(folder);
    if (competition.Finished()) played.frames = competition.Frames();
    return played;
}

void BM_FiveHillTournamentWithTheComputerField(benchmark::State& state) {
    Played played;
    double tournamentCpu = 0;
    int fewestFrames = std::numeric_limits<int>::max(), mostFrames = 0;
    for (auto _ : state) {
        played = PlayTournament();
        if (played.frames < 0) state.SkipWithError("the tournament did not finish");
        tournamentCpu += played.tournamentCpu;
        fewestFrames = std::min(fewestFrames, played.frames);
        mostFrames = std::max(mostFrames, played.frames);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = played.frames;
    // 0 when every iteration played the same frames, as a steady figure needs.
    state.counters["frames_spread"] = mostFrames - fewestFrames;
    // The tournament alone, without the first start that leads to it.
    state.counters["tournament_cpu_ms"] = 1000 * tournamentCpu / iterations;
}
BENCHMARK(BM_FiveHillTournamentWithTheComputerField)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
