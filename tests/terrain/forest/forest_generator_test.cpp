// The forest's placement: the order of its random draws, each rejection, the slot a template's
// parameters come from, the seed repeating the forest, and the free-object slots by scene.
#include "terrain/forest/forest_generator.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "terrain/forest/free_objects_generator.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {

constexpr int N = 64;
// Well above the default water level of 10, so the flat map clears the margin of 5 that a tree
// needs.
constexpr float Ground = 50.0f;
const TerrainObjectSlot Tree{"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 01"};
const TerrainObjectSlot Rock{"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"};

// Hands out the scripted values in order, whatever kind of draw asks, and counts what is asked.
class ScriptedRandom : public ForestRandom {
public:
    // Keeps a reference, not a copy: the test refills its deque before a run and afterwards sees
    // from what is left how many draws were taken.
    explicit ScriptedRandom(std::deque<double>& values) : values(values) {}
    int Range(int, int) override { return static_cast<int>(Next()); }
    float Range(float, float) override { return static_cast<float>(Next()); }
    double NextDouble() override { return Next(); }

private:
    double Next() {
        if (values.empty()) {
            // front() on an empty deque is undefined, so running dry is reported as a test failure
            // and the run goes on with zeros.
            ADD_FAILURE() << "more draws than scripted";
            return 0;
        }
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double>& values;
};

class ForestTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        HillComplexData venue;
        venue.terrain.forest_prefabs = std::vector<TerrainObjectSlot>{TerrainProperties::EmptySlot(), Tree, Rock};
        // Parameters are matched to prefabs by slot. Only the second slot, the tree's, has values
        // that differ from the defaults, so taking them from a wrong slot shows in the tree's
        // position, yaw and scale.
        PrefabParameters second;
        second.position = {0, 2, 0};
        second.rotation = {0, 10, 0};
        second.scale = {2, 2, 2};
        venue.terrain.forest_prefabs_params = std::vector<PrefabParameters>{PrefabParameters{}, second, {}};
        // One tree wanted: 0.001 × 4096 land cells × 32 / 100.
        venue.terrain.forest_density = 0.001f;
        HillOpened::current_complex = venue;
        GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 1);
        // The exact ground lookup reads this global map, while Generate is handed `heights`; both
        // hold the same flat ground here.
        HeightMapGeneratorExtender::heightMapCopy = FloatMap::Square(N, Ground);
        heights = FloatMap::Square(N, Ground);
        normals.assign(N * N, glm::vec3(0, 1, 0));
        reversed = FloatMap::Square(N, 1.0f);
        forest = GameObject::Create("generator")->AddComponent<ForestGenerator>();
        // The seed is ignored, and each generator made draws from the same deque.
        forest->makeRandom = [this](int) { return std::make_unique<ScriptedRandom>(script); };
    }

    GameObject* Generate(float waterLevel = 10.0f) {
        return forest->Generate(heights, normals, waterLevel, 7, true, 1.0f, reversed);
    }

public:
    // Public because the rejection cases reach these through a ForestTest reference, which
    // protected access would refuse even inside a derived test.
    std::deque<double> script;
    FloatMap heights;
    std::vector<glm::vec3> normals;
    FloatMap reversed;
    ForestGenerator* forest = nullptr;
};

// u, v, jx, jz, yaw, k, growth: a tree at cell (10, 20), template 0 (the second slot's tree).
const std::deque<double> Accepted = {10, 20, 0, 0, 45, 0, 0.5};

}  // namespace

