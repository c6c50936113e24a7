// A headless frame of the play scene with the heads-up display during the first start's jump:
// the gate countdown ticking on the HUD, the take-off speed written and the flight, everything
// the scene runs in a frame. The frames of one jump are timed as the game runs them and reported
// one per iteration (the counter "slowest_ms" is the worst frame). Target: under 2 ms a frame.
#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/jump_driver.h"
#include "bench/scratch_folder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "ui/hud/hud_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// The frames from the gate to the touchdown, after the scene's first frames have settled.
std::vector<double> JumpFrameSeconds() {
    const std::filesystem::path folder = ScratchFolder("hud");
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    options.frames = 60 * 60;
    std::vector<double> seconds;
    std::optional<JumpDriver> driver;
    auto last = std::chrono::steady_clock::now();
    int settled = 0;
    RunGame(options, [&] {
        const auto now = std::chrono::steady_clock::now();
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (SceneManager::GetActiveScene().Name() != "PlayScene" || !body || !HUDManager::Find()) {
            last = now;
            return true;
        }
        if (++settled > 30) seconds.push_back(std::chrono::duration<double>(now - last).count());
        if (!driver) driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
        driver->Step(*body);
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        last = std::chrono::steady_clock::now();
        return state != State::STATE_LANDED;
    });
    std::filesystem::remove_all(folder);
    return seconds;
}

void BM_PlaySceneFrameWithHud(benchmark::State& state) {
    static const std::vector<double> frames = JumpFrameSeconds();
    if (frames.empty()) {
        state.SkipWithError("the jump was not reached");
        return;
    }
    size_t i = 0;
    for (auto _ : state) state.SetIterationTime(frames[i++ % frames.size()]);
    state.counters["slowest_ms"] = *std::max_element(frames.begin(), frames.end()) * 1000;
    state.counters["frames"] = static_cast<double>(frames.size());
}
BENCHMARK(BM_PlaySceneFrameWithHud)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace
