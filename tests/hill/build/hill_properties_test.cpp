/*
 * Builds small venues in a test scene and checks what the played hill leaves behind: distance
 * lines, posts, record marker, wind, sky, sun and the state of the match. The fixture tests store
 * a venue, start a game on its first hill and build the venue, in that order, then read the hill's
 * objects. Settings and records are reached through static calls, so each test sets the ones it
 * relies on before building. The last test does without a venue and switches the parts of one
 * hand-made post.
 */
#include "engine/core/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/store/store.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "hill/build/indicator_manager.h"
#include "hill/venue/current_game.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_object_names.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/venue_scene_fixture.h"

#include "presentation/parallax/parallax_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Adds a one-call build of the played hill to the venue scene, and two ways of counting the
// objects it puts under MeasurementObjects.
class BuiltHillTest : public VenueSceneTest {
protected:
    // The render mode and the slope's line switch are set before the venue is stored and built, so
    // the build sees both. The pointer comes from HillComplexManager, so callers check it for null
    // and take a new one after ClearComplex.
    HillProperties* Build(GameMode mode, int renderMode, int linesEnabled = 1) {
        GlobalVariables::SetSettings(SettingsType::RENDER_MODE, renderMode);
        HillComplexData venue = SmallVenue(1);
        venue.hills[0].slope.lines_enabled = linesEnabled;
        StoreVenue(venue);
        StartTestGame(mode, venue.hills[0]);
        BuildVenue();
        return HillComplexManager::PlayedHill();
    }
    // Counts direct children only. A path that does not exist gives 0, the same as an empty
    // holder.
    static size_t Count(const HillProperties& hp, const char* path) {
        GameObject* holder = hp.GetGameObject().FindChild(std::string("Holder/MeasurementObjects/") + path);
        return holder ? holder->transform.ChildCount() : 0;
    }
    // The drawn strips among "Lines" (the rest are the empty objects of the line markers).
    static size_t Strips(const HillProperties& hp) {
        // Unlike Count, this needs the Lines object to exist, even on a hill that draws no strips.
        GameObject* lines = hp.GetGameObject().FindChild("Holder/MeasurementObjects/Lines");
        size_t strips = 0;
        for (Transform* child : lines->transform.Children()) strips += child->Owner().Name().starts_with("LINE ");
        return strips;
    }
};

TEST_F(BuiltHillTest, DistanceLinesNeedA3DRenderModeAndTheSlopesLines) {
    struct Case {
        int renderMode;
        int linesEnabled;
        bool lines;
    };
    // Render modes 2 and 1 draw the strips and mode 0 does not. The last case keeps mode 2 and
    // turns off only the slope's own lines, so either condition alone is seen to hide them.
    for (const Case c : {Case{2, 1, true}, Case{1, 1, true}, Case{0, 1, false}, Case{2, 0, false}}) {
        HillProperties* hp = Build(GameMode::TRAINING, c.renderMode, c.linesEnabled);
        ASSERT_NE(hp, nullptr);
        // K 90, HS 100, density 2 (step 5 up to 85), then every metre from K to HS + 5.
        EXPECT_EQ(Strips(*hp) > 0, c.lines) << c.renderMode << " " << c.linesEnabled;
        if (c.lines) {
            // The three names sample each source of lines: 90 is K itself, 85 the last step of
            // five before it, and 95 one of the single metres between K and HS.
            EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Lines/LINE 90_"), nullptr);
            EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Lines/LINE 85_"), nullptr);
            EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Lines/LINE 95_"), nullptr);
        }
        // Every line marker leaves its object, drawn or not.
        EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Lines/Line100"), nullptr);
        EXPECT_EQ(hp->GetGameObject().FindChild("Holder/MeasurementObjects")->Layer(),
                  LayerMask::NameToLayer("Hill_Objects"));
        // The K and HS posts stand whatever the lines.
        EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Indicators/Indicators0/LengthIndicator90"),
                  nullptr);
        EXPECT_NE(hp->GetGameObject().FindChild("Holder/MeasurementObjects/Indicators/Indicators0/LengthIndicator100"),
                  nullptr);
        // Ending the game, clearing the complex and running one frame, in this order, separates
        // one built hill from the next in the tests that build several.
        EndTestGame();
        HillComplexManager::ClearComplex();
        engine->RunFrame();
    }
}

