// The terrain of built-in venues as the play scene builds it: the ground meets each landing slope,
// the mesh has one vertex per map point, and pictures of a small, a normal and a flying hill in
// their land with their forest, from high above and from the in-run, in winter and summer, go to
// <build folder>/terrain_pictures/ for a person to look at.
#include "engine/physics3d/mesh_collider.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/file/hills_data.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/skirts/tg_help1.h"
#include "tests/hill/venue_picture.h"
#include "tests/support/drawing_renderer.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

using Extender = HeightMapGeneratorExtender;

namespace {

std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "terrain_pictures";
}

class VenueTerrainTest : public VenueSceneTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        VenueSceneTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
        // The forest count a new player's start-up chooses.
        GlobalVariables::SetSettings(SettingsType::FOREST_COUNT_MAX, 6);
        OpenPlayScene();
    }

    HillComplexManager* Build(int cid, bool withForest = false) {
        HillComplexData venue = *ReadBuiltInVenue(cid);
        if (withForest) {
            venue.terrain.forest_prefabs =
                std::vector<TerrainObjectSlot>{{"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 01"},
                                               {"BrokenVector/LowPolyTreePack/Prefabs/", "Tree Type1 03"},
                                               {"BrokenVector/LowPolyRockPack/Prefabs/", "Rock Type2 01"}};
            venue.terrain.forest_prefabs_params = std::vector<PrefabParameters>(3);
        }
        StoreVenue(venue);
        StartTestGame(GameMode::TRAINING,
                      HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, cid, venue.HID_to_play, false));
        return BuildVenue();
    }

    void Clear(HillComplexManager* builder) {
        EndTestGame();
        HillComplexManager::ClearComplex();
        Destroy(&builder->GetGameObject());
        engine->RunFrame();
    }

    // Turns the camera at `from` toward `to` (pitch down positive, yaw about +y from +z).
    static void Aim(Camera* camera, glm::vec3 from, glm::vec3 to) {
        const glm::vec3 d = to - from;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
        camera->GetTransform().SetPosition(from);
        camera->GetTransform().SetEulerAngles({pitch, yaw, 0});
    }

    // `from` raised in 50 m steps until the sight line to `to` clears the ground by 10 m, so
    // that a hill in a deep valley is filmed over the ridge in front of it.
    static glm::vec3 AboveTheLand(glm::vec3 from, glm::vec3 to) {
        auto clear = [&to](glm::vec3 eye) {
            for (float t = 0.05f; t < 0.95f; t += 0.05f) {
                const glm::vec3 p = eye + (to - eye) * t;
                const glm::vec3 ground = TMG::ConvertWorldPointToExactWorldMapPoint(p.x, p.z);
                if (ground != glm::vec3(0) && p.y < ground.y + 10) return false;
            }
            return true;
        };
        for (int step = 0; step < 40 && !clear(from); ++step) from.y += 50;
        return from;
    }

    // The venue's own forest slots grow trees; every tree stands on the ground under it, none floats
    // or sinks.
    static void ExpectTreesOnTheGround() {
        GameObject* forest = HillComplexManager::terrainObject->FindChild("TerrainChunk/Forest");
        ASSERT_NE(forest, nullptr);
        EXPECT_GT(forest->transform.Children().size(), 100u);
        for (Transform* tree : forest->transform.Children()) {
            const glm::vec3 at = tree->LocalPosition();
            EXPECT_NEAR(at.y, TMG::ConvertWorldPointToExactWorldMapPoint(at.x, at.z).y, 1e-2f);
        }
    }

    static GameObject* Ground() {
        GameObject* generator = HillComplexManager::terrainObject.Get();
        return generator ? generator->FindChild("TerrainChunk/Terrain ") : nullptr;
    }
};

}  // namespace

