/*
 * Builds hill venues in a headless engine and checks both the finished scene and the state the
 * builder leaves behind. A build test first stores a venue, then starts a test game that names the
 * played hill, and only then creates the builder. Results are read mostly from static members of
 * HillComplexManager and HillOpened, so tests that build several times in a row destroy the
 * builder and run a frame between rounds. A few tests skip the scene and call the window, repair,
 * lookup or alignment step directly.
 */
#include "competition/scoring/measurement_functions.h"
#include "engine/core/templates.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "hill/build/distance_measurement.h"
#include "hill/store/game_meta_data.h"
#include "terrain/maps/terrain_map_generator.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/venue_scene_fixture.h"
#include "ui/dialogs/dialog_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Window = std::pair<int, int>;

// The window is a pair of hill indices, both inclusive, for n hills with index p played. It keeps
// its size at the ends of the list by sliding inwards, and shrinks only when the venue has fewer
// hills than asked for.
TEST(HillComplexManager, TheWindowOfHillsGrowsAroundThePlayedOne) {
    struct Case {
        int n, p, toLoad;
        bool all;
        Window window;
    };
    // With 9 hills and hill 4 played, 3 to load gives 3..5. With hill 8 played, 5 to load gives
    // 4..8, since nothing lies beyond 8. An even count puts the extra hill on the lower side: 4 to
    // load gives 2..5. The flag overrides the count, so 1 to load still gives 0..8.
    const Case cases[] = {
        {9, 4, 3, false, {3, 5}}, {9, 4, 5, false, {2, 6}}, {9, 0, 3, false, {0, 2}},
        {9, 4, 1, false, {4, 4}}, {9, 4, 9, false, {0, 8}}, {9, 8, 5, false, {4, 8}},
        {9, 4, 1, true, {0, 8}},  {2, 1, 3, false, {0, 1}}, {9, 4, 4, false, {2, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HillComplexManager::HillsWindow(c.n, c.p, c.toLoad, c.all), c.window)
            << c.n << " " << c.p << " " << c.toLoad;
    }
}

using VenueBuildTest = VenueSceneTest;

// No StartTestGame call comes before the build. The builder must report this and stop, yet the
// HillComplex holder has to exist, because it is dereferenced here and expected to be empty.
TEST_F(VenueBuildTest, WithoutAGameNothingIsBuilt) {
    LogCapture log;
    BuildVenue();
    EXPECT_TRUE(log.HasLine("NO ACTIVE GAMEMODE"));
    EXPECT_EQ(HillComplexManager::HillComplex->transform.ChildCount(), 0u);
    EXPECT_TRUE(HillOpened::IsNull());
}

TEST_F(VenueBuildTest, AVenueThatCannotBePlayedTakesTheErrorPath) {
    GameObject::Create(ManageLevel::ObjectName)->AddComponent<DialogManager>();
    // The two hills have indices 0 and 1, and the venue is stored under 18. Case 17 therefore
    // fails at finding the venue, and case 18 with hill 5 fails later, at finding the hill inside
    // it.
    HillComplexData stored = SmallVenue(2);
    stored.CID = 18;
    StoreVenue(stored);
    struct Case {
        int CID;
        int HID;
    };
    // Missing from the store; a played hill beyond the venue's list.
    for (const Case c : {Case{17, 0}, Case{18, 5}}) {
        // A new capture for each case, so the error line of the first case cannot satisfy the
        // check of the second.
        LogCapture log;
        HillData hill = ProfiledHill();
        hill.CID = c.CID;
        hill.HID = c.HID;
        StartTestGame(GameMode::TRAINING, hill);
        HillComplexManager* builder = BuildVenue();
        EXPECT_TRUE(log.HasLine("DIALOG: ERROR. CANNOT LOAD HILL [2]")) << c.CID;
        // A failed build must leave nothing half done: no hill objects, no opened venue, no
        // current hill and no jumper.
        EXPECT_EQ(HillComplexManager::HillComplex->transform.ChildCount(), 0u);
        EXPECT_TRUE(HillOpened::IsNull());
        EXPECT_EQ(HillOpened::current_hill(), nullptr);
        EXPECT_EQ(HillComplexManager::playerObject.Get(), nullptr);
        // The builder goes and a frame runs before the next case creates its own.
        Destroy(&builder->GetGameObject());
        engine->RunFrame();
    }
}

// hills_count_saved decides the length, and the list is changed to match it in both directions:
// surplus hills are cut from the end, missing ones are filled in with a built-in hill.
TEST_F(VenueBuildTest, TheHillListIsRepairedToTheSavedCount) {
    StoreVenue(*ReadBuiltInVenue(0));
    HillOpened::current_complex = SmallVenue(5);
    HillOpened::current_complex->hills_count_saved = 3;
    HillComplexManager::CheckIfComplexDataIsComplete();
    ASSERT_EQ(HillOpened::current_complex->hills.size(), 3u);
    // SmallVenue raises the K point by 10 from hill 1 (100) to hill 2 (110), so 110 at index 2
    // shows that the cut kept the first three hills in their order.
    EXPECT_EQ(HillOpened::current_complex->hills[2].construction.k_point, 110);

    HillOpened::current_complex = SmallVenue(1);
    HillOpened::current_complex->hills_count_saved = 3;
    HillComplexManager::CheckIfComplexDataIsComplete();
    ASSERT_EQ(HillOpened::current_complex->hills.size(), 3u);
    const HillData firstBuiltIn = HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, 0, 0, true);
    // Starts at 1 because hill 0 is the venue's own. The added hills share the profile of the
    // first built-in hill, but each takes its list index as HID, so hills 1 and 2 stay distinct.
    for (int i = 1; i < 3; ++i) {
        const HillData& added = HillOpened::current_complex->hills[i];
        EXPECT_EQ(added.HID, i);
        EXPECT_EQ(added.hill_type, DataModel::HillType::BUILT_IN);
        EXPECT_EQ(added.construction.k_point, firstBuiltIn.construction.k_point);
    }
}

