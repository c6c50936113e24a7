// A whole 5-hill tournament against the fifty computers of the built-in list, headless through
// the real scenes: from the first start's tutorial jump, the tournament game is started, each
// hill's play scene is built, the go-on button is pressed on, the player pushes off from the gate
// and taps the ended jump back, and the results scene leads to the next hill, until the
// competition is finished. Scene loads and venue builds are included; the frame clock is
// virtual, so the figure is the work of those frames.
#include "app/command_line.h"
#include "app/game_app.h"
#include "competition/control/result_manager.h"
#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

void Tap(glm::vec2 point) {
    Input::InjectTouch(0, TouchPhase::BEGAN, point);
    Input::InjectTouch(0, TouchPhase::ENDED, point);
}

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
    options.frames = 60 * 3600;
    bool started = false;
    bool finished = false;
    Ref<GameLoop> tutorialLoop;
    int frame = 0;
    int attemptFrames = 0;
    std::chrono::steady_clock::time_point start;
    Played played;
    RunGame(options, [&] {
        ++frame;
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        if (!started) {
            if (scene != ScenesNumeration::PlayScene || !sjrb || !loop) return true;
            GlobalVariables::SetTutorialSession(false);
            start = std::chrono::steady_clock::now();
            GameModeManager::StartGame(GameMode::TOURNAMENT, DataModel::HillType::BUILT_IN, -1, 0);
            tutorialLoop = Ref<GameLoop>(loop);
            ManageLevel::Find()->LoadGameSceneProperties();
            started = true;
            return true;
        }
        if (tutorialLoop.Get()) return true;
        if (scene == ScenesNumeration::ResultsScene) {
            if (ResultManager::IsCompetitionFinished()) {
                finished = true;
                played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                return false;
            }
            if (ManageLevel* ml = ManageLevel::Find()) ml->LoadNextHill();
            return true;
        }
        if (scene != ScenesNumeration::PlayScene || !loop || !sjrb) return true;
        if (loop->currentGameView == GameLoop::GameView::PLAYER_ATTEMPT) {
            ++attemptFrames;
            const State state = sjrb->GetComponent<StateManager>()->GetCurrentState();
            if (attemptFrames == 90) Tap({500, 500});
            if (state == State::STATE_ENDED && attemptFrames % 20 == 0) Tap({300, 300});
            return true;
        }
        attemptFrames = 0;
        if (frame % 20 == 0) loop->GoNext(GameLoop::ActionLoop::NONE);
        return true;
    });
    std::filesystem::remove_all(folder);
    if (finished) played.frames = frame;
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