TEST_F(VenueTerrainTest, TheGroundMeetsTheLandingSlopeAndHasAPointPerMapCell) {
    HillComplexManager* builder = Build(0);
    GameObject* ground = Ground();
    ASSERT_NE(ground, nullptr);
    const auto& mesh = ground->GetComponent<MeshRenderer>()->GetMesh();
    EXPECT_EQ(mesh->VertexCount(), 64 * 64);
    EXPECT_EQ(mesh->AllTriangles().size(), 23814u);
    EXPECT_NE(HillComplexManager::terrainObject->FindChild("TerrainChunk/TerrainCube"), nullptr);
    EXPECT_NE(HillComplexManager::terrainObject->FindChild("TerrainChunk/Water"), nullptr);
    EXPECT_EQ(ground->Tag(), "HC_ARRANGE_TERRAIN");

    const FloatMap& heights = Extender::heightMapCopy;
    ASSERT_EQ(heights.XLength(), 64);
    int edges = 0, inside = 0;
    for (int x = 0; x < 64; ++x) {
        for (int z = 0; z < 64; ++z) {
            ASSERT_TRUE(std::isfinite(heights(x, z))) << x << ", " << z;
            if (Extender::slopesEdgesMap(x, z) != 0.0f) {
                ++edges;
                EXPECT_NEAR(heights(x, z), Extender::slopesMap(x, z), 1e-3f) << x << ", " << z;
            } else if (Extender::slopesWoEdgesMap(x, z) != 0.0f) {
                ++inside;
                EXPECT_NEAR(heights(x, z), Extender::slopesMap(x, z) - 20.0f, 1e-3f) << x << ", " << z;
            }
        }
    }
    EXPECT_GT(edges, 0);
    // The land away from the slope stands above it.
    EXPECT_GT(heights(0, 0), Extender::slopesMap(32, 32));
    Clear(builder);
}

TEST_F(VenueTerrainTest, EachHillGetsASkirtFromItsTerrainEdgeToItsSlopeSides) {
    SetHillsToLoadIndex(3);
    HillComplexManager* builder = Build(6);
    ASSERT_EQ(HillOpened::hps.size(), 3u);
    GameObject* root = HillComplexManager::terrainObject->FindChild("AroundHillParent");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "HC_ARRANGE_TERRAIN");
    ASSERT_EQ(root->transform.ChildCount(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("hill " + std::to_string(i));
        GameObject& skirt = root->transform.GetChild(static_cast<size_t>(i))->Owner();
        EXPECT_EQ(skirt.Name(), "AroundTerrain_");
        EXPECT_FLOAT_EQ(skirt.transform.LocalPosition().y, -0.01f * static_cast<float>(i + 1));
        ASSERT_NE(skirt.GetComponent<MeshCollider>(), nullptr);
        const auto& mesh = skirt.GetComponent<MeshRenderer>()->GetMesh();
        ASSERT_NE(mesh, nullptr);
        const std::vector<glm::vec3> outline = TGHelp1::OutlinePoints(i);
        // The slope sides inside the outline are vertices too, and the whole ring is covered.
        EXPECT_GT(static_cast<size_t>(mesh->VertexCount()), outline.size());
        EXPECT_GE(mesh->AllTriangles().size() / 3, outline.size() - 2);
        // The slope sides the terrain takes lie on either side of the hill's own slope in the
        // world: a side hill's placement applied twice put its skirt over the played hill.
        const SlopeSides sides = Extender::BuiltSlopeSides(false)[static_cast<size_t>(i)];
        const float slopeZ = HillOpened::hps[static_cast<size_t>(i)]->tr.zjazd_tr->transform.Position().z;
        ASSERT_FALSE(sides.left.empty());
        for (size_t k = 0; k < std::min(sides.left.size(), sides.right.size()); ++k) {
            const glm::vec3 middle =
                HillComplexManager::terrainObject->transform.TransformPoint((sides.left[k] + sides.right[k]) * 0.5f);
            ASSERT_NEAR(middle.z, slopeZ, 1.0f) << k;
        }
    }
    Clear(builder);
}

// The landing slope's profile runs back flat under the in-run from the knoll; the skirt starts
// at the knoll, so it never roofs the ground under the in-run and cuts through it.
TEST_F(VenueTerrainTest, TheSkirtStartsAtTheKnollAndLeavesTheGroundUnderTheInRunOpen) {
    HillComplexManager* builder = Build(0);
    GameObject* root = HillComplexManager::terrainObject->FindChild("AroundHillParent");
    ASSERT_NE(root, nullptr);
    const auto& mesh = root->transform.GetChild(0)->Owner().GetComponent<MeshRenderer>()->GetMesh();
    ASSERT_NE(mesh, nullptr);
    const SlopeSides sides = Extender::BuiltSlopeSides(true)[0];
    ASSERT_GE(sides.left.size(), 3u);
    const glm::vec2 knoll(sides.left[1].x, sides.left[1].z);
    const glm::vec2 downhill = glm::normalize(glm::vec2(sides.left[2].x, sides.left[2].z) - knoll);
    // The flat run-in reaches 200 m back; the outline keeps only the cells within one of the knoll.
    EXPECT_LT(glm::dot(glm::vec2(sides.left[0].x, sides.left[0].z) - knoll, downhill), -100);
    for (const glm::vec3& v : mesh->Vertices())
        ASSERT_GE(glm::dot(glm::vec2(v.x, v.z) - knoll, downhill), -static_cast<float>(TMG::GetRs()) - 1e-3f) << v.x;
    Clear(builder);
}

