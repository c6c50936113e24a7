// The creator's venue list drawn by the real renderer on SDL's offscreen driver with three of the
// player's venues made from built-in ones, on both tabs, in portrait and landscape and in both
// themes; each picture is written as a PNG under "creator-all-view/" in the working directory (the
// build's tests/ folder under ctest).
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/grid/creator_all_view_screen.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/pickers/hill_creator_all_section_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class CreatorAllViewRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(CreatorAllViewRender, ShowsBothTabsInsideTheScreenAndWritesThemAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    const auto builtIn = GameMetaData::hill_cids();
    ASSERT_GE(builtIn.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The step spreads the three picks over the list: with 40 venues it is 13, giving entries
        // 0, 13 and 26. The size check above keeps the step at 1 or more, so the picks differ, and
        // the last index, twice the step, stays inside the list.
        std::optional<HillComplexData> venue = ReadBuiltInVenue(builtIn[i * (builtIn.size() / 3)].CID);
        ASSERT_TRUE(venue);
        // The venues are stored as the player's own before the scene is loaded, so the screen
        // finds them when it is built.
        HillLoaderXml::AddComplex(*venue, DataModel::HillType::CREATOR);
    }
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "creator");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    // The scene has to be registered before LoadScene can name it. Its callback builds the screen,
    // and the canvas is looked up after a few frames have run.
    SceneManager::Register(ScenesNumeration::CreatorAllView, "CreatorAllView",
                           [](Scene&) { CreatorAllViewScreen::Build(); });
    SceneManager::LoadScene(ScenesNumeration::CreatorAllView);
    engine->RunFrames(3);
    UiNode screen(GameObject::Find(CreatorAllViewScreen::CanvasName));
    ASSERT_TRUE(screen.Valid());

    const std::filesystem::path folder = std::filesystem::current_path() / "creator-all-view";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("online_hills" + look.FileSuffix())));
    auto* picker = screen.Find(CreatorAllViewScreen::TabBarPath).Get<HillCreatorAllSectionPicker>();
    // The first picture shows the tab the screen opens on. From here the player's tab is open, and
    // the grid checks below depend on that.
    picker->OpenSection(HillCreatorAllSectionPicker::HillCreatorSections::PLAYER);
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(folder / ("my_hills" + look.FileSuffix())));

    for (const char* part : {"Body/BackButton", CreatorAllViewScreen::TabBarPath, CreatorAllViewScreen::NewVenuePath})
        ExpectInsideSafeMargin(screen.Find(part).Object(), look.size, part);
    // An entry counts when it has a hill behind it and is not scaled down to nothing, which leaves
    // out children without a hill and hidden ones. The first two counted must lie inside the
    // margin; later ones just add to the total.
    int items = 0;
    for (Transform* child : screen.Find(CreatorAllViewScreen::PlayerGridPath).Object()->transform.Children())
        if (child->Owner().GetComponent<HillPickerData>()->data.pick && child->LocalScale().x > 0) {
            ++items;
            if (items <= 2) ExpectInsideSafeMargin(&child->Owner(), look.size, "first row");
        }
    // Three venues were stored and a venue can bring more than one hill, so three is a lower
    // bound.
    EXPECT_GE(items, 3);
}

INSTANTIATE_TEST_SUITE_P(Looks, CreatorAllViewRender, AllScreenLooks(), ScreenLookName);

}  // namespace
