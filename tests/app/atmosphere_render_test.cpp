// The play scene of a normal and a ski-flying hill, in winter and in autumn, with the parallax
// background, the weather, the wind flag and the ski trails, filmed by the gameplay camera at the
// gate, in mid-flight and after the landing and drawn by the real renderer to
// <build folder>/atmosphere_pictures/ for a person to look at. The test checks that the background, the weather, the flag and the trail are there and
// that the background shows in the picture.
#include "app/scripted/jump_driver.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/season_type.h"
#include "hill/file/hills_data.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/trails_manager_v2.h"
#include "presentation/weather/weather_control_v4.h"
#include "tests/support/played_game.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

struct Look {
    const char* name;
    int cid;
    SeasonType season;
};
void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "atmosphere_pictures";
}

class AtmosphereRender : public VenueSceneTest, public ::testing::WithParamInterface<Look> {
protected:
    AtmosphereRender() { engineOptions.frameTime = 1.0f / 60; }
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        VenueSceneTest::SetUp();
        WeatherControlv4::RegisterTemplates();
        FlagController::RegisterTemplate();
    }
};

// How much of the picture's upper half differs from the camera's clear colour.
float Covered(const Image& picture, glm::vec4 sky) {
    int covered = 0, samples = 0;
    for (int y = picture.height / 2; y < picture.height; y += 4) {
        for (int x = 0; x < picture.width; x += 4, ++samples) {
            const glm::vec4 c = glm::vec4(picture.Pixel(x, y)) / 255.0f;
            if (glm::distance(glm::vec3(c), glm::vec3(sky)) > 0.08f) ++covered;
        }
    }
    return static_cast<float>(covered) / static_cast<float>(samples);
}

