// The home menu drawn by the real renderer on SDL's offscreen driver, in portrait and landscape
// and in both themes, on each of its three sections; each picture is written as a PNG under
// "ui-home/" in the working directory (the build's tests/ folder under ctest).
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/home/home_menu.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class HomeMenuRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(HomeMenuRender, DrawsEachSectionInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlobalVariables::SetOffline(true);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "home");
    ASSERT_TRUE(renderer);
    UiNode menu(HomeMenu::Build());
    engine->RunFrames(3);

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-home";
    std::filesystem::create_directories(folder);
    const std::string suffix = look.FileSuffix();
    auto* bar = menu.Find(HomeMenu::TabBarPath).Get<SectionPickerManager>();
    const char* sections[] = {"play", "online", "more"};
    for (int tab = 0; tab < 3; ++tab) {
        bar->OpenSection(tab, true);
        // Past the tabs' colour fade.
        engine->RunFrames(10);
        ASSERT_TRUE(renderer->Screenshot(folder / (std::string("home_") + sections[tab] + suffix))) << sections[tab];
    }
    ExpectInsideSafeMargin(menu.Find("Menu/Header").Object(), look.size, "header");
    ExpectInsideSafeMargin(menu.Find(HomeMenu::TabBarPath).Object(), look.size, "tab bar");
    ExpectInsideSafeMargin(menu.Find(HomeMenu::MorePath).Find(HomeMenu::MoreButtons[7]).Object(), look.size,
                           "last button");
    bar->OpenSection(0, true);
    engine->RunFrames(2);
    // The centred card of the pager is whole on the screen.
    ExpectInsideSafeMargin(menu.Find(HomeMenu::PlayPagerPath).Find("Viewport/Content/Training").Object(), look.size,
                           "card");
}

INSTANTIATE_TEST_SUITE_P(Looks, HomeMenuRender, AllScreenLooks(), ScreenLookName);

}  // namespace
