// A training jump on the tutorial's hill, reached from home by taps (the training card, the hill in
// the levels screen's grid) with the camera the player chose before kept in the data folder,
// filmed by three gameplay cameras (the default CAM_3D_PLUS, the broadcast TV1 and the
// first-person FPP) in portrait and in landscape, drawn by the real renderer at the in-run, the
// take-off, mid-flight and the landing and written as PNG files to
// "camera-shots/<preset>_<orientation>_<moment>.png" in the working directory (the build's tests/
// folder under ctest). The jumper is in front of the camera and on screen (but for the camera on
// the jumper's own head), the landing slope is in view in the air and at the landing, and the
// camera is never below the slope's surface.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/levels_steps.h"
#include "tests/support/played_game.h"
#include "tests/support/touch_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The tutorial's hill, the one every installation has played first.
const HillPick TutorialHill(DataModel::HillType::BUILT_IN, 6, 2);

struct Shot {
    std::string name;
    glm::vec3 jumperOnScreen;
    float nearPlane;
    int slopePointsOnScreen;
    float cameraAboveSlope;
    bool portrait;
    bool insideJumper;
    // How far the camera stands from where its preset puts it on the head, where it rides there.
    float offHead;
};

struct Filming {
    CameraPreset preset;
    bool portrait;
};

std::string Prefix(const Filming& f) {
    static const char* names[] = {"cam_3d_plus", "tv1", "fpp"};
    const int i = f.preset == CameraPreset::CAM_3D_PLUS ? 0 : f.preset == CameraPreset::TV1 ? 1 : 2;
    return std::string(names[i]) + (f.portrait ? "_portrait" : "_landscape");
}
void PrintTo(const Filming& f, std::ostream* os) { *os << Prefix(f); }

bool OnScreen(const glm::vec3& p, float nearPlane) {
    return p.z > nearPlane && p.x > 0 && p.x < 1.0f * Screen::Width() && p.y > 0 && p.y < 1.0f * Screen::Height();
}

// How far the camera is above the landing slope where it stands; large when it is beyond it.
float AboveSlope(const std::vector<glm::vec3>& slope, const glm::vec3& camera) {
    for (size_t i = 1; i < slope.size(); ++i) {
        const glm::vec3& a = slope[i - 1];
        const glm::vec3& b = slope[i];
        if (camera.x < a.x || camera.x > b.x || b.x == a.x) continue;
        return camera.y - (a.y + (b.y - a.y) * (camera.x - a.x) / (b.x - a.x));
    }
    return 1000;
}

// Whether the camera stands inside one of the jumper's meshes.
bool InsideJumper(const GameObject& jumper, const glm::vec3& camera) {
    for (const MeshRenderer* mesh : jumper.GetComponentsInChildren<MeshRenderer>())
        if (mesh->WorldBounds().Contains(camera)) return true;
    return false;
}

class PlayCameraRender : public InstalledGameTest, public ::testing::WithParamInterface<Filming> {
protected:
    // The camera the player chose before, kept in the data folder as the game keeps it.
    void StoreCamera(CameraPreset chosen) { PlayedGame::StoreChosenCamera(folder, chosen); }
};