// HID_to_play works as an index into the hill list. With two hills, 1 finds the second, and 2, one
// past the end, must give null instead of reading outside the list.
TEST_F(VenueBuildTest, CurrentHillIsNoneOutsideTheHillList) {
    HillOpened::current_complex = SmallVenue(2);
    HillOpened::current_complex->HID_to_play = 1;
    ASSERT_NE(HillOpened::current_hill(), nullptr);
    EXPECT_EQ(HillOpened::current_hill()->construction.k_point, 100);
    HillOpened::current_complex->HID_to_play = 2;
    EXPECT_EQ(HillOpened::current_hill(), nullptr);
}

template <class Points>
void ExpectFiniteAndAscending(const Points& points, const std::string& what) {
    // ASSERT macros need a void function and return only from this helper, so after a failure here
    // the calling test still runs on.
    ASSERT_GE(points.size(), 2u) << what;
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << what << " " << i;
        if (i > 0) {
            // Equal x values pass, so a vertical step in a profile is allowed; only a step
            // backwards fails.
            ASSERT_GE(points[i].x, points[i - 1].x) << what << " " << i;
        }
    }
}

template <class Points>
void ExpectFinite(const Points& points, const std::string& what) {
    // Neither order nor a minimum count is asked for, as the shapes checked with this may be
    // closed outlines or meshes.
    for (const auto& p : points) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << what;
}

// The post of a distance among the hill's measurement objects, or null.
GameObject* Post(const HillProperties& hp, int distance) {
    // The lookup goes in two steps, so a hill without the indicator holder gives null just like a
    // missing post does.
    GameObject* holder = hp.GetGameObject().FindChild("Holder/MeasurementObjects/Indicators/Indicators0");
    return holder ? holder->FindChild("LengthIndicator" + std::to_string(distance)) : nullptr;
}