TEST_F(VenueTerrainTest, AVenueWithoutTerrainBuildsNone) {
    HillComplexData venue = *ReadBuiltInVenue(48);
    venue.terrain.enabled = 0;
    StoreVenue(venue);
    StartTestGame(GameMode::TRAINING, HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, 48, 0, false));
    HillComplexManager* builder = BuildVenue();
    EXPECT_EQ(Ground(), nullptr);
    Clear(builder);
}

// The water's surface, the box's walls and floor and the ground's tint are only ever seen: where
// no frame is drawn their objects stand empty and the ground untinted; an engine that draws gets
// them whole.
TEST_F(VenueTerrainTest, TheWaterTheBoxAndTheGroundsTintAreMadeOnlyWhereFramesAreDrawn) {
    for (const bool drawn : {false, true}) {
        SCOPED_TRACE(drawn ? "drawn" : "headless");
        if (drawn) engine->AddModule<DrawingRenderer>();
        HillComplexManager* builder = Build(48);
        ASSERT_NE(Ground(), nullptr);
        GameObject* box = HillComplexManager::terrainObject->FindChild("TerrainChunk/TerrainCube");
        GameObject* water = HillComplexManager::terrainObject->FindChild("TerrainChunk/Water");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(water, nullptr);
        // Four walls of two strips each and the floor; the water sheet has the ground's grid.
        EXPECT_EQ(box->transform.ChildCount(), drawn ? 9u : 0u);
        const Mesh& ground = *Ground()->GetComponent<MeshRenderer>()->GetMesh();
        EXPECT_EQ(water->GetComponent<MeshRenderer>()->GetMesh()->VertexCount(), drawn ? ground.VertexCount() : 0);
        // The ground is tinted by its relief, from the low shade to white; unseen it stays untinted.
        const auto [low, high] = std::minmax_element(ground.Colors().begin(), ground.Colors().end(),
                                                     [](glm::vec4 a, glm::vec4 b) { return a.r < b.r; });
        ASSERT_FALSE(ground.Colors().empty());
        EXPECT_EQ(low->r < high->r, drawn);
        Clear(builder);
    }
}