TEST_F(ForestTest, OneTreeTakesItsDrawsInOrderAndItsSlotsParameters) {
    script = Accepted;
    GameObject* root = Generate();
    ASSERT_EQ(forest->trees.size(), 1u);
    EXPECT_TRUE(script.empty());
    EXPECT_EQ(root->Name(), "Forest");
    GameObject* tree = forest->trees[0].Get();
    EXPECT_EQ(tree->transform.Parent(), &root->transform);
    // With a step of 32, cell 10 gives 320 - (2016 - 32) / 2 = -672. The map starts at -1008, so
    // this is 10.5 cells in: the tree stands in the middle of its cell.
    const glm::vec3 cell = TMG::ConvertWorldPointToExactWorldMapPoint(
        static_cast<float>(TMG::GetWorldPoint(10) - (TMG::GetWorldPoint(N - 1) - 32) / 2),
        static_cast<float>(TMG::GetWorldPoint(20) - (TMG::GetWorldPoint(N - 1) - 32) / 2), N);
    EXPECT_FLOAT_EQ(cell.y, Ground);
    const glm::vec3 at = tree->transform.LocalPosition();
    EXPECT_FLOAT_EQ(at.x, cell.x);
    // The slot's offset of 2 is added to the ground height. Likewise the drawn yaw of 45 and the
    // slot's 10 make 55, and the growth draw of 0.5 turns the slot's scale of 2 into 3.
    EXPECT_FLOAT_EQ(at.y, Ground + 2);
    EXPECT_FLOAT_EQ(at.z, cell.z);
    EXPECT_NEAR(tree->transform.LocalEulerAngles().y, 55.0f, 1e-3f);
    EXPECT_FLOAT_EQ(tree->transform.LocalScale().x, 3.0f);
}

TEST_F(ForestTest, RejectedAttemptsEndAtTheirTestAndTheNextAttemptGoesOn) {
    struct Case {
        const char* what;
        std::function<void(ForestTest&)> arrange;
        std::deque<double> rejected;
    };
    // The length of `rejected` tells where an attempt stops: the slope test comes after the two
    // cell draws, the steepness and water tests only after the two jitter draws as well.
    const std::vector<Case> cases = {
        {"near a landing slope", [](ForestTest& t) { t.reversed(3, 4) = 0.2499f; }, {3, 4}},
        {"too steep",
         [](ForestTest& t) {
             // Normals are stored row by row in z, so cell (3, 4) is at 4 * N + 3. This one leans
             // 45 degrees.
             t.normals[4 * N + 3] = {1, 1, 0};
         },
         {3, 4, 0, 0}},
        {"exactly 5 above the water",
         [](ForestTest&) {
             // The candidate lies mid-cell, so the whole cell is lowered.
             for (const auto& [x, z] : {std::pair{3, 4}, {4, 4}, {3, 5}, {4, 5}})
                 HeightMapGeneratorExtender::heightMapCopy(x, z) = 5;
         },
         {3, 4, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils one map, so all of them are made anew and the old tree is cleared;
        // otherwise an earlier case could cause the rejection or add to the count.
        reversed = FloatMap::Square(N, 1.0f);
        normals.assign(N * N, glm::vec3(0, 1, 0));
        HeightMapGeneratorExtender::heightMapCopy = FloatMap::Square(N, Ground);
        forest->Clear();
        c.arrange(*this);
        script = c.rejected;
        // A good attempt follows the rejected one. Were the rejection to take one draw more or
        // fewer, the good values would shift, and the script would run dry or have some left over.
        script.insert(script.end(), Accepted.begin(), Accepted.end());
        Generate(0.0f);
        EXPECT_EQ(forest->trees.size(), 1u);
        EXPECT_TRUE(script.empty());
    }
}

TEST_F(ForestTest, ACellWorthExactlyAQuarterMayHoldATree) {
    // Together with the 0.2499 rejected above, this pins the limit: a quarter itself is still
    // allowed.
    reversed(10, 20) = 0.25f;
    script = Accepted;
    Generate();
    EXPECT_EQ(forest->trees.size(), 1u);
}

TEST_F(ForestTest, NoCountAllowedOrNoTemplateMakesAnEmptyForest) {
    LogCapture log;
    GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 0);
    EXPECT_EQ(Generate()->transform.Children().size(), 0u);
    EXPECT_TRUE(log.Contains("FOREST DATA: COUNT: 0 DENS: 0.001 NOF: 0 MAXNOF: 0"));

    // Neither slot yields a template: one is empty and the other names a prefab that is not there.
    // The root is still returned, without children.
    HillOpened::current_complex->terrain.forest_prefabs =
        std::vector<TerrainObjectSlot>{TerrainProperties::EmptySlot(), {"../../", "x"}};
    GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 1);
    // A fresh capture, since the first already holds a FOREST DATA line from the run above and the
    // check for its absence would fail.
    LogCapture second;
    EXPECT_EQ(Generate()->transform.Children().size(), 0u);
    EXPECT_TRUE(second.Contains("DRZEWA: "));
    EXPECT_FALSE(second.Contains("FOREST DATA"));
}

