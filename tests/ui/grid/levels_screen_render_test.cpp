// The training screen drawn by the real renderer on SDL's offscreen driver: its wind panel and the hill grid over every built-in
// venue, and the hint line over it, in portrait and landscape and in both themes; each picture is written as a PNG under
// "ui-grid/" in the working directory (the build's tests/ folder under ctest).
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"
#include "ui/tutorial/hints_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class LevelsScreenRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(LevelsScreenRender, ShowsTheWindPanelAndEveryBuiltInHillInColumnsInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    for (const Hill_IDS& venue : GameMetaData::hill_cids()) StoreVenue(*ReadBuiltInVenue(venue.CID));
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "grid");
    ASSERT_TRUE(renderer);
    UiNode screen(LevelsScreen::Build());
    engine->RunFrames(3);

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-grid";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("levels" + look.FileSuffix())));
    // The hint line over the grid, once it has grown in.
    GlobalVariables::SetSettings(SettingsType::HINTS_ON, 1);
    HintsManager::Install(*GameObject::Create("Hints")).ShowTxtMessageToUser("PRESS BACK AGAIN TO EXIT", 1, 64);
    engine->RunFrames(20);
    ASSERT_TRUE(renderer->Screenshot(folder / ("hint_line" + look.FileSuffix())));

    // Every wind control is whole on the screen, and the panel shows the stored strength.
    for (const std::string& path :
         {std::string(LevelsScreen::DirectionDownPath), std::string(LevelsScreen::DirectionUpPath),
          std::string(LevelsScreen::WindPanelPath) + "/WindValue-",
          std::string(LevelsScreen::WindPanelPath) + "/WindValue+"}) {
        const auto corners = screen.Find(path).Rect().GetWorldCorners();
        EXPECT_GE(corners[0].x, 0.0f) << path;
        EXPECT_LE(corners[2].x, static_cast<float>(look.size.x)) << path;
    }
    EXPECT_EQ(screen.Find(LevelsScreen::WindPanelPath).Get<Text>()->GetText(), "2.5 m/s");

    UiNode grid = screen.Find(LevelsScreen::GridPath);
    int hills = 0;
    float left = look.size.x, right = 0;
    for (Transform* child : grid.Object()->transform.Children()) {
        if (!child->Owner().GetComponent<HillPickerData>()->data.pick || child->Owner().Name() != "HillPickNew(Clone)")
            continue;
        ++hills;
        const auto corners = UiNode(&child->Owner()).Rect().GetWorldCorners();
        left = std::min(left, corners[0].x);
        right = std::max(right, corners[2].x);
    }
    EXPECT_EQ(hills, GameMetaData::GetHillsCount());
    EXPECT_GE(left, 0.0f);
    EXPECT_LE(right, static_cast<float>(look.size.x));
    // Two columns stand up, three lie down.
    const auto first = UiNode(&grid.Object()->transform.Children()[0]->Owner()).Rect().GetWorldCorners();
    const float cell = first[2].x - first[0].x;
    EXPECT_GT(right - left, (look.Portrait() ? 1.9f : 2.9f) * cell);
}

INSTANTIATE_TEST_SUITE_P(Looks, LevelsScreenRender, AllScreenLooks(), ScreenLookName);

}  // namespace