TEST_F(VenueBuildTest, EveryBuiltInVenueBuildsWithItsPlayedHillInThePlayPlane) {
    engine->AddModule<DrawingRenderer>();  // the decorations are built only where frames are drawn
    // This is a setting index and not a number of hills. With 3 the test expects the whole venue
    // to be built, which the size comparison of hps and hills below relies on.
    SetHillsToLoadIndex(3);
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    // All the venues are stored before the first one is built; the second loop then plays them one
    // after another in the same engine.
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> stored = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(stored.has_value()) << entry.CID;
        StoreVenue(*stored);
    }
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        SCOPED_TRACE("venue " + std::to_string(entry.CID));
        const HillComplexData venue = *ReadBuiltInVenue(entry.CID);
        const HillData played =
            HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, entry.CID, venue.HID_to_play, false);
        StartTestGame(GameMode::TRAINING, played);
        HillComplexManager* builder = BuildVenue();
        ASSERT_FALSE(HillOpened::IsNull());
        ASSERT_EQ(HillOpened::hps.size(), HillOpened::current_complex->hills.size());
        HillProperties* hp = HillComplexManager::PlayedHill();
        ASSERT_NE(hp, nullptr);
        EXPECT_EQ(HillOpened::hcm.Get(), builder);

        // Colliders: finite, and the lines ordered along the profile.
        ExpectFiniteAndAscending(hp->tr.najazd_tr->FindChild("Tor")->GetComponent<EdgeCollider2D>()->Points(),
                                 "in-run line");
        // The landing collider closes back under the slope; the landing profile itself runs forward.
        ExpectFinite(hp->tr.zjazd_tr->FindChild("Stok")->GetComponent<EdgeCollider2D>()->Points(), "landing collider");
        ExpectFiniteAndAscending(hp->jumpHill.measurementLine, "landing line");
        ExpectFinite(hp->tr.najazd_tr->GetComponent<PolygonCollider2D>()->Points(), "in-run body");
        ExpectFinite(hp->tr.zjazd_tr->GetComponent<PolygonCollider2D>()->Points(), "slope box");
        EXPECT_TRUE(hp->tr.najazd_tr->GetComponent<PolygonCollider2D>()->Enabled());
        // Only the played hill may have its in-run body collider enabled; its neighbours are built
        // with theirs switched off.
        for (const Ref<HillProperties>& other : HillOpened::hps) {
            if (other.Get() == hp) continue;
            EXPECT_FALSE(other->tr.najazd_tr->GetComponent<PolygonCollider2D>()->Enabled());
        }
        // The model with its decorations: every mesh finite, the columns and fences there.
        GameObject* model = hp->tr.model_3d_tr.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->FindChild("HILL_3D/INRUN_3D/COLUMNSPARENT"), nullptr);
        EXPECT_NE(model->FindChild("HILL_3D/INRUN_3D/FENCE PARENT"), nullptr);
        for (MeshRenderer* renderer : model->GetComponentsInChildren<MeshRenderer>(true)) {
            ASSERT_TRUE(renderer->GetMesh());
            ExpectFinite(renderer->GetMesh()->Vertices(), renderer->GetGameObject().Name());
        }

        // The take-off edge is where the profile puts it, and in the plane z = 0 of the world.
        const HillConstruction& c = HillOpened::current_hill()->construction;
        const glm::vec3 edge = c.GetThresholdWorldPosition(false);
        // The stored edge is compared with the construction's threshold position only where there
        // is no table. Hills with a table are still covered by the plane check that follows.
        if (HillOpened::current_hill()->inrun.tableLength <= 0) {
            EXPECT_NEAR(hp->jumpHill.takeOffEdge.x, edge.x, 1e-3f);
            EXPECT_NEAR(hp->jumpHill.takeOffEdge.y, edge.y, 1e-3f);
        }
        // The in-run's transform must map the profile point onto itself with z = 0. The venue's
        // own placement and turn therefore have to cancel out for the played hill.
        const glm::vec3 edgeWorld = hp->tr.najazd_tr->transform.TransformPoint(glm::vec3(hp->jumpHill.takeOffEdge, 0));
        EXPECT_NEAR(edgeWorld.x, hp->jumpHill.takeOffEdge.x, 1e-2f);
        EXPECT_NEAR(edgeWorld.y, hp->jumpHill.takeOffEdge.y, 1e-2f);
        EXPECT_NEAR(edgeWorld.z, 0, 1e-2f);

        // K and HS posts stand on the landing profile at their distances from the edge.
        for (int distance : {c.k_point, c.hill_size}) {
            GameObject* post = Post(*hp, distance);
            ASSERT_NE(post, nullptr) << distance;
            const glm::vec3 local = post->transform.LocalPosition();
            // The expected place is worked out independently from the measurement line. The post
            // stands at that x, raised by IndicatorsOffsetY.
            const PointData expected = MeasurementFunctions::GetPointData(hp->jumpHill.measurementLine,
                                                                          static_cast<float>(distance), glm::vec3(0));
            EXPECT_NEAR(local.x, expected.point.x, 1e-3f) << distance;
            EXPECT_NEAR(local.y, expected.point.y + DistanceMeasurement::IndicatorsOffsetY, 1e-3f);
            // The way back: the point on the profile, without the post's offset, must measure as
            // the distance the post is named after, within 5 cm.
            EXPECT_NEAR(hp->GetDistancePass({local.x, expected.point.y}), static_cast<float>(distance), 0.05f);
            EXPECT_GT(local.x, hp->jumpHill.takeOffEdge.x);
        }
        // The opened venue and its objects are held in static members, so the builder, the game
        // and the complex are all cleared before the next venue is built.
        Destroy(&builder->GetGameObject());
        EndTestGame();
        HillComplexManager::ClearComplex();
        engine->RunFrame();
    }
}

