// The hill-list screen of a season or a custom tournament drawn by the real renderer on SDL's
// offscreen driver, in portrait and landscape and in both themes, written as PNGs under "ui-grid/":
// every built-in hill in the grid of all hills, the chosen list in the other grid, and the three
// list buttons, whose presses show the changed list at once.
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/season_config_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The hill items of a grid (not the title, not the fillers).
int HillsIn(UiNode grid) {
    int hills = 0;
    for (Transform* child : grid.Object()->transform.Children()) {
        const HillPickerData* data = child->Owner().GetComponent<HillPickerData>();
        if (data && data->data.pick && !child->Owner().IsDestroyRequested()) ++hills;
    }
    return hills;
}

class SeasonConfigRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(SeasonConfigRender, ShowsAllHillsThePickedOnesAndTheListButtonsAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    for (const Hill_IDS& venue : GameMetaData::hill_cids()) StoreVenue(*ReadBuiltInVenue(venue.CID));
    GameDataManager& lists = GameDataManager::Instance();
    lists.tcHillList = lists.LoadList(true);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "season");
    ASSERT_TRUE(renderer);
    UiNode screen(SeasonConfigScreen::Build());
    engine->RunFrames(3);
    UiNode all = screen.Find(SeasonConfigScreen::AllGridPath);
    const auto chosen = [&] { return HillsIn(screen.Find(SeasonConfigScreen::ChosenGridPath)); };
    EXPECT_EQ(HillsIn(all), GameMetaData::GetHillsCount());
    EXPECT_EQ(chosen(), 0);

    // Two hills picked by their items, the second twice.
    for (int item : {0, 1, 1}) {
        all.Object()->transform.Children()[static_cast<size_t>(item)]->Owner().GetComponent<Button>()->onClick.Invoke();
        engine->RunFrames(2);
    }
    EXPECT_EQ(chosen(), 3);
    const std::filesystem::path folder = std::filesystem::current_path() / "ui-grid";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("season_config" + look.FileSuffix())));

    const auto press = [&](const char* name) {
        screen.Find(std::string(SeasonConfigScreen::ButtonsPath) + "/" + name).Get<Button>()->onClick.Invoke();
        engine->RunFrames(2);
    };
    press("TCAddAll");
    EXPECT_EQ(chosen(), 3 + GameMetaData::GetHillsCount());
    press("TCShuffle");
    EXPECT_EQ(chosen(), 3 + GameMetaData::GetHillsCount());
    press("TCDelAll");
    EXPECT_EQ(chosen(), 0);
    EXPECT_TRUE(lists.tcHillList.empty());

    for (const char* name : {"TCDelAll", "TCShuffle", "TCAddAll"})
        ExpectInsideSafeMargin(screen.Find(std::string(SeasonConfigScreen::ButtonsPath) + "/" + name).Object(),
                               look.size, name);
    ExpectInsideSafeMargin(screen.Find(SeasonConfigScreen::BackPath).Object(), look.size, "back");
}

INSTANTIATE_TEST_SUITE_P(Looks, SeasonConfigRender, AllScreenLooks(), ScreenLookName);

}  // namespace
