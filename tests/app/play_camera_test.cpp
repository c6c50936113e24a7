// The gameplay camera through one scripted jump of the tutorial, played by touch in the real play
// scene, started from a stored data folder that holds the player's camera: the camera that starts
// following at take-off stands still until the take-off and then keeps the offset it had there,
// and the broadcast camera cuts at the hill's camera triggers.
#include "app/game_app.h"
#include "app/process_state.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "foundation/settings/global_variables.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Frame {
    State state;
    glm::vec3 rig;
    glm::vec3 jumper;
    CAMPreset preset;
};

// Every frame of the play scene from the one the stored camera is applied in until the jump has
// ended.
std::vector<Frame> FilmJump(CameraPreset chosen) {
    PlayedGame game(120);
    // The first start's camera reset is behind the stored folder, and this is the player's camera.
    game.PlayFirstStart();
    PlayedGame::StoreChosenCamera(game.Folder(), chosen);

    std::vector<Frame> frames;
    std::optional<JumpDriver> driver;
    RunGame(game.options, [&] {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        CompleteCameraController* rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
        if (!sm || !rig || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        // From the frame the stored camera is applied.
        if (frames.empty() && rig->currentPreset.preset_type != chosen) return true;
        frames.push_back(
            {sm->GetCurrentState(), holder->transform.Position(), sjrb->transform.Position(), rig->currentPreset});
        if (!driver) driver.emplace(PlayedGame::GateToLanding());
        driver->Step(*sjrb);
        return !(driver->Landed() && frames.back().state == State::STATE_ENDED);
    });
    return frames;
}

float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b); }

TEST(PlayCamera, TheTakeOffCameraStandsStillThenKeepsItsTakeOffOffset) {
    std::vector<Frame> frames = FilmJump(CameraPreset::FOL);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.back().state, State::STATE_ENDED);

    size_t bounce = 0;
    while (bounce < frames.size() && frames[bounce].state != State::STATE_BOUNCE) ++bounce;
    ASSERT_LT(bounce, frames.size());
    ASSERT_GT(bounce, 60u);
    // Down the in-run the jumper moves and the camera does not.
    EXPECT_GT(Distance(frames[0].jumper, frames[bounce - 1].jumper), 30.0f);
    for (size_t i = 1; i < bounce; ++i) {
        EXPECT_FALSE(frames[i].preset.follow);
        ASSERT_LT(Distance(frames[i].rig, frames[0].rig), 1e-3f) << "frame " << i;
    }
    // From the take-off the camera keeps the offset it had there, all the way to the end.
    const glm::vec3 offset = frames[bounce].preset.pos.Vector3();
    EXPECT_LT(Distance(offset, frames[bounce - 1].rig - frames[bounce].jumper), 3.0f);
    for (size_t i = bounce + 1; i < frames.size(); ++i) {
        ASSERT_TRUE(frames[i].preset.follow);
        ASSERT_LT(Distance(frames[i].rig - frames[i].jumper, offset), 1e-3f) << "frame " << i;
    }
}

TEST(PlayCamera, TheBroadcastCameraCutsAtTheHillsCameraTriggers) {
    std::vector<Frame> frames = FilmJump(CameraPreset::TRS);
    ASSERT_FALSE(frames.empty());
    std::vector<std::string> setUps;
    for (const Frame& f : frames) {
        EXPECT_EQ(f.preset.preset_type, CameraPreset::TRS);
        if (setUps.empty() || setUps.back() != f.preset.GivenObjectName) setUps.push_back(f.preset.GivenObjectName);
    }
    EXPECT_EQ(setUps, (std::vector<std::string>{"InitialPosition", "Prog", "Meta"}));
    // Each set-up stands still at its place while the jumper passes.
    for (size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].preset.GivenObjectName != frames[i - 1].preset.GivenObjectName) continue;
        ASSERT_LT(Distance(frames[i].rig, frames[i - 1].rig), 1e-3f) << "frame " << i;
    }
}

TEST(PlayCamera, AKeyPicksItsCameraAndStoresIt) {
    PlayedGame game(30);

    int step = 0;
    std::optional<CAMPreset> afterKey, stored;
    int shakeLevel = -1;
    RunGame(game.options, [&] {
        GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
        CompleteCameraController* rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
        if (!rig || !GameObject::Find(JumperObjectNames::PlayerBodyPath)) return true;
        if (step == 0) Input::InjectKey(KeyCode::I, true);
        if (step == 1) {
            Input::InjectKey(KeyCode::I, false);
            afterKey = rig->currentPreset;
            stored = DefaultGameplayCam::LoadCameraSettings();
            shakeLevel = GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY);
        }
        return ++step < 2;
    });

    ASSERT_TRUE(afterKey && stored);
    EXPECT_EQ(afterKey->preset_type, CameraPreset::FOL);
    EXPECT_EQ(stored->preset_type, CameraPreset::FOL);
    EXPECT_EQ(shakeLevel, 3);
}

}  // namespace
