// The play scene's atmosphere built headless on a venue without terrain: the background's
// quality setting, the weather's camera compensation when time stops, and the flag and trails
// that every jump drives.
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/file/hills_data.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/trails_manager_v2.h"
#include "presentation/weather/weather_control_v4.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

class AtmosphereScene : public VenueSceneTest {
protected:
    AtmosphereScene() { engineOptions.frameTime = 1.0f / 60; }
    void Build(int backgroundQuality) {
        WeatherControlv4::RegisterTemplates();
        OpenPlayScene();
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
        GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 0);
        GlobalVariables::SetSettings(SettingsType::MODELS_TO_LOAD_QUANTITY, 0);
        GlobalVariables::SetSettings(SettingsType::BACKGROUND_QUALITY, backgroundQuality);
        GlobalVariables::SetSettings(SettingsType::PLAYER_TRAILS, 1);
        StoreVenue(*ReadBuiltInVenue(0));
        const HillComplexData venue = *ReadBuiltInVenue(0);
        StartTestGame(GameMode::TRAINING,
                      HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, 0, venue.HID_to_play, false));
        GameModeManager::GamePrefs->SetSnow(SnowConditions(0.6f, 0.5f, 0.5f));
        CompleteCameraController::Create();
        BuildVenue();
        engine->RunFrames(3);
    }
    static ParallaxSystem* Parallax() {
        GameObject* object = GameObject::Find(ParallaxSystem::ObjectName);
        return object ? object->GetComponent<ParallaxSystem>() : nullptr;
    }
};

TEST_F(AtmosphereScene, TheBackgroundIsBuiltUnlessItsQualityIsOff) {
    Build(1);
    ParallaxSystem* parallax = Parallax();
    ASSERT_NE(parallax, nullptr);
    ASSERT_TRUE(parallax->Loaded());
    EXPECT_EQ(parallax->Normal()->Layers.size(), 5u);
    EXPECT_TRUE(parallax->Normal()->LayersBuilt());
    // The mirrored background takes the normal one's colours.
    EXPECT_EQ(parallax->Mirrored()->GetAllColors(), parallax->Normal()->GetAllColors());
}

TEST_F(AtmosphereScene, WithTheBackgroundOffTheSkyColourStays) {
    Build(0);
    ParallaxSystem* parallax = Parallax();
    ASSERT_NE(parallax, nullptr);
    EXPECT_FALSE(parallax->Normal()->ParallaxEnabled);
    EXPECT_EQ(parallax->Normal()->GetGameObject().transform.ChildCount(), 0u);
    EXPECT_EQ(parallax->GetBackgroundColor(), parallax->Normal()->GetAllColors().front());
    EXPECT_EQ(parallax->Normal()->GetAllColors().size(), 5u);
}

TEST_F(AtmosphereScene, TheSnowCancelsOnlyTheCamerasRealMotion) {
    Build(1);
    auto* weather = HillComplexManager::weatherObject->GetComponent<WeatherControlv4>();
    ASSERT_TRUE(weather->SnowEnabled);
    ParticleSystem* snow = weather->Snow.Get();
    const glm::vec3 initial(weather->InitialVelocity, 0);
    GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
    // The camera stood far from the origin from the start: no leap was cancelled.
    EXPECT_GT(glm::length(holder->transform.Position()), 10.0f);
    EXPECT_LT(glm::length(snow->velocityOverLifetime - initial), 30.0f);
    // Stopped time: the camera still moves (the tutorial's pauses), the flakes keep their drift.
    Time::SetTimeScale(0);
    holder->transform.SetPosition(holder->transform.Position() + glm::vec3(1, 1, 0));
    engine->RunFrame();
    EXPECT_EQ(snow->velocityOverLifetime, initial);
    Time::SetTimeScale(1);
}

TEST_F(AtmosphereScene, EveryHillHasItsFlagAndTheTrailsWaitParked) {
    Build(1);
    const auto flags = GameObject::FindObjectsOfType<FlagController>();
    ASSERT_FALSE(flags.empty());
    // Calm air: the pole faces 180 minus the wind's angle and the cloth still moves.
    EXPECT_NEAR(flags.front()->GetGameObject().transform.LocalEulerAngles().y, 180, 0.5f);
    GameObject* trails = GameObject::Find(TrailsManagerv2::ObjectName);
    ASSERT_NE(trails, nullptr);
    auto* manager = trails->GetComponent<TrailsManagerv2>();
    manager->SwitchTrails(State::STATE_GATE, LandingType::DSQ);
    EXPECT_EQ(manager->currentlyEnabled, Trails::NONE);
    EXPECT_EQ(trails->FindChild("Left")->transform.Position(), TrailsManagerv2::alignOffTo);
    manager->SwitchTrails(State::STATE_LANDED, LandingType::FALL);
    EXPECT_TRUE(manager->TrailFall->emitting);
    EXPECT_FALSE(manager->TrailSkiL->emitting);
}

}  // namespace