TEST_P(PlayCameraRender, TheCameraFilmsTheJumpFromGateToLanding) {
    const Filming filming = GetParam();
    const std::filesystem::path pictures = std::filesystem::current_path() / "camera-shots";
    std::filesystem::create_directories(pictures);
    const std::string prefix = Prefix(filming);
    StoreCamera(filming.preset);
    StoreOrientation(!filming.portrait);
    options.frames = 60 * 180;
    options.screenshot = (pictures / (prefix + "_landing.png")).string();

    std::deque<TouchStep> steps{TapTrainingCard()};
    for (TouchStep& step : PickHill(TutorialHill)) steps.push_back(std::move(step));
    TouchScript toJump(std::move(steps));
    int homeFrames = 0;
    std::optional<JumpDriver> driver;
    std::vector<Shot> shots;
    int slideFrames = 0;
    int bounceFrame = -1;
    int frame = 0;
    bool headed = false;
    RunGame(options, [&] {
        if (homeFrames < 30) {
            if (SceneManager::GetActiveScene().Name() == "HomeScene" && HomeMenuNode().Valid()) ++homeFrames;
            return true;
        }
        if (toJump.Frame()) return true;
        GameObject* sjrb = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        StateManager* sm = sjrb ? sjrb->GetComponent<StateManager>() : nullptr;
        GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
        CompleteCameraController* rig = holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
        if (!sm || !rig || !rig->GetCamera() || SceneManager::GetActiveScene().Name() != "PlayScene") return true;
        ++frame;
        headed = sjrb->Parent()->FindChild("Head") || GameObject::Find("Head");
        const State state = sm->GetCurrentState();
        auto shoot = [&](const std::string& name) {
            EXPECT_TRUE(Renderer::Current()->Screenshot(pictures / (prefix + "_" + name + ".png"))) << name;
            const Camera& cam = *rig->GetCamera();
            const std::vector<glm::vec3>& slope = HillComplexManager::PlayedHill()->jumpHill.measurementLine;
            const int visible = static_cast<int>(std::count_if(slope.begin(), slope.end(), [&](const glm::vec3& p) {
                return OnScreen(cam.WorldToScreenPoint(p), cam.nearClipPlane);
            }));
            const glm::vec3 at = cam.GetTransform().Position();
            const GameObject* head = GameObject::Find("Head");
            const CAMPreset& preset = CameraPresets::Get(filming.preset);
            const float offHead = preset.SetOnGivenObject && head
                                      ? glm::distance(at, head->transform.Position() + preset.pos.Vector3())
                                      : 0;
            shots.push_back({name, cam.WorldToScreenPoint(sjrb->transform.Position()), cam.nearClipPlane, visible,
                             AboveSlope(slope, at), Screen::IsPortrait(), InsideJumper(*sjrb->Parent(), at), offHead});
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
                PlayedGame::GateToLanding([](const Flight& f) { return f.airTime > 1.5f && f.height < 3.0f; }));
        driver->Step(*sjrb);
        return shots.size() < 4;
    });

    ASSERT_EQ(shots.size(), 4u);
    for (const Shot& shot : shots) {
        EXPECT_GT(std::filesystem::file_size(pictures / (prefix + "_" + shot.name + ".png")), 1000u) << shot.name;
        if (filming.preset != CameraPreset::FPP) {
            EXPECT_TRUE(OnScreen(shot.jumperOnScreen, shot.nearPlane)) << shot.name;
        }
        // The first-person camera sits on the jumper's "Head"; the box that stands in for a
        // jumper without a model has none, so the camera rides in the box's middle.
        if (filming.preset != CameraPreset::FPP || headed) {
            EXPECT_FALSE(shot.insideJumper) << shot.name;
        }
        EXPECT_EQ(shot.portrait, filming.portrait) << shot.name;
        // Placed before the skin followed the body, the first-person camera stood a frame behind
        // the head: at flying speed inside the helmet.
        EXPECT_LT(shot.offHead, 0.01f) << shot.name;
        EXPECT_GT(shot.cameraAboveSlope, 0.5f) << shot.name;
        if (shot.name == "midflight" || shot.name == "landing") {
            EXPECT_GT(shot.slopePointsOnScreen, 0) << shot.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeCamerasTwoOrientations, PlayCameraRender,
                         ::testing::Values(Filming{CameraPreset::CAM_3D_PLUS, true},
                                           Filming{CameraPreset::CAM_3D_PLUS, false}, Filming{CameraPreset::TV1, true},
                                           Filming{CameraPreset::TV1, false}, Filming{CameraPreset::FPP, true},
                                           Filming{CameraPreset::FPP, false}),
                         [](const ::testing::TestParamInfo<Filming>& param) { return Prefix(param.param); });

}  // namespace