TEST_F(VenueTerrainTest, PicturesOfHillsInTheirLand) {
    std::filesystem::create_directories(OutputFolder());
    constexpr int Width = 960, Height = 540;
    Window* window = engine->AddModule<Window>(WindowOptions{"terrain", Width, Height, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    const glm::vec4 sky{0.55f, 0.75f, 0.95f, 1};
    for (const int cid : {48, 0, 26}) {
        for (const auto& [season, name] :
             {std::pair{SeasonType::WINTER, "winter"}, std::pair{SeasonType::SUMMER, "summer"}}) {
            SCOPED_TRACE("venue " + std::to_string(cid) + " " + name);
            GlobalVariables::SetSettings(SettingsType::SEASON_TYPE, static_cast<int>(season));
            HillComplexManager* builder = Build(cid);
            ExpectTreesOnTheGround();
            HillProperties* hp = HillComplexManager::PlayedHill();
            ASSERT_NE(hp, nullptr);
            ASSERT_NE(Ground(), nullptr);
            const CreateColliderInrun* inRun = hp->CC->InRun();
            const glm::vec3 top = inRun->GetInRunPoint(0.0f);
            const glm::vec2 k = hp->DSTM->GetPoint(static_cast<float>(hp->HD.construction.k_point));
            // The land itself, without the distance fog the venue draws for the weather.
            RenderSettings::fog = false;
            Camera* camera = MakeSideCamera({k.x, k.y}, {400, 300}, Width, Height, sky);
            camera->orthographic = false;
            camera->fieldOfView = 55;
            camera->farClipPlane = 6000;
            const std::string stem = "hcd_" + std::to_string(cid) + "_" + name;

            // High and oblique, from in front of the landing, looking back up the hill.
            const glm::vec3 landing{k.x - 60, k.y, 0};
            Aim(camera, AboveTheLand({k.x + 700, k.y + 450, -700}, landing), landing);
            engine->RunFrame();
            ASSERT_TRUE(renderer->Screenshot(OutputFolder() / (stem + "_oblique.png")));
            const Image picture = renderer->ReadPixels();
            EXPECT_GT(CoveredSamples(picture, Width, Height, sky), (Width / 5) * (Height / 5) / 3);

            // From the top of the in-run, down the hill.
            Aim(camera, top + glm::vec3(-20, 10, -6), {k.x, k.y, 0});
            engine->RunFrame();
            ASSERT_TRUE(renderer->Screenshot(OutputFolder() / (stem + "_inrun.png")));

            Destroy(&camera->GetGameObject());
            if (GameObject* sun = GameObject::Find("SunLight", true)) Destroy(sun);
            Clear(builder);
        }
    }
}

// Under a white ambient light alone, the ground and the skirts show their season's colour, only
// shaded by the relief's tint (down to 0.8 in the valleys): a colour drawn twice over read a
// summer green at 40 % of its brightness, near black.
TEST_F(VenueTerrainTest, UnderWhiteAmbientLightTheGroundAndItsSkirtsShowTheSeasonsColour) {
    constexpr int Size = 16;
    Window* window = engine->AddModule<Window>(WindowOptions{"terrain", Size, Size, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    for (const SeasonType season : {SeasonType::WINTER, SeasonType::SPRING, SeasonType::SUMMER, SeasonType::AUTUMN}) {
        SCOPED_TRACE("season " + std::to_string(static_cast<int>(season)));
        GlobalVariables::SetSettings(SettingsType::SEASON_TYPE, static_cast<int>(season));
        HillComplexManager* builder = Build(48);
        GameObject* chunk = HillComplexManager::terrainObject->FindChild("TerrainChunk");
        ASSERT_NE(chunk, nullptr);
        for (const char* hidden : {"Forest", "FreeObjects"})
            if (GameObject* objects = chunk->FindChild(hidden)) objects->SetActive(false);
        if (GameObject* sun = GameObject::Find("SunLight", true)) sun->SetActive(false);
        GameObject* skirt = HillComplexManager::terrainObject->FindChild("AroundHillParent/AroundTerrain_");
        ASSERT_NE(skirt, nullptr);
        const Mesh& skirtMesh = *skirt->GetComponent<MeshRenderer>()->GetMesh();
        const Mesh& groundMesh = *Ground()->GetComponent<MeshRenderer>()->GetMesh();
        const std::vector<int>& skirtTriangles = skirtMesh.AllTriangles();
        ASSERT_GE(skirtTriangles.size(), 3u);
        const glm::vec3 skirtMiddle =
            (skirtMesh.Vertices()[skirtTriangles[0]] + skirtMesh.Vertices()[skirtTriangles[1]] +
             skirtMesh.Vertices()[skirtTriangles[2]]) /
            3.0f;
        // A point of the ground near the map's corner, far from the hill and its skirt.
        const glm::vec3 points[] = {Ground()->transform.TransformPoint(groundMesh.Vertices()[8 * 64 + 8]),
                                    skirt->transform.TransformPoint(skirtMiddle)};

        Camera* camera = MakeSideCamera({0, 0}, {2, 2}, Size, Size, {0, 0, 0, 1});
        RenderSettings::ambientLight = {1, 1, 1, 1};
        RenderSettings::fog = false;
        const glm::vec4 colour = GlobalVariables::GetColorOfCurrentSeason().Color();
        for (const glm::vec3& point : points) {
            Aim(camera, point + glm::vec3(0, 200, 0.01f), point);
            engine->RunFrame();
            const glm::u8vec4 seen = renderer->ReadPixels().Pixel(Size / 2, Size / 2);
            for (int c = 0; c < 3; ++c) {
                EXPECT_LE(seen[c], colour[c] * 255 + 2) << "channel " << c;
                EXPECT_GE(seen[c], colour[c] * 255 * 0.78f - 2) << "channel " << c;
            }
        }
        Destroy(&camera->GetGameObject());
        if (GameObject* sun = GameObject::Find("SunLight", true)) Destroy(sun);
        Clear(builder);
    }
}