TEST_F(BuiltHillTest, ThePlayersRecordGetsAMarkerOnHillsWithAdvancedProperties) {
    // The record is stored before the build because its marker is placed during it. The distance
    // 95.5 also shows that the object names keep the fraction.
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, 3, 0, 95.5f, 10, 1);
    OpenPlayScene();
    HillProperties* hp = Build(GameMode::TRAINING, 2);
    ASSERT_NE(hp, nullptr);
    EXPECT_TRUE(HillProperties::IsHillWithAdvancedProperties());
    // The record is marked by two objects, a post and a strip across the slope.
    ASSERT_EQ(hp->recordIndicatorData.size(), 2u);
    EXPECT_EQ(hp->recordIndicatorData[0]->Name(), "LengthIndicator95.5");
    EXPECT_EQ(hp->recordIndicatorData[1]->Name(), "LINE 95.5_");
    EXPECT_EQ(hp->recordIndicatorData[0]->Parent()->Name(), "Indicators1");
    // Placing it again replaces the old one.
    hp->RefreshIndicators();
    // The count is taken after a frame has run. Two children would then mean that the refresh
    // added a marker and left the old one standing.
    engine->RunFrame();
    EXPECT_EQ(Count(*hp, "Indicators/Indicators1"), 1u);
    EndTestGame();
    HillComplexManager::ClearComplex();
    engine->RunFrame();

    // The challenge is built in the same play scene, so the game mode is what takes away the
    // advanced properties and the marker with them.
    hp = Build(GameMode::CHALLENGE, 2);
    ASSERT_NE(hp, nullptr);
    EXPECT_FALSE(HillProperties::IsHillWithAdvancedProperties());
    EXPECT_TRUE(hp->recordIndicatorData.empty());
}

TEST_F(BuiltHillTest, ALandingStoodPastTheStoredRecordIsTheNewRecordInGamesThatMayBeatRecords) {
    struct Case {
        const char* what;
        GameMode mode;
        // Passed to SetCanBeatRecord. Training needs it to beat a record, while the tournament and
        // season cases do so without it.
        bool attemptConfirmed;
        JumpReport landing;
        // The record expected after the landing: 95.5 means the old one stands, 99 that the jump
        // replaced it.
        float stored;
    };
    const JumpReport telemark99{99, LandingType::TELEMARK, JumpProperties{}, false};
    // A jump must be longer than the record to replace it, as the equal 95.5 leaves it alone. It
    // must also be stood: the fall and the disqualification reach 99 and change nothing.
    const Case cases[] = {
        {"tournament", GameMode::TOURNAMENT, false, telemark99, 99},
        {"season, two legs", GameMode::SEASON, false, {99, LandingType::STANDARD, JumpProperties{}, false}, 99},
        {"equal to the record",
         GameMode::TOURNAMENT,
         false,
         {95.5f, LandingType::TELEMARK, JumpProperties{}, false},
         95.5f},
        {"shorter", GameMode::TOURNAMENT, false, {90, LandingType::TELEMARK, JumpProperties{}, false}, 95.5f},
        // Too early, too late or without the landing tap: measured, but fallen.
        {"fallen after touchdown",
         GameMode::TOURNAMENT,
         false,
         {99, LandingType::FALL, JumpProperties{}, false},
         95.5f},
        {"disqualified", GameMode::TOURNAMENT, false, {99, LandingType::DSQ, std::nullopt, true}, 95.5f},
        {"training", GameMode::TRAINING, false, telemark99, 95.5f},
        {"training, attempt confirmed", GameMode::TRAINING, true, telemark99, 99},
        {"weekly challenge", GameMode::CHALLENGE, false, telemark99, 95.5f},
    };
    for (const Case& c : cases) {
        // Record and flag are reset in every round, because a case that beats the record leaves 99
        // and a true flag behind for the next one.
        GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, 3, 0, 95.5f, 10, 1);
        Store::Current().SetBool("RECORD_JUST_BEATED_NEED_UPDATE", false);
        HillProperties* hp = Build(c.mode, 0);
        ASSERT_NE(hp, nullptr) << c.what;
        CurrentGame::Get()->SetCanBeatRecord(c.attemptConfirmed);
        GameObject* control = GameObject::Find(std::string(JumperObjectNames::Root) + "/" + JumperObjectNames::Control);
        ASSERT_NE(control, nullptr) << c.what;
        // The finished report goes straight to rateJump, so no jump has to be flown to reach the
        // record check.
        control->GetComponent<MovementControl>()->rateJump(c.landing);

        const RecordData record = GlobalVariables::GetHillRecordData(DataModel::HillType::BUILT_IN, 3, 0);
        EXPECT_FLOAT_EQ(record.distance, c.stored) << c.what;
        // The exact comparison works because both sides come from the same literal, 95.5f.
        const bool beaten = c.stored != 95.5f;
        EXPECT_EQ(Store::Current().GetBool("RECORD_JUST_BEATED_NEED_UPDATE"), beaten) << c.what;
        // The new record keeps the wind the main generator blew at the landing.
        if (beaten) {
            // No frame has run since rateJump, so the generator has not been stepped on and can be
            // compared with the wind stored in the record.
            const WindGenerator& main = hp->jumpHill.wind.GetWindGenerator(WindIndex::MAIN);
            EXPECT_FLOAT_EQ(record.wind_angle, main.GetWindAngle()) << c.what;
            EXPECT_FLOAT_EQ(record.wind_strength, main.GetWindStrength()) << c.what;
        }
        EndTestGame();
        HillComplexManager::ClearComplex();
        engine->RunFrame();
    }
}

