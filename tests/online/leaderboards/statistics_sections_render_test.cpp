// The leaderboards and the records of the statistics scene drawn by the real renderer, in portrait
// and landscape and in both themes, filled with a page and a top-ten reply as the server sends
// them; the pictures go to "statistics-sections/" in the working directory (the build's tests/
// folder under ctest). The sections keep inside the safe margin.
#include "engine/core/scene_manager.h"
#include "engine/render/gl_renderer.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "online/leaderboards/leaderboard_controller.h"
#include "online/leaderboards/records_top_manager.h"
#include "online/leaderboards/statistics_sections.h"
#include "profile/statistics/statistics_screen.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "tests/support/venue_test_game.h"
#include "ui/pickers/leaderboard_section_picker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Ten rows, each ended by a line feed, with tab-separated fields: name, a whole number, score and
// UID. The scores fall from 3412.75 to 1800.00, and the third row's long name puts the width of
// the name column to the test.
constexpr const char* Page =
    "KAMIL NOWAK\t12\t3412.75\tUID1\n"
    "ANNA\t11\t3390.50\tUID2\n"
    "A PLAYER WITH A VERY LONG NAME INDEED\t12\t3301.00\tUID3\n"
    "JONAS\t9\t2988.25\tUID4\n"
    "MARI\t10\t2950.00\tUID5\n"
    "PETER\t8\t2611.10\tUID6\n"
    "LUKAS\t7\t2400.00\tUID7\n"
    "NOOR\t6\t2222.20\tUID8\n"
    "EVA\t5\t1999.99\tUID9\n"
    "TOMAS\t4\t1800.00\tUID10\n";

// The first line names the hill by CID and HID with a date, and ten rows follow. Each row puts its
// line feed in front of itself, so the reply ends without one. For i = 9 the row reads IDA, 124.5,
// 133.0, UID9, 2026-12-19 12:00:00, WIND +0.9.
std::string TopTen() {
    const HillPick pick = GameMetaData::GetHillPick(0);
    std::string record = std::to_string(pick.CID) + "\t" + std::to_string(pick.HID) + "\t2026-12-28";
    const char* names[] = {"KAMIL NOWAK", "ANNA", "JONAS", "MARI", "PETER", "LUKAS", "NOOR", "EVA", "TOMAS", "IDA"};
    for (int i = 0; i < 10; ++i)
        record += "\n" + std::string(names[i]) + "\t" + std::to_string(142 - 2 * i) + ".5\t" +
                  std::to_string(160 - 3 * i) + ".0\tUID" + std::to_string(i) + "\t2026-12-" + std::to_string(10 + i) +
                  " 12:00:00\tWIND +0." + std::to_string(i);
    return record;
}

class StatisticsSectionsRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    // The base fixture goes first because the engine it provides is used here. The theme is stored
    // before any scene is built.
    void SetUp() override {
        EngineStoreTest::SetUp();
        look = GetParam();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, look, "statistics");
        folder = std::filesystem::current_path() / "statistics-sections";
        std::filesystem::create_directories(folder);
        // The builder is merely registered here and runs when the test loads the scene, by which
        // time the venues and the player's standing are stored.
        SceneManager::Register(ScenesNumeration::StatsScene, "StatsScene", [](Scene&) {
            StatisticsScreen::Build(true);
            StatisticsSections::Build();
        });
    }
    // A failed ASSERT in here leaves this function but not the test, so the later checks still
    // run. The look's suffix is part of the file name.
    void Shoot(const std::string& name) {
        // Long enough for the tabs' colours to settle.
        engine->RunFrames(30);
        ASSERT_TRUE(renderer->Screenshot(folder / (name + look.FileSuffix()))) << name;
    }

    ScreenLook look;
    GlRenderer* renderer = nullptr;
    std::filesystem::path folder;
};

TEST_P(StatisticsSectionsRender, TheLeaderboardsAndTheRecordsShowTheServersRows) {
    // Shoot dereferences the renderer, so a null one must end the test here.
    ASSERT_TRUE(renderer);
    // Every venue of the catalogue is put in the store before the scene loads.
    for (const Hill_IDS& venue : GameMetaData::hill_cids()) StoreVenue(*ReadBuiltInVenue(venue.CID));
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK, 15);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_ALL_PLAYERS, 2000);
    SceneManager::LoadScene(ScenesNumeration::StatsScene);
    engine->RunFrames(2);
    // The page is handed straight to the controller, so the picture depends on no server. The two
    // frames before it let the loaded scene start up.
    GameObject::FindObjectOfType<LeaderboardController>()->UpdateTable(Page, 0, 0);
    Shoot("leaderboards");
    const std::string holders = "CanvasStats/Body/Sections/";
    for (const char* part : {"LeaderboardHolder/Selector", "LeaderboardHolder/Leaderboard", "LeaderboardHolder/Own"})
        ExpectInsideSafeMargin(GameObject::Find(holders + part), look.size, part);

    // The records section is opened before its viewer is filled and photographed.
    GameObject::FindObjectOfType<LeaderboardSectionPicker>()->OpenSection(
        LeaderboardSectionPicker::LeaderboardSections::RECORDS);
    auto* viewer = GameObject::FindObjectOfType<RecordsTopManager>(true);
    viewer->DataDownloaded(TopTen());
    const HillPick first = GameMetaData::GetHillPick(0);
    // These ids must be those in the first line of TopTen, which takes the same pick 0; otherwise
    // the viewer would be asked for a hill the reply does not hold.
    viewer->ShowDataOf(first.CID, first.HID);
    Shoot("records");
    for (const char* part : {"RecordsHolder/Viewer", "RecordsHolder/Date", "RecordsHolder/ListCard"})
        ExpectInsideSafeMargin(GameObject::Find(holders + part), look.size, part);
}

// The test runs once for each look, which SetUp reads with GetParam.
INSTANTIATE_TEST_SUITE_P(Looks, StatisticsSectionsRender, AllScreenLooks(), ScreenLookName);

}  // namespace
