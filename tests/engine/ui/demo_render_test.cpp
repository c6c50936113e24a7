// The demo screen, built with the builder as a game screen would be, drawn by the real renderer
// on SDL's offscreen driver in portrait and landscape; each picture is written as a PNG under
// "ui-demo/" in the working directory (the build's tests/ folder under ctest).
#include "engine/core/engine.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/text_overlay.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The render test compares Background and Green with pixels read back from the frame, so both the
// drawing and the expectation follow a change made here.
const glm::vec4 Background{0.09f, 0.13f, 0.22f, 1};
const glm::vec4 Panel{0.16f, 0.22f, 0.34f, 1};
const glm::vec4 Green{0.30f, 0.75f, 0.35f, 1};
const glm::vec4 Light{0.93f, 0.95f, 0.98f, 1};

void BuildDemoScreen() {
    // This one-entry list is what index 0 in the price labels below refers to.
    Text::SetDefaultSprites({"Flags_v2/29_POLAND"});
    UiNode canvas = UiNode::Canvas("CanvasDemo", 10);
    canvas.Image("Background", Background).Stretch();
    // Both x anchors sit at the middle, so the column is 1080 units wide on either orientation,
    // while the y anchors span the full height and the size adds 0 to it.
    UiNode all = canvas.Node("All").Anchors({0.5f, 0}, {0.5f, 1}).Size(1080, 0);

    // Anchored along the top edge with the pivot at the top, so it hangs 180 units down and is as
    // wide as the column.
    UiNode header = all.Image("Header", Panel).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 180);
    header.Label("Title", "<b>SKI JUMP</b> <color=#7fd4ff>DEMO</color>", 72).Stretch(200, 0, 40, 0);
    UiNode back = header.Button("BackButton", "BACK", Light, 40)
                      .Anchor({0, 0.5f})
                      .Pivot({0, 0.5f})
                      .Position(30, 0)
                      .Size(160, 100);
    back.Get<Button>()->colors.normalColor = Light;

    // The insets keep clear of the neighbours: the header uses 180 of the 220 units at the top,
    // and the form ends at 20 + 720 = 740, below the 760 at the bottom.
    UiNode list = all.ScrollView("Scroll View").Anchors({0, 0}, {1, 1}).Stretch(40, 760, 40, 220);
    UiNode content = list.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = 16;
    const char* names[] = {"WISLA", "ZAKOPANE", "PLANICA", "OBERSTDORF", "VIKERSUND", "LAHTI", "SAPPORO", "KULM"};
    int coins = 150;
    for (const char* name : names) {
        // Only the height is set; the width of 0 is left to the content's vertical layout.
        UiNode row = content.Image("Row", Panel).Size(0, 130);
        row.Label("Name", name, 48, TextAnchor::MIDDLE_LEFT).Stretch(30, 0, 300, 0).Color(Light);
        row.Label("Price", "<sprite=0> " + std::to_string(coins), 44, TextAnchor::MIDDLE_RIGHT)
            .Stretch(500, 0, 30, 0)
            .Color(Light);
        coins += 75;
    }

    // With x anchors at both sides, -80 means 80 less than the column: 1000 units.
    UiNode form = all.Node("Form").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-80, 720).Position(0, 20);
    UiNode field = form.InputField("InputField", "LIST NAME", 44).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120);
    field.Get<InputField>()->SetText("KOWALSKI");
    field.Get<InputField>()->ActivateInputField();
    // Measured down from the form's top, the field takes 0 to 120, the slider 160 to 240, START
    // 260 to 370, the grid 396 to 720 and the colour picker 280 to 720. The picker is 560 wide on
    // the left and START begins at 1000 - 324 = 676, so they do not meet.
    form.Slider("Wind", 0, 1, 0.65f).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -160).Size(0, 80);
    form.ColorPicker("Colour").Anchor({0, 0}).Pivot({0, 0}).Position(0, 0).Size(560, 440);
    // Three cells and two gaps make 3 * 100 + 2 * 12 = 324, so the nine flags fill a 3 by 3 square
    // exactly.
    UiNode grid = form.Grid("Grid", {100, 100}, {12, 12}).Anchor({1, 0}).Pivot({1, 0}).Size(324, 324);
    const char* flags[] = {"02_AUSTRIA", "29_POLAND",  "00_UNKNOWN", "04_BELGIUM", "03_BELARUS",
                           "01_ALGERIA", "02_AUSTRIA", "29_POLAND",  "04_BELGIUM"};
    for (const char* flag : flags) grid.Image("Flag", glm::vec4(1), std::string("Flags_v2/") + flag);
    form.Button("StartGame", "START", Green, 52).Anchor({1, 1}).Pivot({1, 1}).Position(0, -260).Size(324, 110);
}

