// The first start's tutorial jump filmed by the default gameplay camera and drawn by the real
// renderer at the in-run, the take-off, mid-flight and the landing, written as PNG files to
// "camera-shots/" in the working directory (the build's tests/ folder under ctest). At each
// moment the jumper is on screen in front of the camera.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Shot {
    std::string name;
    glm::vec3 jumperOnScreen;
    float nearPlane;
};

TEST(PlayCameraRender, TheDefaultCameraFilmsTheJumpFromGateToLanding) {
    const std::filesystem::path folder = std::filesystem::current_path() / "camera-shots";
    std::filesystem::create_directories(folder);
    PlayedGame game(120);
    game.options.screenshot = (folder / "cam_3d_plus_landing.png").string();

    std::optional<JumpDriver> driver;
    std::vector<Shot> shots;
    int slideFrames = 0;
    int bounceFrame = -1;
    int frame = 0;
    RunGame(game.options, [&] {
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
        CompleteCameraController* rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
        if (!sm || !rig || !rig->GetCamera() || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        ++frame;
        const State state = sm->GetCurrentState();
        auto shoot = [&](const std::string& name) {
            EXPECT_TRUE(Renderer::Current()->Screenshot(folder / ("cam_3d_plus_" + name + ".png"))) << name;
            shots.push_back({name, rig->GetCamera()->WorldToScreenPoint(sjrb->transform.Position()),
                             rig->GetCamera()->nearClipPlane});
        };
        if (state == State::STATE_SLIDE && ++slideFrames == 120) shoot("inrun");
        if (state == State::STATE_BOUNCE && bounceFrame < 0) {
            bounceFrame = frame;
            shoot("takeoff");
        }
        if (bounceFrame > 0 && frame == bounceFrame + 60) {
            EXPECT_EQ(state, State::STATE_FLYING);
            shoot("midflight");
        }
        if (state == State::STATE_LANDED && shots.size() == 3) shoot("landing");
        // A long enough flight for a picture in mid-air.
        if (!driver)
            driver.emplace(
                PlayedGame::GateToLanding([](const Flight& f) { return f.airFrames > 90 && f.height < 3.0f; }));
        driver->Step(*sjrb);
        return shots.size() < 4;
    });

    ASSERT_EQ(shots.size(), 4u);
    for (const Shot& shot : shots) {
        EXPECT_GT(std::filesystem::file_size(folder / ("cam_3d_plus_" + shot.name + ".png")), 1000u) << shot.name;
        EXPECT_GT(shot.jumperOnScreen.z, shot.nearPlane) << shot.name;
        EXPECT_GT(shot.jumperOnScreen.x, 0.0f) << shot.name;
        EXPECT_LT(shot.jumperOnScreen.x, 1.0f * Screen::Width()) << shot.name;
        EXPECT_GT(shot.jumperOnScreen.y, 0.0f) << shot.name;
        EXPECT_LT(shot.jumperOnScreen.y, 1.0f * Screen::Height()) << shot.name;
    }
}

}  // namespace
