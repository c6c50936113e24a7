// The HILL screen's profile points over a built-in hill, drawn by the real renderer on SDL's
// offscreen driver from the side, in landscape and portrait, and written as PNGs under
// "creator-points/" beside the test binaries for a person to look at. The test checks that the
// points' colours reach the picture.
#include "creator/points/hill_creator_points.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_settings.h"
#include "hill/file/hills_data.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>

namespace {

const glm::vec4 Sky{0.55f, 0.75f, 0.95f, 1};

std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "creator-points";
}

struct Look {
    const char* name;
    int width, height;
    // The camera's distance behind the take-off edge in hill sizes: a narrow screen stands back.
    float distance;
};
void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

class PointsRender : public VenueSceneTest, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        VenueSceneTest::SetUp();
    }
};

// Pixels close to the in-run start's blue, seen through its 0.4 alpha over the sky or the hill.
int BluePixels(const Image& picture, int width, int height) {
    int count = 0;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; x += 2) {
            const glm::u8vec4 p = picture.Pixel(x, y);
            if (p.b > 150 && p.r < 140 && p.g < 170 && p.b - p.r > 70) ++count;
        }
    return count;
}

TEST_P(PointsRender, ProfilePointsOverABuiltInHill) {
    const Look look = GetParam();
    std::filesystem::create_directories(OutputFolder());
    Window* window = engine->AddModule<Window>(WindowOptions{"points", look.width, look.height, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    Screen::SetSize(look.width, look.height);
    constexpr int Cid = 0;
    const HillComplexData venue = *ReadBuiltInVenue(Cid);
    StoreVenue(venue);
    StartTestGame(GameMode::TRAINING,
                  HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, Cid, venue.HID_to_play, false));
    BuildVenue();
    engine->RunFrame();
    const HillData* hill = HillOpened::current_hill();
    ASSERT_NE(hill, nullptr);

    // The creator object stands where the hill's profile plane starts, as the creator scene has it.
    GameObject* creator = GameObject::Create(HillCreatorPoints::ObjectName);
    const glm::vec3 place = hill->construction.hill_position.Convert();
    creator->transform.SetPosition({place.x, place.y, 0});
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Sky;
    camera->fieldOfView = 50;
    camera->farClipPlane = 3000;
    RenderSettings::ambientLight = {0.45f, 0.45f, 0.5f, 1};
    const glm::vec3 edge = hill->construction.GetThresholdWorldPosition(false);
    const float reach = static_cast<float>(hill->construction.hill_size);
    cameraObject->transform.SetPosition(edge + glm::vec3(0.2f * reach, -0.25f * reach, -look.distance * reach));

    HillCreatorPoints* points = BuildCreatorPoints(*creator);
    points->CreatePoints();
    points->SetPointsPositionsOnStart();
    points->SwitchPointsVisibility(false, false);
    engine->RunFrames(2);

    const std::filesystem::path file = OutputFolder() / (std::string("hill_points_") + look.name + ".png");
    ASSERT_TRUE(renderer->Screenshot(file));
    EXPECT_GT(BluePixels(renderer->ReadPixels(), look.width, look.height), 30) << file;
    EndTestGame();
}

INSTANTIATE_TEST_SUITE_P(Looks, PointsRender,
                         ::testing::Values(Look{"landscape", 1920, 1080, 2.0f}, Look{"portrait", 1080, 1920, 4.5f}),
                         [](const ::testing::TestParamInfo<Look>& look) { return std::string(look.param.name); });

}  // namespace
