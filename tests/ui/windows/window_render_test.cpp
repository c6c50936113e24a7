// A pop-up window over a screen and the loading screen's hill card, drawn by the real renderer on
// SDL's offscreen driver in portrait and landscape and in both themes; each picture is written as a
// PNG under "ui-screens/" in the working directory (the build's tests/ folder under ctest).
#include "competition/lists/competitor_lists.h"
#include "engine/core/templates.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/flags_loader.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/recorded_hill.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/banners/banner_template.h"
#include "ui/loading/loading_screen_template.h"
#include "ui/windows/custom_window_empty_clean_manager.h"
#include "ui/windows/custom_window_empty_manager.h"
#include "ui/windows/custom_window_template.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

glm::vec4 Theme(uint32_t packed) { return ColorsLibrary::FromPacked(packed); }

// A screen under the window: a titled page with a few rows, as a menu would be.
void Screen() {
    // Colours are read from the theme while the nodes are built, so the dark mode setting must be
    // in place before this is called.
    UiNode canvas = UiNode::Canvas("CanvasScreen", 0);
    canvas.Image("Background", Theme(ThemeController::GetBackgroundColor())).Stretch();
    // Anchored to both top corners, so the width of -96 means the canvas width less 96: 984 on a
    // canvas 1080 wide, 48 free on either side.
    UiNode title = canvas.Label("Title", "TOURNAMENTS", 64)
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 1})
                       .Position(0, -300)
                       .Size(-96, 120);
    title.Color(Theme(ThemeController::GetTextColor())).Get<Text>()->font = Font::Bold();
    // Row tops lie 460, 630, 800 and 970 below the canvas top. Each row is 140 tall, which leaves
    // gaps of 30 and ends the last one at 1110.
    for (int i = 0; i < 4; ++i)
        canvas
            .Button("Row" + std::to_string(i), "CUP " + std::to_string(i + 1),
                    Theme(ThemeController::GetSecondaryColor()))
            .Anchors({0, 1}, {1, 1})
            .Pivot({0.5f, 1})
            .Position(0, -460.0f - 170.0f * i)
            .Size(-96, 140)
            .Find("Text")
            .Color(Theme(ThemeController::GetTextColor()));
}

// What a tournament's details window holds: rows of a caption and a right-aligned value.
GameObject* Details() {
    // The size matches the {960, 700} that the window test passes along with this content; change
    // both together.
    UiNode list(GameObject::Create("Details"));
    list.Object()->AddComponent<RectTransform>();
    list.Size(960, 700);
    const char* rows[][2] = {{"HILLS", "5"}, {"ENTRY FEE", "250"}, {"PLAYERS", "31 / 50"}, {"ENDS IN", "01:59:07"}};
    // Rows start every 140 units and are 120 tall, so the fourth ends at 420 + 120 = 540, inside
    // the 700 of the list.
    for (int i = 0; i < 4; ++i) {
        UiNode row = list.Node(std::string("Row") + rows[i][0])
                         .Anchors({0, 1}, {1, 1})
                         .Pivot({0.5f, 1})
                         .Position(0, -140.0f * i)
                         .Size(0, 120);
        // In a row 960 wide the caption covers 24 to 480 and the value 480 to 936, so the two meet
        // in the middle without overlapping.
        row.Label("Caption", rows[i][0], 44, TextAnchor::MIDDLE_LEFT).Stretch(24, 0, 480, 0);
        row.Label("Value", rows[i][1], 44, TextAnchor::MIDDLE_RIGHT).Stretch(480, 0, 24, 0);
    }
    return list;
}