TEST_F(ForestTest, TheSameSeedGivesTheSameForest) {
    // Real draws replace the script here, and the seed of 7 that Generate passes now counts.
    forest->makeRandom = [](int seed) { return std::make_unique<ForestRandom>(seed); };
    HillOpened::current_complex->terrain.forest_density = 0.1f;
    GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 3);
    const auto positions = [&] {
        // Without clearing, the second run's list could still hold the first run's trees.
        forest->Clear();
        Generate();
        std::vector<glm::vec3> at;
        for (const auto& tree : forest->trees) at.push_back(tree->transform.LocalPosition());
        return at;
    };
    const std::vector<glm::vec3> first = positions();
    // 0.1 × 4096 × 32 / 100 = 131.07, cut to 131, so the count setting does not limit this forest.
    EXPECT_EQ(first.size(), 131u);
    EXPECT_EQ(positions(), first);
}

// A tree is only ever seen: where frames are drawn it shows its template's mesh; headless it
// stands in the same place with no renderer.
TEST_F(ForestTest, TreesHaveRenderersOnlyWhereFramesAreDrawn) {
    script = Accepted;
    Generate();
    const GameObject* unseen = forest->trees[0].Get();
    EXPECT_EQ(unseen->GetComponent<MeshRenderer>(), nullptr);
    // Copied by value, because the first tree is cleared before the second is compared with it.
    const glm::vec3 at = unseen->transform.LocalPosition();
    engine->AddModule<DrawingRenderer>();
    forest->Clear();
    script = Accepted;
    Generate();
    const GameObject* drawn = forest->trees[0].Get();
    EXPECT_EQ(drawn->transform.LocalPosition(), at);
    const auto* renderer = drawn->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetMesh()->Vertices(), forest->treePrefabs[0]->meshes.begin()->second->Vertices());
}

TEST_F(ForestTest, TreesFarFromTheViewerAreHidden) {
    script = Accepted;
    Generate();
    GameObject* tree = forest->trees[0].Get();
    GameObject* viewer = GameObject::Create("viewer");
    forest->Init(viewer, 100);
    // Only the horizontal distance counts: 99 is within the limit of 100 although the viewer is
    // 500 higher.
    viewer->transform.SetPosition(tree->transform.Position() + glm::vec3(99, 500, 0));
    forest->Update();
    EXPECT_TRUE(tree->ActiveSelf());
    // Neither axis alone passes 100, but together they make about 113, so the limit is a circle
    // and not a square.
    viewer->transform.SetPosition(tree->transform.Position() + glm::vec3(80, 0, 80));
    forest->Update();
    EXPECT_FALSE(tree->ActiveSelf());
}

TEST_F(ForestTest, FreeObjectsAreLimitedInThePlaySceneOnlyAndTaggedThroughout) {
    std::vector<TerrainObjectSlot> slots(30, Rock);
    // The gap lies near the start, so the 29 objects expected show that an empty slot is skipped
    // and does not end the walk.
    slots[1] = TerrainProperties::EmptySlot();
    HillOpened::current_complex->terrain.objects_prefabs = slots;
    GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 1);
    auto* free = GameObject::Create("free")->AddComponent<FreeObjectsGenerator>();
    GameObject* root = free->Generate(heights);
    EXPECT_EQ(root->Name(), "FreeObjects");
    EXPECT_EQ(free->freeObjects.size(), 29u);
    for (const auto& object : free->freeObjects) EXPECT_EQ(object->Tag(), FreeObjectsGenerator::FreeObjectTag);
    GlobalVariables::SetSettings(SettingsType::FREEOBJECTS_COUNT_MAX, 0);
    free->Clear();
    free->Generate(heights);
    EXPECT_TRUE(free->freeObjects.empty());
}
