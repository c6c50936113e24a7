// A whole 5-hill tournament against the fifty computers of the built-in list, headless through
// the real scenes: from the first start's tutorial jump, the tournament game is started, each
// hill's play scene is built, the go-on button is pressed on, the player flies the competition
// jump by touch and taps the ended jump back, and the results scene leads to the next hill, until
// the competition is finished (app/scripted/scripted_competition). Scene loads and venue builds
// are included; the frame clock is virtual, so the figure is the work of those frames.
//
// Every iteration plays the same tournament: the game's generator is seeded before the run and
// again when the tournament starts, as the competition tool does, and each tournament runs in a
// process of its own, since some of the game's generators are seeded once, on their first draw,
// and would go on from the last tournament in a second one. So the time columns are the child's:
// its wall time is the manual time, its CPU time the counter cpu_ms (the CPU column is this
// process's, which only waits).
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/scripted_competition.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr int Seed = 1;

struct Played {
    int frames = -1;           // of the whole run; -1 when the tournament did not finish
    double seconds = 0;        // wall time of the whole run
    double cpuSeconds = 0;     // CPU time of the whole run
    double tournamentCpu = 0;  // CPU time from the tournament's start to its end, the first start left out
};

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Plays one tournament in a fresh data folder.
Played PlayTournament() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skijump-bench-tournament-" + std::to_string(std::random_device{}()));
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frames = 60 * 3600;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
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
    played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    played.cpuSeconds = ProcessCpuSeconds() - cpuStart;
    std::filesystem::remove_all(folder);
    if (competition.Finished()) played.frames = competition.Frames();
    return played;
}

// PlayTournament in a child process; frames -1 when the child did not report.
Played PlayTournamentApart() {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const Played played = PlayTournament();
        const bool sent = write(channel[1], &played, sizeof played) == static_cast<ssize_t>(sizeof played);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    Played played;
    if (child < 0 || read(channel[0], &played, sizeof played) != static_cast<ssize_t>(sizeof played)) played = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return played;
}

void BM_FiveHillTournamentWithTheComputerField(benchmark::State& state) {
    Played played;
    double cpuSeconds = 0, tournamentCpu = 0;
    int fewestFrames = std::numeric_limits<int>::max(), mostFrames = 0;
    for (auto _ : state) {
        played = PlayTournamentApart();
        if (played.frames < 0) state.SkipWithError("the tournament did not finish");
        state.SetIterationTime(played.seconds);
        cpuSeconds += played.cpuSeconds;
        tournamentCpu += played.tournamentCpu;
        fewestFrames = std::min(fewestFrames, played.frames);
        mostFrames = std::max(mostFrames, played.frames);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["frames"] = played.frames;
    // 0 when every iteration played the same frames, as a steady figure needs.
    state.counters["frames_spread"] = mostFrames - fewestFrames;
    state.counters["cpu_ms"] = 1000 * cpuSeconds / iterations;
    // The tournament alone, without the first start that leads to it.
    state.counters["tournament_cpu_ms"] = 1000 * tournamentCpu / iterations;
}
BENCHMARK(BM_FiveHillTournamentWithTheComputerField)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

}  // namespace
