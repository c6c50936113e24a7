// The online hills browser drawn by the real renderer on SDL's offscreen driver with a page of five
// catalogue rows fetched from the local test server, in portrait and landscape and in both themes;
// each picture is written as a PNG under "online-hills/" in the working directory (the build's
// tests/ folder under ctest).
#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/hills/online_hills_manager.h"
#include "online/hills/online_hills_panel.h"
#include "online/sync/synchronization.h"
#include "tests/engine/net/pump_frames.h"
#include "tests/support/local_server.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/grid/creator_all_view_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Seeds five hills on a local server, opens the browser scene in one look, fetches the page over
// HTTP and draws it to a PNG. The look has to be in force before the scene is built, and the rows
// have to be filled before the picture is taken, so the order of the steps in the test matters.
// The checks cover the first row's texts and the place of the controls and outer rows on the
// screen.
class OnlineHillsBrowserRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // Points the requests at this run's server. Offline play is switched off next, because it
        // would send no request at all.
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        GlobalVariables::SetOffline(false);
        GlobalVariables::SetUIDR("viewer");
        // The creator's name serves as the uid too, and none of them is "viewer", so the list
        // holds only other players' hills.
        struct Seeded {
            const char* name;
            const char* creator;
            int64_t hs, downloads;
        };
        // Seeded oldest first: the "NEW" list shows the last one first.
        for (const Seeded& hill : {Seeded{"GRAND CANYON", "BEA", 225, 1204}, Seeded{"LITTLE HILL", "TOM", 45, 0},
                                   Seeded{"MIDNIGHT SUN", "KAISA", 142, 40}, Seeded{"FJORD BOWL", "OLE", 98, 3},
                                   Seeded{"ALPINE PARK", "ANNA", 134, 12}})
            local.server.SeedHill({.name = hill.name,
                                   .creatorUid = hill.creator,
                                   .creatorName = hill.creator,
                                   .hs = hill.hs,
                                   .xml = "<HillComplexData/>",
                                   .downloads = hill.downloads});
        // Filter 1 is "NEW". It is stored before the scene opens because the browser takes its
        // starting filter from the store.
        store->SetInt(OnlineHillsManager::FilterKey, 1);
    }

    LocalServerRun local;
};

TEST_P(OnlineHillsBrowserRender, ShowsAPageOfRowsInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "online hills");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    Synchronization* synchronization = MakeServerCom();
    // The builder runs only when the scene is loaded, so it captures the orientation by value.
    SceneManager::Register(ScenesNumeration::CreatorAllView, "CreatorAllView", [landscape = !look.Portrait()](Scene&) {
        GameObject* canvas = CreatorAllViewScreen::Build();
        OnlineHillsPanel::Build(*canvas->FindChild(OnlineHillsPanel::PagePath), landscape);
    });
    SceneManager::LoadScene(ScenesNumeration::CreatorAllView);
    // Gives the new scene time to start before the browser is looked up.
    engine->RunFrames(2);
    OnlineHillsManager* browser = OnlineHillsManager::Find();
    ASSERT_TRUE(browser);
    synchronization->GetOnlineHillsFunction();
    UiNode panel(&browser->GetGameObject());
    // Finds a label by row number: row(5, "Name") reads "OnlineHills/NrHill (5)/Name".
    const auto row = [&](int number, const char* child) {
        return panel.Find(std::string("OnlineHills/") + OnlineHillsManager::RowName(number) + "/" + child).Get<Text>();
    };
    // The reply comes some frames after the request. Five hills are seeded, so a name in the fifth
    // row means the whole page has arrived.
    ASSERT_TRUE(PumpFramesUntil(*engine, [&] { return !row(5, "Name")->GetText().empty(); }));
    // A few more frames let the filled texts reach the picture.
    engine->RunFrames(3);
    // ALPINE PARK was seeded last, so it heads the list, with its creator and its 12 downloads.
    EXPECT_EQ(row(1, "Name")->GetText(), "ALPINE PARK");
    EXPECT_EQ(row(1, "Creator/Name")->GetText(), "by ANNA");
    EXPECT_EQ(row(1, "Downloads")->GetText(), "x12");

    const std::filesystem::path folder = std::filesystem::current_path() / "online-hills";
    // Does nothing when an earlier look has already made the folder.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("browser" + look.FileSuffix())));
    // Rows 1 and 5 stand for the ones between them: if both ends of the list are inside the
    // margin, a page too tall for the screen shows up here.
    for (const char* part : {"Controls/Title 1 Card", "Controls/Title 2 Card", "Controls/FilterHS Card",
                             "Controls/Filter", "OnlineHills/Card (1)", "OnlineHills/Card (5)",
                             "OnlineHills/NrHill (5)/Name", "OnlineHills/NrHill (5)/DownloadHill"})
        ExpectInsideSafeMargin(panel.Find(part).Object(), look.size, part);
}

INSTANTIATE_TEST_SUITE_P(Looks, OnlineHillsBrowserRender, AllScreenLooks(), ScreenLookName);

}  // namespace