class DemoRender : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(DemoRender, DrawsTheScreenAndWritesItAsPng) {
    const glm::ivec2 size = GetParam();
    // Must come before the window is made, as SDL picks its driver when video starts. The final 0
    // keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto engine = std::make_unique<Engine>();
    Window* window = engine->AddModule<Window>(WindowOptions{"ui demo", size.x, size.y, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    ASSERT_EQ(Screen::Width(), size.x);
    ASSERT_EQ(Screen::Height(), size.y);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    // Clears to black, so a pixel in the Background colour can only have come from the canvas.
    cameraObject->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};

    BuildDemoScreen();
    // A single frame is run, so the screen and this overlay must both be in place before it.
    TextOverlay::Label({20, 20}, {600, 60}, "FPS 60", {nullptr, 32, Light}, 1, 1);
    engine->RunFrame();
    const bool portrait = size.y > size.x;
    const std::filesystem::path folder = std::filesystem::current_path() / "ui-demo";
    std::filesystem::create_directories(folder);
    const auto file = folder / (portrait ? "ui_demo_portrait.png" : "ui_demo_landscape.png");
    ASSERT_TRUE(renderer->Screenshot(file));
    EXPECT_TRUE(std::filesystem::file_size(file) > 1000);

    // The canvas background fills the screen, and the green start button is where its anchors put it.
    auto near = [](glm::u8vec4 p, glm::vec4 c) {
        // Alpha is ignored and a channel may be off by less than 6 of 255: Green's red is 0.30 *
        // 255 = 76.5, so 71 to 82 passes.
        return std::abs(p.r - c.r * 255) < 6 && std::abs(p.g - c.g * 255) < 6 && std::abs(p.b - c.b * 255) < 6;
    };
    const Image frame = renderer->ReadPixels();
    // List and form are both inset 40 units from the column's side, so this point near the right
    // edge shows bare background.
    EXPECT_TRUE(near(frame.Pixel(size.x - 3, size.y / 2), Background));
    auto* start = GameObject::Find("CanvasDemo/All/Form/StartGame")->GetComponent<RectTransform>();
    const auto corners = start->GetWorldCorners();
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    // A tenth of the way across and a fifth of the way up between opposite corners: inside the
    // button, but away from its centred label.
    const glm::vec2 inside = glm::mix(glm::vec2(corners[0]), glm::vec2(corners[2]), glm::vec2(0.1f, 0.2f));
    EXPECT_TRUE(near(frame.Pixel(int(inside.x), int(inside.y)), Green));
    // Its label drew dark glyphs over the green.
    int dark = 0;
    // Green's own green channel is about 191, so values under 120 along this middle row belong to
    // the label.
    for (int dx = -60; dx <= 60; ++dx) dark += frame.Pixel(int(centre.x) + dx, int(centre.y)).g < 120;
    EXPECT_GT(dark, 5);
    // The overlay text is drawn over everything at its screen place.
    int bright = 0;
    // Light has a red of about 237, against 23 for Background and 41 for Panel.
    for (int x = 20; x < 200; ++x)
        for (int y = 20; y < 80; ++y) bright += frame.Pixel(x, y).r > 200;
    EXPECT_GT(bright, 30);
    // Ends this engine before the next orientation makes its own; when an assertion returns early,
    // the unique_ptr does it.
    engine.reset();
}

INSTANTIATE_TEST_SUITE_P(Orientations, DemoRender, ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1920, 1080)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& size) {
                             // The names must differ, because GoogleTest refuses a suite with
                             // duplicate parameter names.
                             return std::string(size.param.y > size.param.x ? "Portrait" : "Landscape");
                         });

}  // namespace