TEST_P(AtmosphereRender, ThePlaySceneShowsTheBackgroundWeatherAndFlag) {
    const Look look = GetParam();
    std::filesystem::create_directories(OutputFolder());
    engine->AddModule<InputModule>();
    Window* window = engine->AddModule<Window>(WindowOptions{"atmosphere", Width, Height, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    Screen::SetSize(Width, Height);
    OpenPlayScene();
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    // The painted background stands in for the terrain when no terrain is drawn.
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 0);
    GlobalVariables::SetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY, 0);
    GlobalVariables::SetSettings(SettingsType::SEASON_TYPE, static_cast<int>(look.season));
    GlobalVariables::SetSettings(SettingsType::PLAYER_TRAILS, 1);
    GlobalVariables::SetSettings(SettingsType::BACKGROUND_QUALITY, 2);
    StoreVenue(*ReadBuiltInVenue(look.cid));
    const HillComplexData venue = *ReadBuiltInVenue(look.cid);
    StartTestGame(GameMode::TRAINING,
                  HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, look.cid, venue.HID_to_play, false), 5);
    GameModeManager::GamePrefs->SetSnow(SnowConditions(0.6f, 0.5f, 0.5f));
    CompleteCameraController* rig = CompleteCameraController::Create();
    BuildVenue();

    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    ASSERT_NE(body, nullptr);
    auto* control = GameObject::Find(JumperObjectNames::Root)
                        ->FindChild(JumperObjectNames::Control)
                        ->GetComponent<MovementControl>();
    auto* states = body->GetComponent<StateManager>();
    engine->RunFrame();
    control->Reset(false);
    engine->RunFrames(15);
    control->MyTryStarted();

    GameObject* parallax = GameObject::Find(ParallaxSystem::ObjectName);
    ASSERT_NE(parallax, nullptr);
    ASSERT_NE(HillComplexManager::weatherObject.Get(), nullptr);
    auto* weather = HillComplexManager::weatherObject->GetComponent<WeatherControlv4>();
    ASSERT_NE(weather, nullptr);
    EXPECT_TRUE(weather->SnowEnabled);
    EXPECT_EQ(weather->isAutumnSeason, look.season == SeasonType::AUTUMN);
    EXPECT_FALSE(GameObject::FindObjectsOfType<FlagController>().empty());

    JumpDriver driver(PlayedGame::GateToLanding([](const Flight& f) { return f.airTime > 2.0f && f.height < 3.0f; }));
    auto shoot = [&](const std::string& moment) {
        const std::filesystem::path file = OutputFolder() / (std::string(look.name) + "_" + moment + ".png");
        EXPECT_TRUE(renderer->Screenshot(file)) << file;
        const Image picture = renderer->ReadPixels();
        EXPECT_GT(Covered(picture, rig->GetCamera()->backgroundColor), 0.05f) << moment;
    };
    // Only the frames shot are drawn; the software renderer is slow.
    Camera* camera = rig->GetCamera();
    camera->SetEnabled(false);
    int flightFrames = 0, landedFrames = 0;
    bool gateShot = false;
    for (int frame = 0; frame < 60 * 40 && landedFrames < 90; ++frame) {
        const State now = states->GetCurrentState();
        const bool due = frame == 90 || (now == State::STATE_FLYING && flightFrames == 74) ||
                         (now == State::STATE_LANDED && landedFrames == 89);
        camera->SetEnabled(due);
        driver.Step(*body);
        engine->RunFrame();
        if (!gateShot && frame == 90) {
            EXPECT_TRUE(parallax->GetComponent<ParallaxSystem>()->Loaded());
            EXPECT_GT(weather->Snow->ParticleCount(), 100);
            shoot("gate");
            gateShot = true;
        }
        if (states->GetCurrentState() == State::STATE_FLYING && ++flightFrames == 75) shoot("flight");
        // The ski trails behind the jumper on the out-run.
        if (states->GetCurrentState() == State::STATE_LANDED && ++landedFrames == 90) {
            shoot("landed");
            // The ski trail runs under the jumper, on the slope.
            GameObject* left = GameObject::Find("HillTrails/Left");
            ASSERT_NE(left, nullptr);
            EXPECT_LT(glm::distance(glm::vec2(left->transform.Position()), glm::vec2(body->transform.Position())),
                      1.0f);
            // Each runs in the track of its own ski of the model.
            for (const auto& [trail, ski] : {std::pair{"HillTrails/Left", TrailsManagerv2::LeftSkiPath},
                                             std::pair{"HillTrails/Right", TrailsManagerv2::RightSkiPath}}) {
                const GameObject* modelSki = GameObject::Find(JumperObjectNames::Root)->FindChild(ski);
                ASSERT_NE(modelSki, nullptr) << ski;
                EXPECT_NEAR(GameObject::Find(trail)->transform.Position().z, modelSki->transform.Position().z, 1e-3f)
                    << trail;
            }
            EXPECT_NE(GameObject::Find("HillTrails/Left")->transform.Position().z,
                      GameObject::Find("HillTrails/Right")->transform.Position().z);
            // Both ski trails after a landing on the skis, the centre one after a fall.
            int drawn = 0;
            for (TrailRenderer* trail : GameObject::Find("HillTrails")->GetComponentsInChildren<TrailRenderer>())
                drawn = std::max(drawn, trail->PositionCount());
            EXPECT_GT(drawn, 10);
        }
    }
    EXPECT_TRUE(gateShot);
    EXPECT_GE(flightFrames, 75);
    EXPECT_EQ(landedFrames, 90);
}

INSTANTIATE_TEST_SUITE_P(Looks, AtmosphereRender,
                         ::testing::Values(Look{"normal_winter", 0, SeasonType::WINTER},
                                           Look{"normal_autumn", 0, SeasonType::AUTUMN},
                                           Look{"flying_winter", 24, SeasonType::WINTER},
                                           Look{"flying_autumn", 24, SeasonType::AUTUMN}),
                         [](const auto& look) { return std::string(look.param.name); });

}  // namespace
