// The shaper view as the player sees it: a small built-in venue with its terrain, the height sheet
// on it, a mound raised by holding the brush, the brush sphere over it and the brush panel. The
// brush runs on the real terrain's ray casts with the mouse injected. Drawn by the real renderer
// on SDL's offscreen driver to "creator-shaper/shaper_{portrait_light,landscape_dark}.png" under
// the build's tests folder.
#include "creator/manager/creator_view_state.h"
#include "creator/mouse/creator_mouse_input.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "creator/shaper/mrm_point.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "creator/shaper/shaper_panel.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "tests/support/screen_looks.h"
#include "tests/support/venue_scene_fixture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Runs once for each screen look. The settings are written before the play scene opens, so the
// scene starts with the terrain switched on and the look's theme.
class ShaperRender : public VenueSceneTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver that the environment already names. It has to be set
        // before SDL starts its video, so it comes first.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        VenueSceneTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::TERRAIN_3D, 1);
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, GetParam().dark ? 1 : 0);
        engine->AddModule<InputModule>();
        OpenPlayScene();
    }
};

// The mean of the cubes' world positions. It needs at least one cube, since an empty sheet would
// divide by zero; the test checks the cube count before calling it.
glm::vec3 SheetCentre() {
    glm::vec3 sum(0.0f);
    const auto cubes = MeshRuntimeManipulation::Cubes();
    for (const MRMPoint* cube : cubes) sum += cube->GetTransform().Position();
    return sum / static_cast<float>(cubes.size());
}

TEST_P(ShaperRender, TheSheetWithARaisedMoundAndThePanel) {
    const ScreenLook look = GetParam();
    const std::filesystem::path folder = std::filesystem::current_path() / "creator-shaper";
    std::filesystem::create_directories(folder);
    Window* window = engine->AddModule<Window>(WindowOptions{"shaper", look.size.x, look.size.y, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    UiModule::Get();
    Screen::SetSize(look.size.x, look.size.y);

    constexpr int Cid = 48;
    StoreVenue(*ReadBuiltInVenue(Cid));
    const HillComplexData venue = *ReadBuiltInVenue(Cid);
    StartTestGame(GameMode::TRAINING,
                  HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, Cid, venue.HID_to_play, false));
    BuildVenue();
    engine->RunFrame();

    GameObject* helper = GameObject::Create("ManagerHelper");
    // The tools must be on the helper first: the sheet component used just below and the mouse
    // input used for the brush are both fetched from it. The current view is set by hand, as no
    // controller switches to it here.
    ShaperPanel::BuildTools(*helper);
    CreatorViewState::cur_view = HCView::TERRAIN_SHAPER;
    helper->GetComponent<MeshRuntimeManipulation>()->CreateSheet();
    const int side = HillOpened::current_complex->terrain.GetTerrainMapSize();
    ASSERT_EQ(MeshRuntimeManipulation::Cubes().size(), static_cast<size_t>(side * side));

    UiNode canvas = UiNode::OrientedCanvas("CanvasShaper", 10, look.Portrait());
    UiNode shaper = canvas.Image("ShaperPanel", glm::vec4(0.08f, 0.1f, 0.14f, 0.82f));
    // Portrait spans the canvas width less 48 at each side; landscape sits in the bottom right
    // corner, 900 wide. Both are 420 + 48 + 64 = 532 high, and the inner node's inset of 32 at top
    // and bottom takes the 64 back, leaving 468.
    if (look.Portrait())
        shaper.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Position(0, 48).Size(-96, 3 * 140 + 2 * 24 + 64);
    else
        shaper.Anchors({1, 0}, {1, 0}).Pivot({1, 0}).Position(-48, 48).Size(900, 3 * 140 + 2 * 24 + 64);
    UiNode inner = shaper.Node("Inner").Stretch(32, 32, 32, 32);
    ShaperPanel::Build(*inner.Object());

    // Seen from high above one corner of the land, over the sheet's middle.
    const glm::vec3 centre = SheetCentre();
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    Camera* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 55;
    // The eye stands about 1273 units from the sheet's middle, so the far plane leaves ample room
    // for the land behind it.
    camera->farClipPlane = 8000;
    camera->backgroundColor = {0.55f, 0.75f, 0.95f, 1};
    RenderSettings::fog = false;
    const glm::vec3 from = centre + glm::vec3(-700, 800, -700);
    const glm::vec3 d = centre - from;
    eye->transform.SetPosition(from);
    // Turns the line of sight into pitch and yaw. Here d is (700, -800, 700): the horizontal part
    // is about 990, which gives a pitch of 38.9 degrees, negated because a positive pitch looks
    // down, and a yaw of 45.
    eye->transform.SetEulerAngles(
        {-glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z))), glm::degrees(std::atan2(d.x, d.z)), 0});
    engine->RunFrames(2);

    // Hold the brush left of the panel for 20 frames at +4 m a frame: an 80 m mound.
    auto* mouse = helper->GetComponent<CreatorMouseInput>();
    MRMToolManager::Val(4);
    MRMToolManager::Rad(150);
    // Given as fractions so that one rule serves both looks: (432, 1152) in portrait and (768,
    // 648) in landscape.
    const glm::vec2 at{0.4f * static_cast<float>(look.size.x), 0.6f * static_cast<float>(look.size.y)};
    Input::InjectMouseButton(0, true, at);
    for (int frame = 0; frame < 20; ++frame) {
        // The engine's frame comes first so that the injected button state is taken in, then the
        // brush is stepped by hand, once a frame.
        engine->RunFrame();
        mouse->CreatorViews({0, 0});
    }
    Input::InjectMouseButton(0, false, at);
    // One more frame and step let the brush see the button released. A stroke added here would
    // make the mound 84 instead of 80.
    engine->RunFrame();
    mouse->CreatorViews({0, 0});
    int raised = 0;
    for (const MRMPoint* cube : MeshRuntimeManipulation::Cubes()) raised += cube->my_y > 0;
    // Asks for at least five raised cubes, so the height check below cannot pass on an empty set.
    EXPECT_GT(raised, 4);
    // Every raised cube has the full 20 * 4 = 80: the brush lifts evenly out to its edge and keeps
    // to the same cubes for the whole stroke.
    for (const MRMPoint* cube : MeshRuntimeManipulation::Cubes()) {
        if (cube->my_y > 0) {
            EXPECT_FLOAT_EQ(cube->my_y, 80);
        }
    }
    // Draws the finished state before the picture is taken.
    engine->RunFrame();
    ASSERT_TRUE(renderer->Screenshot(folder / ("shaper" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, ShaperRender,
                         ::testing::Values(ScreenLook{{1080, 1920}, false}, ScreenLook{{1920, 1080}, true}),
                         ScreenLookName);

}  // namespace
