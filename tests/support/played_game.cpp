/*
 * Runs the whole game headless from a temporary data folder that lives as long as the object. What
 * a run should start with is written into the folder's store beforehand, and process state is
 * reset after each step so that the next run reads it afresh.
 */
#include "tests/support/played_game.h"

#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/store/store.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "presentation/cameras/default_gameplay_cam.h"

#include <memory>
#include <random>
#include <string>

PlayedGame::PlayedGame(int seconds)
    : folder(std::filesystem::temp_directory_path() / ("skijump-played-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(folder);
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = "ALEX TESTER";
    // Counts 60 frames to a second, so 10 seconds give 600 frames.
    options.frames = 60 * seconds;
}

PlayedGame::~PlayedGame() { std::filesystem::remove_all(folder); }

JumpScript PlayedGame::GateToLanding(std::function<bool(const Flight&)> landingDue) {
    // An empty function gets the default: landing is due below a height of 3, and only in the air
    // or landing, so a low height in another state does not count.
    if (!landingDue)
        landingDue = [](const Flight& f) {
            return (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) && f.height < 3.0f;
        };
    // The played hill is dereferenced unchecked, so it must be built before this is called.
    return JumpScript{
        .secondsAtGate = 2,
        .takeOffAt = HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x - 0.6f,
        .landingDue = std::move(landingDue),
    };
}

// Works on a copy, so the caller's frame count and screenshot path stay as set.
void PlayedGame::PlayFirstStart() {
    CommandLine firstStart = options;
    firstStart.frames = 600;
    firstStart.screenshot.clear();
    RunGame(firstStart);
    ResetProcessState();
}

void PlayedGame::StoreLook(bool dark, bool landscape) {
    PlayFirstStart();
    std::unique_ptr<Store> store = Store::Open(folder);
    store->SetInt("DARKMODE_ON", dark ? 1 : 0);
    store->SetInt("SCREEN_ORIENTATION", landscape ? 1 : 0);
    store->Save();
}

void PlayedGame::StoreChosenCamera(const std::filesystem::path& dataFolder, CameraPreset chosen) {
    std::unique_ptr<Store> store = Store::Open(dataFolder);
    Store::SetCurrent(store.get());
    store->SetInt("PrefSetSET_DEFAULT_CAM_v2", 1);
    DefaultGameplayCam::SaveCameraSettings(CameraPresets::Get(chosen), true);
    DefaultGameplayCam::SaveCameraSettings(CameraPresets::Get(chosen), false);
    store->Save();
    // Unset before the local store is destroyed, or the current store would dangle.
    Store::SetCurrent(nullptr);
    ResetProcessState();
}