// Each test builds its screen, runs some frames, writes the picture and only then checks the
// margins, so a layout that fails the check still leaves a picture to look at.
class ScreensRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        // Set before anything is built, since the builders take their colours from the theme at
        // that moment.
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, look, "screens");
        // A fatal failure here ends SetUp and keeps the test body from running, so the tests may
        // use the renderer without checking it.
        ASSERT_NE(renderer, nullptr);
        RegisterWindowTemplates();
        folder = std::filesystem::current_path() / "ui-screens";
        std::filesystem::create_directories(folder);
    }
    // The look's suffix is part of the name, as every look writes the same kinds of picture into
    // one folder.
    std::filesystem::path File(const std::string& kind) const { return folder / (kind + look.FileSuffix()); }
    // Every part of `root` that draws lies inside the screen's safe margin.
    void ExpectInside(GameObject* part, const char* what) {
        // Measures the rectangle of the part passed in and not those of its children, so callers
        // pass the frame or background that encloses the rest.
        const auto corners = part->GetComponent<RectTransform>()->GetWorldCorners();
        // 40 of the 48 reference units, at the canvas's scale for the screen.
        const float margin = 40.0f * std::min(look.size.x / 1080.0f, look.size.y / 1920.0f);
        // Corner 0 holds the smallest x and y and corner 2 the largest. At 1080 x 1920 the margin
        // is 40 pixels; at 1920 x 1080 the smaller ratio, 0.5625, makes it 22.5.
        EXPECT_GE(corners[0].x, margin) << what;
        EXPECT_GE(corners[0].y, margin) << what;
        EXPECT_LE(corners[2].x, look.size.x - margin) << what;
        EXPECT_LE(corners[2].y, look.size.y - margin) << what;
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(ScreensRender, AWindowOverAScreen) {
    Screen();
    Transform* root = CustomWindowEmptyCleanManager::InstantiateWindowWith(
        Details(), {0, 1000}, "CUP 2", "WINTER SERIES", {}, {}, false, {960, 700}, {0, 0});
    // Stops the test before root is dereferenced below.
    ASSERT_NE(root, nullptr);
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(File("window")));
    ExpectInside(root->Owner().FindChild("Canvas/Window/All/Frame"), "frame");
}

TEST_P(ScreensRender, TheOfflineBannerOverAScreen) {
    // Has to precede BuildBanner's first frames: MessagesManager::Start reads the offline flag
    // once to choose the built-in message.
    GlobalVariables::SetOffline(true);
    Screen();
    UiNode banner = BuildBanner(UiNode(GameObject::Find("CanvasScreen")));
    // Shown a second after the start, then sliding in.
    engine->RunFrames(90);
    // The card rests after 1 s of waiting and 0.35 s of sliding. With steps of 1/60 s, 90 frames
    // make 1.5 s; a shorter step would need more frames. The message's show time of 1000 s keeps
    // it from leaving again.
    ASSERT_TRUE(renderer->Screenshot(File("banner")));
    ExpectInside(banner.Find("InformationDialog/Background"), "banner");
}

TEST_P(ScreensRender, TheListNameWindowOverAScreen) {
    Screen();
    // The list is named before the window opens, and the index 2 must be the one given to
    // ChangeListName.
    CompetitorsListManager::SetCLISTName(2, "NORDIC FRIENDS");
    GameObject* root = Templates::Instantiate(CustomWindowEmptyManager::TemplatePath);
    root->GetComponentInChildren<CustomWindowEmptyManager>(true)->ChangeListName(2, {}, [](const std::string&) {});
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(File("list_name")));
    ExpectInside(root->FindChild("Canvas/Window/All/Frame"), "frame");
}

TEST_P(ScreensRender, TheLoadingScreen) {
    FlagsLoader::Load();
    StoreSanktWendelRecords();
    // The model is given the address of this local vector, which lives until the test ends and so
    // outlasts the frames and the picture.
    std::vector<HillData> hills{SanktWendel()};
    GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &hills, std::nullopt);
    GameObject* screen = BuildLoadingScreen(nullptr);
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(File("loading")));
    ExpectInside(screen->FindChild("View/HillData/Background"), "card");
    ExpectInside(screen->FindChild("View/MoreInfo"), "records");
}

// Runs each of the four tests once for every look, which gives four pictures per look.
INSTANTIATE_TEST_SUITE_P(Looks, ScreensRender, AllScreenLooks(), ScreenLookName);

}  // namespace
