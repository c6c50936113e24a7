// Renders every built-in venue's played hill from the side, offscreen, into PNGs under
// <test binary folder>/hill_renders/ with the K and HS markers, for a person to look at; the
// test itself checks that the hill covers a fair part of the picture.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/settings.h"
#include "hill/build/distance_measurement.h"
#include "hill/build/hill_model_builder.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/store/game_meta_data.h"
#include "tests/hill/venue_picture.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int Width = 800;
constexpr int Height = 450;
// The camera clears to this colour and the coverage count compares against it, so both have to use
// the same constant.
const glm::vec4 Sky{0.55f, 0.75f, 0.95f, 1};

// On Linux /proc/self/exe links to the running program, so the pictures land beside the test
// binary whatever the working directory is. read_symlink throws if the link cannot be read.
std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "hill_renders";
}

// Turns one built mesh into a game object that carries its name, with a renderer, the uploaded
// mesh and a material chosen from the mesh data. The test calls it only after the renderer has
// reported Ready.
void AddMesh(const MeshData& data) {
    auto* renderer = GameObject::Create(data.name)->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(data));
    renderer->SetMaterial(MaterialFor(data));
}

class HillRenderTest : public StoredHillTest {
protected:
    void SetUp() override {
        StoredHillTest::SetUp();
        // The last argument, 0, keeps a value that is already in the environment, so another SDL
        // driver can be chosen from outside. It must be set before a window opens, as SDL reads it
        // when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
};

TEST_F(HillRenderTest, EveryBuiltInPlayedHillFromTheSide) {
    std::filesystem::create_directories(OutputFolder());
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(venue.has_value()) << entry.CID;
        // HID_to_play serves as the index of the hill; at() throws when it is out of range.
        const HillData& hill = venue->hills.at(venue->HID_to_play);
        SCOPED_TRACE("venue " + std::to_string(entry.CID));

        // Declared inside the loop, so each venue gets its own engine, window and renderer, and
        // the engine is destroyed before the next venue starts.
        Engine engine;
        Window* window = engine.AddModule<Window>(WindowOptions{"hill", Width, Height, false, true});
        ASSERT_TRUE(window->IsOpen());
        GlRenderer* renderer = engine.AddModule<GlRenderer>(*window);
        ASSERT_TRUE(renderer->Ready());

        HillBuildOptions options;
        options.colliderPointsQuantity = 100;
        options.seasonColor = {0.93f, 0.95f, 1.0f, 1};
        const BuiltHillModel model = HillModelBuilder::Build(hill, venue->special, options);
        // The bounds start inverted, so the first point of the in-run sets both corners.
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (const auto* part : {&model.INRUN_3D, &model.SLOPE_3D, &model.ADDITION_3D}) {
            for (const MeshData& mesh : *part) AddMesh(mesh);
        }
        // The K and HS markers, as the built hill places them on the slope.
        GameObject* markers = GameObject::Create("Markers");
        auto* measurement = GameObject::Create("Stok", markers)->AddComponent<DistanceMeasurement>();
        measurement->Load(model.slope.SD.lineFromTakeoff, model.slope.SlopeLongWithZModOffset, hill.slope,
                          static_cast<int>(Settings::RenderMode::RENDER_3D_FULL), HillModel::FULL_3D, markers);
        // The pairs give a distance and its index in the hill's indicator colours: K takes entry 1
        // and HS entry 4.
        for (const auto& [distance, slot] :
             {std::pair{hill.construction.k_point, 1}, {hill.construction.hill_size, 4}}) {
            const std::vector<ColorS>& colors = hill.slope.indicatorsColors;
            // A hill with a shorter colour list falls back to white: with four entries, K still
            // has its colour while index 4 for HS is out of range.
            const glm::vec4 color = slot < static_cast<int>(colors.size()) ? colors[slot].Color() : glm::vec4(1);
            measurement->PutIndicatorOnDistance(static_cast<float>(distance), color,
                                                DistanceMeasurement::IndicatorType::INDILINE, 1,
                                                DistanceMeasurement::LayerOrder::ORDER_0, std::nullopt, 0.2f, true);
        }
        // Frame the in-run and the landing line, not the long body run-outs below them.
        for (const glm::vec2& p : model.inRun.BezierLine) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (const glm::vec2& p : model.slope.BezierExtendedLine) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const glm::vec2 centre = (lo + hi) * 0.5f;
        const glm::vec2 size = hi - lo;

        MakeSideCamera(centre, size, Width, Height, Sky);
        GameObject* sun = GameObject::Create("Sun");
        sun->transform.SetEulerAngles({40, 25, 0});
        sun->AddComponent<Light>()->intensity = 0.7f;

        // Meshes, markers, camera and light must all be in place before this single frame, as the
        // screenshot and the pixel check both take the picture it leaves.
        engine.RunFrame();
        const std::filesystem::path file = OutputFolder() / ("venue_" + std::to_string(entry.CID) + ".png");
        ASSERT_TRUE(renderer->Screenshot(file));

        const Image picture = renderer->ReadPixels();
        const int covered = CoveredSamples(picture, Width, Height, Sky);
        // One sample for every five pixels each way gives 160 * 90 = 14400, so the hill has to
        // cover more than 1440 of them.
        const int samples = (Width / 5) * (Height / 5);
        EXPECT_GT(covered, samples / 10) << file;
    }
}

}  // namespace
