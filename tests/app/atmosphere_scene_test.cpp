// The play scene's atmosphere built headless on a venue without terrain: the background's
// quality setting, the weather's camera compensation when time stops, and the flag and trails
// that every jump drives.
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/store/store.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/file/hills_data.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/graphics/fps_controller.h"
#include "presentation/parallax/parallax_presets.h"
#include "presentation/parallax/parallax_system.h"
#include "presentation/weather/flag_controller.h"
#include "presentation/weather/trails_manager_v2.h"
#include "presentation/weather/weather_control_v4.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

namespace {

// Each test calls Build itself instead of relying on a common set-up, because the background
// quality differs and some settings must be written before the venue is built.
class AtmosphereScene : public VenueSceneTest {
protected:
    AtmosphereScene() { engineOptions.frameTime = 1.0f / 60; }
    // The settings, the stored venue, the game and the camera are in place before BuildVenue runs,
    // so the venue is built with them. Build overwrites the five settings it names, so a test can
    // preset only others, as the slow game's test does with the shadow quality.
    void Build(int backgroundQuality) {
        // The shadows, the snow and the flag's cloth serve only a drawn picture.
        engine->AddModule<DrawingRenderer>();
        WeatherControlv4::RegisterTemplates();
        FlagController::RegisterTemplate();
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
        // The tests look at the scene after a few updates, not just after creation: three frames
        // are 0.05 s at 60 a second.
        engine->RunFrames(3);
    }
    // Gives null both when the object is missing and when it lacks the component, so a test can
    // assert on one pointer.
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

// Quality 0 still creates the background object and its five colours, but no layer objects beneath
// it. The sky then takes the first of those colours.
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
    // InitialVelocity has only x and y; the 0 is the z that the particle system's velocity needs.
    const glm::vec3 initial(weather->InitialVelocity, 0);
    GameObject* holder = GameObject::Find(CompleteCameraController::ObjectName);
    // The camera stood far from the origin from the start: no leap was cancelled.
    EXPECT_GT(glm::length(holder->transform.Position()), 10.0f);
    // A leap of 10 units from the origin within one frame of 1/60 s would count as 600 units a
    // second, far beyond this bound. Staying below 30 shows that placing the camera was not taken
    // for motion.
    EXPECT_LT(glm::length(snow->velocityOverLifetime - initial), 30.0f);
    // Stopped time: the camera still moves (the tutorial's pauses), the flakes keep their drift.
    Time::SetTimeScale(0);
    // The holder is moved by hand while time stands still, which would show up in the snow's
    // velocity if the move were still compensated. The comparison after the frame is exact, since
    // nothing at all may be added.
    holder->transform.SetPosition(holder->transform.Position() + glm::vec3(1, 1, 0));
    engine->RunFrame();
    EXPECT_EQ(snow->velocityOverLifetime, initial);
    // The time scale is static, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(AtmosphereScene, EveryHillHasItsFlagAndTheTrailsWaitParked) {
    Build(1);
    const auto flags = GameObject::FindObjectsOfType<FlagController>(true);
    ASSERT_EQ(flags.size(), HillOpened::hps.size());
    // Each stands beside its own hill's in-run, 2 m past the gate, 1 m down and just off its side.
    for (FlagController* flag : flags) {
        CreateCollider* cc = flag->GetGameObject().GetComponentInParent<CreateCollider>();
        ASSERT_NE(cc, nullptr);
        const InRunProperties& inRun = cc->HD().inrun;
        const glm::vec2 p = cc->InRun()->GetLengthPoint(inRun.gate_length + 2);
        // Measured in the hill's own frame, so one formula fits each hill wherever it stands in
        // the venue.
        const glm::vec3 local =
            flag->hill->GetGameObject().transform.InverseTransformPoint(flag->GetGameObject().transform.Position());
        // For an in-run depth of 2.4 the expected z is (2.4 - 0.4) * 0.5 + 0.14 = 1.14.
        EXPECT_LT(glm::distance(local, glm::vec3(p.x, p.y - 1, (inRun.depth - 0.4f) * 0.5f + 0.14f)), 1e-3f);
    }
    // Calm air: the pole faces 180 minus the wind's angle and the cloth still moves.
    EXPECT_NEAR(flags.front()->GetGameObject().transform.LocalEulerAngles().y, 180, 0.5f);
    GameObject* trails = GameObject::Find(TrailsManagerv2::ObjectName);
    ASSERT_NE(trails, nullptr);
    auto* manager = trails->GetComponent<TrailsManagerv2>();
    // At the gate no trail is chosen, and the left one is expected at the parking position instead
    // of where a jump left it.
    manager->SwitchTrails(State::STATE_GATE, LandingType::DSQ);
    EXPECT_EQ(manager->currentlyEnabled, Trails::NONE);
    EXPECT_EQ(trails->FindChild("Left")->transform.Position(), TrailsManagerv2::alignOffTo);
    // After a fall the centre trail draws and the left ski's trail must stay off, so the two kinds
    // are not drawn together.
    manager->SwitchTrails(State::STATE_LANDED, LandingType::FALL);
    EXPECT_TRUE(manager->TrailFall->emitting);
    EXPECT_FALSE(manager->TrailSkiL->emitting);
}

TEST_F(AtmosphereScene, TheBackgroundScalesWithTheCameraAndShowsTheSidesAsked) {
    Build(1);
    ParallaxSystem* parallax = Parallax();
    Transform& normal = parallax->Normal()->GetGameObject().transform;
    struct Case {
        int width, height;
        bool orthographic;
        float value, expected;
    };
    // Portrait 3:4 takes 1.5, other shapes 1.25; the field of view maps 1..999 to 2..3 in
    // portrait and 1..2.5 in landscape, an orthographic size is divided by 3 first.
    for (const Case& c : {Case{1080, 1440, false, 1, 1.25f * 1.5f * 2}, Case{1080, 2160, false, 999, 1.25f * 1.25f * 3},
                          Case{1920, 1080, false, 1, 1.25f * 1.25f * 1}, Case{1080, 1440, true, 3, 1.25f * 1.5f * 2}}) {
        Screen::SetSize(c.width, c.height);
        parallax->SetParallaxScale(c.orthographic, c.value);
        EXPECT_NEAR(normal.LocalScale().x, c.expected, 1e-4f) << c.width << "x" << c.height;
        // Only the picture's plane is scaled; the depth keeps its 5 in each case.
        EXPECT_EQ(normal.LocalScale().z, 5);
    }
    // Taken after the last case, so it holds that case's scale, which the side switches below must
    // leave alone.
    const glm::vec3 scaled = normal.LocalScale();
    parallax->EnableParallaxOnSide(ParallaxSide::RIGHT);
    EXPECT_FALSE(parallax->Normal()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parallax->Mirrored()->GetGameObject().ActiveSelf());
    // The hidden normal background hands over to the mirrored one's sky.
    EXPECT_EQ(parallax->GetBackgroundColor(), parallax->Mirrored()->GetBackgroundColor());
    parallax->EnableParallaxOnSide(ParallaxSide::BOTH);
    EXPECT_TRUE(parallax->Normal()->GetGameObject().ActiveSelf());
    // The raw value 3 must also show both backgrounds.
    parallax->EnableParallaxOnSide(static_cast<ParallaxSide>(3));
    EXPECT_TRUE(parallax->Normal()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(parallax->Mirrored()->GetGameObject().ActiveSelf());
    // Choosing a side keeps the scale of the camera's field of view.
    EXPECT_EQ(normal.LocalScale(), scaled);
}

// One camera preset shows a single background and swaps it when reversed; the other shows both
// whichever way it faces.
TEST_F(AtmosphereScene, TheBackgroundStandsOnTheSideTheCameraLooksAt) {
    Build(1);
    ParallaxSystem* parallax = Parallax();
    CompleteCameraController* rig = CompleteCameraController::Find();
    ASSERT_NE(rig, nullptr);
    struct Case {
        CameraPreset preset;
        bool reversed, normalShown, mirroredShown;
    };
    for (const Case& c :
         {Case{CameraPreset::CAM_3D_PLUS, false, true, false}, Case{CameraPreset::CAM_3D_PLUS, true, false, true},
          Case{CameraPreset::TPP1, false, true, true}, Case{CameraPreset::TPP1, true, true, true}}) {
        // A local copy, so setting isReversed here does not alter the preset for the next case.
        CAMPreset preset = CameraPresets::Get(c.preset);
        preset.isReversed = c.reversed;
        rig->SetProps(preset);
        // The sides are checked only after this call, once the rig has been given the new preset.
        rig->RefreshReverse();
        EXPECT_EQ(parallax->Normal()->GetGameObject().ActiveSelf(), c.normalShown) << preset.name << c.reversed;
        EXPECT_EQ(parallax->Mirrored()->GetGameObject().ActiveSelf(), c.mirroredShown) << preset.name << c.reversed;
    }
}

// SHADOWS_TYPE 1 leaves every shadow as the venue set it.
void ShadowsFollowTheJump(int shadowsType) {
    GlobalVariables::SetSettings(SettingsType::SHADOWS_TYPE, shadowsType);
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    auto* states = body->GetComponent<StateManager>();
    MeshRenderer* model = GameObject::Find(JumperObjectNames::Root)->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(model, nullptr);
    // Starting from ON makes both outcomes visible: type 0 must change the mode at the gate, and
    // type 1 must leave it as it is.
    model->shadowCastingMode = ShadowCastingMode::ON;
    states->SetState(State::STATE_GATE, true);
    EXPECT_EQ(model->shadowCastingMode, shadowsType == 0 ? ShadowCastingMode::OFF : ShadowCastingMode::ON);
    // The second state matters for type 0, where the shadow has to come back from OFF as two-sided
    // instead of returning to ON.
    states->SetState(State::STATE_BOUNCE, true);
    EXPECT_EQ(model->shadowCastingMode, shadowsType == 0 ? ShadowCastingMode::TWO_SIDED : ShadowCastingMode::ON);
}

TEST_F(AtmosphereScene, TheJumperCastsNoShadowAtTheGateAndTwoSidedFromTheJumpOn) {
    Build(1);
    ShadowsFollowTheJump(0);
}

TEST_F(AtmosphereScene, WithTheSecondShadowTypeNoStateTouchesTheShadows) {
    Build(1);
    ShadowsFollowTheJump(1);
}

// Works on a Background alone, without building a scene. Since the choice is random, the test
// cannot name the preset and only checks that the colours match one of them.
TEST_F(AtmosphereScene, AVenueAskingForARandomLookTakesTheColoursOfAPreset) {
    Background background;
    background.color_preset = 0;
    background.CheckIfNeedToRandomize();
    bool found = false;
    // The presets are numbered from 0 up to the count, and one match is enough; a loop over no
    // presets would leave `found` false and fail.
    for (int p = 0; p < ParallaxPresets::GetCount(); ++p)
        found = found || ParallaxController::ConvertArray(background.colors) == ParallaxPresets::Get(p).Colors();
    EXPECT_TRUE(found);
}

class SlowAtmosphereScene : public AtmosphereScene {
protected:
    // Runs after the base constructor, so its 1/30 replaces the 1/60 set there.
    SlowAtmosphereScene() { engineOptions.frameTime = 1.0f / 30; }
};

TEST_F(SlowAtmosphereScene, ASlowGameLowersTheShadowsOnceAndSaysSo) {
    // Written before Build, which does not touch these three, so they are in force when the venue
    // starts.
    GlobalVariables::SetSettings(SettingsType::GRAPHICS_AUTO_ADJUST, 1);
    GlobalVariables::SetSettings(SettingsType::SHADOWS_QUALITY, 3);
    GlobalVariables::SetSettings(SettingsType::FPS_LOCK, 1);  // 60
    std::vector<std::string> shown;
    // Replaces the display of hints with a list, so the test can check both the wording and how
    // many appeared.
    FPSController::ShowHint = [&](const std::string& text, float, int) { shown.push_back(text); };
    Build(2);
    FPSController* meter = GameObject::FindObjectsOfType<FPSController>().front();
    // At 30 frames a second the average of 75 measurements starting at 60 falls below 48 after
    // 30 of them (7.5 s); the check starts 3 s in.
    engine->RunFrames(30 * 12);
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY), 2);
    EXPECT_EQ(shown, std::vector<std::string>{"AUTO-ADJUSTED GRAPHICS\n(SHADOWS: MED)"});
    // The average stays under the limit even after the adjustment, so it is not a recovered frame
    // rate that prevents a second step.
    EXPECT_LT(meter->Meter().avgFrameRate, 48);
    meter->SaveFramerate();
    EXPECT_NEAR(Store::Current().GetFloat("AVG_FRAMERATE"), meter->Meter().avgFrameRate, 1e-4f);
}

}  // namespace
