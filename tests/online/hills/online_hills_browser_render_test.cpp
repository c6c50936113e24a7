// The online hills browser drawn by the real renderer on SDL's offscreen driver with a page of five
// catalogue rows, in portrait and landscape and in both themes; each picture is written as a PNG
// under "online-hills/" in the working directory (the build's tests/ folder under ctest).
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/hills/online_hills_manager.h"
#include "online/hills/online_hills_panel.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/grid/creator_all_view_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class OnlineHillsBrowserRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(OnlineHillsBrowserRender, ShowsAPageOfRowsInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    store->SetInt(OnlineHillsManager::PageKey, 2);
    store->SetInt(OnlineHillsManager::FilterHSKey, 3);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "online hills");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    SceneManager::Register(ScenesNumeration::CreatorAllView, "CreatorAllView", [landscape = !look.Portrait()](Scene&) {
        GameObject* canvas = CreatorAllViewScreen::Build();
        OnlineHillsPanel::Build(*canvas->FindChild(OnlineHillsPanel::PagePath), landscape);
    });
    SceneManager::LoadScene(ScenesNumeration::CreatorAllView);
    engine->RunFrames(2);
    OnlineHillsManager* browser = OnlineHillsManager::Find();
    ASSERT_TRUE(browser);
    std::string reply;
    for (const char* row : {"ALPINE PARK\t41\t134\tANNA\t0.734\t12", "FJORD BOWL\t40\t98\tOLE\t1\t3",
                            "MIDNIGHT SUN\t37\t142\tKAISA\t0.5\t40", "LITTLE HILL\t31\t45\tTOM\t0\t0",
                            "GRAND CANYON\t29\t225\tBEA\t0.95\t1204"})
        reply += std::string(row) + '\0';
    browser->UpdateTable(reply);
    engine->RunFrames(3);

    const std::filesystem::path folder = std::filesystem::current_path() / "online-hills";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("browser" + look.FileSuffix())));
    UiNode panel(&browser->GetGameObject());
    for (const char* part :
         {"Controls/Title 1 Card", "Controls/Title 2 Card", "Controls/FilterHS Card", "Controls/Filter",
          "OnlineHills/Card (1)", "OnlineHills/Card (5)", "OnlineHills/NrHill (5)/Name"})
        ExpectInsideSafeMargin(panel.Find(part).Object(), look.size, part);
}

INSTANTIATE_TEST_SUITE_P(Looks, OnlineHillsBrowserRender, AllScreenLooks(), ScreenLookName);

}  // namespace