TEST_F(BuiltHillTest, TheCreatorsFlatModelHasOnlyTheKAndHSPosts) {
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    HillComplexData venue = SmallVenue(1);
    venue.hills[0].slope.indicatorsStart = 50;
    // The marker range of 50 to 110 leaves room for more posts than the two at K and HS, so the
    // count of two below shows that the flat model ignores it.
    venue.hills[0].slope.indicatorsEnd = 110;
    StoreVenue(venue);
    StartTestGame(GameMode::TRAINING, venue.hills[0]);
    // Set after the game has started, as it changes the current game, and before BuildVenue, which
    // builds by the model type.
    CurrentGame::Get()->model_type = HillModel::CREATOR_2D;
    BuildVenue();
    HillProperties* hp = HillComplexManager::PlayedHill();
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(Strips(*hp), 0u);
    EXPECT_EQ(Count(*hp, "Indicators/Indicators0"), 2u);
    // The flat model has no depth: the posts stand in the play plane.
    for (Transform* post :
         hp->GetGameObject().FindChild("Holder/MeasurementObjects/Indicators/Indicators0")->transform.Children())
        EXPECT_EQ(post->LocalPosition().z, 0) << post->Owner().Name();
    // Only the columns of the model are built.
    GameObject* inRun = hp->tr.model_3d_tr->FindChild("HILL_3D/INRUN_3D");
    ASSERT_NE(inRun, nullptr);
    for (Transform* child : inRun->transform.Children()) EXPECT_EQ(child->Owner().Name(), "COLUMNSPARENT");
}

TEST_F(BuiltHillTest, TheCompetitionLoopHearsOfTheHillOnTheNextFrame) {
    // The loop object is made before the venue is built, under the name in ObjectName, so that it
    // is there when the hill is ready.
    GameObject::Create(GameLoop::ObjectName)->AddComponent<GameLoop>();
    const HillComplexData venue = SmallVenue(1);
    StoreVenue(venue);
    StartStoredGame(GameMode::TRAINING, venue.hills[0]);
    BuildVenue();
    ASSERT_NE(HillComplexManager::PlayedHill(), nullptr);
    MatchModel& match = *CurrentGame::Get()->match;
    // Reading the state on both sides of a single frame shows that the build alone does not move
    // the match on, and that one frame is enough.
    EXPECT_EQ(match.StateManager.GetMatchState(), MatchState::State::CREATING);
    engine->RunFrame();
    EXPECT_NE(match.StateManager.GetMatchState(), MatchState::State::CREATING);
}

TEST_F(BuiltHillTest, ThePlayedWindTakesTheGamesConditionsAndDriftsWithinItsLock) {
    struct Case {
        bool inPlayScene;
        bool lock;
        float angle;  // where the main wind starts
        float strength;
        float angleBand;  // degrees either side of the start
        float strengthBand;
    };
    // Outside the play scene the main wind starts calm and without a lock, the game's lock set aside.
    for (const Case c : {Case{false, true, 0, 0, 10, 0.25f}, Case{true, true, 180, 2, 2, 0.05f},
                         Case{true, false, 180, 2, 10, 0.25f}}) {
        if (c.inPlayScene) OpenPlayScene();
        const HillComplexData venue = SmallVenue(1);
        StoreVenue(venue);
        StartTestGame(GameMode::TRAINING, venue.hills[0]);
        // The game asks for angle 180 and strength 2 in every case. Outside the play scene the
        // wind must still start at 0 and 0, with the wide bands although the lock is on.
        GameModeManager::SetGameVariables(180, 2, c.lock, 7, nullptr);
        BuildVenue();
        ASSERT_NE(HillOpened::wind, nullptr);
        const WindGenerator& wind = *HillOpened::wind;
        EXPECT_FLOAT_EQ(wind.GetWindAngle(), c.angle);
        EXPECT_FLOAT_EQ(wind.GetWindStrength(), c.strength);
        bool moved = false;
        // The bands are checked after every frame and not just at the end, so a drift that leaves
        // its band and comes back is caught too.
        for (int frame = 0; frame < 600; ++frame) {
            engine->RunFrame();
            // The plain difference means the angle must not wrap: from a start of 0, a drift to -1
            // fits the band of 10, while the same direction given as 359 would fail.
            EXPECT_LE(std::abs(wind.GetWindAngle() - c.angle), c.angleBand + 1e-4f);
            EXPECT_LE(std::abs(wind.GetWindStrength() - c.strength), c.strengthBand + 1e-4f);
            moved = moved || wind.GetWindAngle() != c.angle;
        }
        // Ten seconds give some sixty moves of the angle, each up to a tenth of a degree.
        EXPECT_TRUE(moved) << c.inPlayScene << " " << c.lock;
        EndTestGame();
        HillComplexManager::ClearComplex();
        engine->RunFrame();
    }
}