TEST_F(VenueBuildTest, OnlyTheWindowOfHillsIsBuiltAroundThePlayedOne) {
    HillComplexData venue = SmallVenue(5);
    venue.HID_to_play = 4;
    StoreVenue(venue);
    // Index 1 stands for three hills here. Hill 4 is the last of five, so the window slides down
    // to 2..4 instead of ending up with fewer hills.
    SetHillsToLoadIndex(1);
    HillData played = venue.hills[4];
    StartTestGame(GameMode::TRAINING, played);
    BuildVenue();
    std::vector<std::string> names;
    for (Transform* child : HillComplexManager::HillComplex->transform.Children())
        names.push_back(child->Owner().Name());
    // The names carry the index in the venue, not the position in the window. hps has only the
    // three built entries, so its indices differ from the venue's as well.
    EXPECT_EQ(names, (std::vector<std::string>{"Hill_2", "Hill_3", "Hill_4"}));
    EXPECT_EQ(HillOpened::hps.size(), 3u);
    EXPECT_EQ(HillComplexManager::HillComplexModels->transform.ChildCount(), 3u);
}

// With shadows off in the settings, where frames are drawn the venue's built hill casts none: its
// in-run, landing slope, addition and distance posts.
TEST_F(VenueBuildTest, ShadowsOffLeaveTheDrawnHillCastingNone) {
    engine->AddModule<DrawingRenderer>();
    // The setting has to be in place before the build, since the test looks at the renderers as
    // the build leaves them.
    GlobalVariables::SetSettings(SettingsType::SHADOWS_TYPE, 0);
    HillComplexData venue = SmallVenue(1);
    StoreVenue(venue);
    StartTestGame(GameMode::TRAINING, venue.hills[0]);
    BuildVenue();
    HillProperties* hp = HillComplexManager::PlayedHill();
    ASSERT_NE(hp, nullptr);
    std::vector<MeshRenderer*> renderers =
        hp->GetGameObject().FindChild("Holder/MeasurementObjects")->GetComponentsInChildren<MeshRenderer>(true);
    // Without this check a hill with no posts would pass the loop below without its posts having
    // been looked at.
    ASSERT_FALSE(renderers.empty());
    for (const Ref<GameObject>& part : {hp->tr.najazd_tr, hp->tr.zjazd_tr, hp->tr.dodatek_tr})
        renderers.push_back(part->GetComponent<MeshRenderer>());
    for (const MeshRenderer* renderer : renderers) {
        // GetComponent may have added a null for a part without a renderer; the test stops here
        // before reading it.
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->shadowCastingMode, ShadowCastingMode::OFF) << renderer->GetGameObject().Name();
    }
}