TEST_F(BuiltHillTest, AVenueWithoutTerrainHasThePlainSkyAndNoFog) {
    OpenPlayScene();
    // The camera is created before the build, so that its background can be set there and compared
    // with the parallax sky below.
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Fog is switched on first, so finding it off afterwards shows that the build cleared it. The
    // terrain setting is on as well, which leaves the venue's own lack of terrain as the reason
    // none is shown.
    RenderSettings::fog = true;
    GlobalVariables::SetSettings(SettingsType::FOG_DISTANCE, 3);
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    ASSERT_NE(Build(GameMode::TRAINING, 2), nullptr);
    EXPECT_FALSE(HillComplexManager::terrainShown);
    EXPECT_FALSE(RenderSettings::fog);
    // The venue has no terrain of its own: the parallax background stands in, and the camera
    // clears to its sky.
    EXPECT_TRUE(HillComplexManager::parallaxEnabled);
    GameObject* parallax = GameObject::Find(ParallaxSystem::ObjectName);
    ASSERT_NE(parallax, nullptr);
    EXPECT_EQ(camera->backgroundColor, parallax->GetComponent<ParallaxSystem>()->GetBackgroundColor());
    GameObject* sun = GameObject::Find("SunLight");
    ASSERT_NE(sun, nullptr);
    const Light* light = sun->GetComponent<Light>();
    EXPECT_EQ(light->color, glm::vec4(1, 0.95f, 0.9f, 1));
    // The colour is matched exactly, but the intensity only has to fall between 0.8 and 1.3.
    EXPECT_GE(light->intensity, 0.8f);
    EXPECT_LE(light->intensity, 1.3f);
}

TEST_F(BuiltHillTest, OutsideThePlaySceneTheSunIsWhiteAndMadeOnce) {
    ASSERT_NE(Build(GameMode::TRAINING, 0), nullptr);
    GameObject* sun = GameObject::Find("SunLight");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->GetComponent<Light>()->color, glm::vec4(1));
    EXPECT_EQ(sun->GetComponent<Light>()->intensity, 1);
    // Asking for a red sun of intensity 2 while one exists must change nothing: there is still one
    // light and its intensity stays 1.
    HillComplexManager::CreateSun({1, 0, 0, 1}, 2);
    EXPECT_EQ(GameObject::FindObjectsOfType<Light>().size(), 1u);
    EXPECT_EQ(sun->GetComponent<Light>()->intensity, 1);
}

TEST(IndicatorManager, EachLookShowsItsParts) {
    Engine engine;
    GameObject* post = GameObject::Create("post");
    GameObject* look = GameObject::Create("indicator", post);
    // The order matches the four flags of each case: the base first, then the three tops.
    const char* names[] = {"bot", "topC", "topS", "topS45"};
    for (const char* name : names) GameObject::Create(name, look);
    // The manager sits on the post, while the parts it switches hang one level lower, under the
    // child named "indicator".
    auto* manager = post->AddComponent<IndicatorManager>();
    using Type = IndicatorManager::Type;
    struct Case {
        Type type;
        std::array<bool, 4> shown;
    };
    // Each look shows one top, and its _F form shows the same top without the base. The value 9 is
    // none of the listed looks and hides every part.
    const Case cases[] = {
        {Type::ORIGINAL, {true, true, false, false}},        {Type::ORIGINAL_F, {false, true, false, false}},
        {Type::SQUARE, {true, false, true, false}},          {Type::SQUARE_F, {false, false, true, false}},
        {Type::SQUARE_ROT, {true, false, false, true}},      {Type::SQUARE_ROT_F, {false, false, false, true}},
        {static_cast<Type>(9), {false, false, false, false}}};
    for (const Case& c : cases) {
        // One manager goes through all the looks in turn, so each pick must also hide what the one
        // before had shown: going from ORIGINAL_F to SQUARE turns topC off and brings bot back.
        manager->PickIndicator(c.type);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(look->FindChild(names[i])->ActiveSelf(), c.shown[i])
                << static_cast<int>(c.type) << " " << names[i];
        }
    }
}

}  // namespace