TEST_F(VenueBuildTest, ARotatedPlayedHillTurnsTheVenueBack) {
    HillComplexData venue = SmallVenue(2);
    // The played hill is moved and turned by 30 degrees about y, so the whole venue has to turn by
    // -30 to bring its profile back into the play plane.
    venue.hills[0].construction.hill_position = Vector3S(300, 10, 40);
    venue.hills[0].construction.hill_rotation = Vector3S(0, 30, 0);
    venue.hills[1].construction.hill_position = Vector3S(0, 0, -20);
    venue.HID_to_play = 0;
    StoreVenue(venue);
    SetHillsToLoadIndex(3);
    StartTestGame(GameMode::TRAINING, venue.hills[0]);
    BuildVenue();
    GameObject* holder = HillComplexManager::HillComplex.Get();
    // The same turn in two forms: the transform reports -30 as 330, while angle_y_saved keeps the
    // signed value.
    EXPECT_NEAR(holder->transform.EulerAngles().y, 330, 1e-3f);
    EXPECT_FLOAT_EQ(HillComplexManager::angle_y_saved, -30);
    HillProperties* hp = HillComplexManager::PlayedHill();
    ASSERT_NE(hp, nullptr);
    // Points along the played hill's profile end up in z = 0 at their profile x and y.
    for (const glm::vec2& p : {hp->jumpHill.takeOffEdge, hp->jumpHill.initialPosition, hp->jumpHill.finish}) {
        const glm::vec3 world = hp->tr.najazd_tr->transform.TransformPoint(glm::vec3(p, 0));
        EXPECT_NEAR(world.x, p.x, 1e-2f);
        EXPECT_NEAR(world.y, p.y, 1e-2f);
        EXPECT_NEAR(world.z, 0, 1e-2f);
    }
    // The model follows its hill.
    const glm::vec3 modelEdge = hp->tr.model_3d_tr->transform.TransformPoint(glm::vec3(hp->jumpHill.takeOffEdge, 0));
    EXPECT_NEAR(modelEdge.z, 0, 1e-2f);
    // The other hill keeps its place relative to the played one: 20 m behind its origin plane
    // before the venue turned.
    GameObject* other = HillOpened::hps[1]->tr.hill_tr.Get();
    ASSERT_NE(other, nullptr);
    // Only shows that the neighbour was not pulled into the play plane too; its exact place is not
    // checked.
    EXPECT_GT(std::abs(other->transform.Position().z), 1.0f);
}

TEST_F(VenueBuildTest, ARebuildFromMemoryReplacesTheHills) {
    HillComplexData venue = SmallVenue(3);
    StoreVenue(venue);
    SetHillsToLoadIndex(3);
    StartTestGame(GameMode::TRAINING, venue.hills[0]);
    HillComplexManager* builder = BuildVenue();
    // Changes only the opened venue in memory. The stored copy keeps its old K point, so 95 after
    // the refresh proves that the rebuild did not read the store again.
    HillOpened::current_complex->hills[0].construction.k_point = 95;
    const HillData* played = builder->RefreshHill(false, false, InitializationPhase::CLEAN);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->construction.k_point, 95);
    engine->RunFrame();
    // Counted after a frame, when the replaced hills must be gone: three children, not six. The
    // models hang under a holder of their own and are counted separately.
    EXPECT_EQ(HillComplexManager::HillComplex->transform.ChildCount(), 3u);
    EXPECT_EQ(HillComplexManager::HillComplexModels->transform.ChildCount(), 3u);
    EXPECT_NE(Post(*HillComplexManager::PlayedHill(), 95), nullptr);
    // One sun, one jumper.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
}

TEST_F(VenueBuildTest, TerrainIsGeneratedFromTheBuildPhaseAndShownWithItsSkyAndFog) {
    Templates::Register(ObjectResource::GetPrefabPath(ObjectToLoad::TERRAIN_GENERATOR), [](GameObject* parent) {
        GameObject* terrain = GameObject::Create("TerrainGenerator", parent);
        terrain->AddComponent<TerrainMapGenerator>();
        return terrain;
    });
    OpenPlayScene();
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
    GlobalVariables::SetSettings(SettingsType::FOG_DISTANCE, 3);
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    HillComplexData venue = SmallVenue(1);
    venue.terrain.enabled = 1;
    StoreVenue(venue);
    struct Look {
        glm::vec4 sky, fogColor;
        FogMode fogMode;
    };
    std::vector<Look> looks;
    // The first two rounds share a seed and the third differs, so the looks at 0 and 1 must match
    // while 2 must not. Each round is a full build and teardown, which keeps the repeat from
    // merely finding the earlier result.
    for (int seed : {1234, 1234, 77}) {
        StartTestGame(GameMode::TRAINING, venue.hills[0], seed);
        HillComplexManager* builder = BuildVenue();
        ASSERT_TRUE(HillComplexManager::terrainObject);
        auto* generator = HillComplexManager::terrainObject->GetComponent<TerrainMapGenerator>();
        ASSERT_TRUE(generator->lastStartingPhase.has_value());
        // The generator records how it was called; the build has to hand on its own starting
        // phase.
        EXPECT_EQ(*generator->lastStartingPhase, InitializationPhase::CLEAN);
        EXPECT_FALSE(generator->lastLoadAllObjects);
        GameObject* skirts = HillComplexManager::terrainObject->FindChild("AroundHillParent");
        ASSERT_NE(skirts, nullptr);
        EXPECT_EQ(skirts->Tag(), "HC_ARRANGE_TERRAIN");
        EXPECT_TRUE(HillComplexManager::terrainShown);
        EXPECT_FALSE(HillComplexManager::parallaxEnabled);
        EXPECT_TRUE(RenderSettings::fog);
        EXPECT_NE(camera->backgroundColor, glm::vec4(0.7f, 0.92f, 0.9f, 1));
        // Exponential fog whose density falls from 0.01 at 1 m to 0.0025 at 100 m of fog distance:
        // 0.01 - 29 * 0.0075 / 99 at 30 m. Its colour is a jitter of the sky's, drawn apart.
        EXPECT_NE(RenderSettings::fogMode, FogMode::LINEAR);
        // 29 * 0.0075 / 99 is 0.0021970, and 0.01 less that leaves 0.0078030.
        EXPECT_NEAR(RenderSettings::fogDensity, 0.0078030f, 1e-6f);
        EXPECT_NE(RenderSettings::fogColor, camera->backgroundColor);
        // The distance runs over all four colour components: the fog must differ from the sky but
        // stay close to it.
        EXPECT_LT(glm::distance(RenderSettings::fogColor, camera->backgroundColor), 0.1f);
        looks.push_back({camera->backgroundColor, RenderSettings::fogColor, RenderSettings::fogMode});
        EndTestGame();
        HillComplexManager::ClearComplex();
        Destroy(&builder->GetGameObject());
        // The sun is removed by name, if there is one, so the next seed starts without it.
        if (GameObject* sun = GameObject::Find("SunLight")) Destroy(sun);
        engine->RunFrame();
    }
    // One seed, one look; another seed draws another sky.
    EXPECT_EQ(looks[0].sky, looks[1].sky);
    EXPECT_EQ(looks[0].fogColor, looks[1].fogColor);
    EXPECT_EQ(looks[0].fogMode, looks[1].fogMode);
    // Only the sky is compared across seeds, because two seeds may well draw the same fog mode.
    EXPECT_NE(looks[0].sky, looks[2].sky);
}

TEST_F(VenueBuildTest, AlignmentWithoutABuiltHillOnlyResetsThePose) {
    GameObject* object = GameObject::Create("Terrain");
    // The starting pose differs both from the identity and from the offset passed in, so the
    // checks can tell a reset from a pose left alone and from one moved to {1, 2, 3}.
    object->transform.SetLocalPosition({5, 6, 7});
    object->transform.SetLocalScale({2, 2, 2});
    HillComplexManager::AlignTransformTo2DWorld(object, {1, 2, 3});
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(0));
    EXPECT_EQ(object->transform.LocalScale(), glm::vec3(1));
}

}  // namespace
