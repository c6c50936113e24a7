// The statistics scene's leaderboards and records sections: the selector's stepping and titles,
// the table filled from a page reply with the player's own rank line, the records viewer stepping
// through the built-in hills, the rows that open their user's info, the swipes and the sections
// offline.
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_image.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "online/leaderboards/leaderboard_controller.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/populate_grid_records.h"
#include "online/leaderboards/records_top_manager.h"
#include "online/leaderboards/statistics_sections.h"
#include "profile/statistics/statistics_screen.h"
#include "tests/ui/ui_fixture.h"
#include "ui/navigation/gestures_detector.h"
#include "ui/pickers/leaderboard_section_picker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sections = LeaderboardSectionPicker::LeaderboardSections;

// Works out the expected name from the same built-in hill data, so the tests hold no hill names of
// their own.
std::string HillName(int index, bool withNewLine) {
    const HillPick pick = GameMetaData::GetHillPick(index);
    return HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, false)
        .GetHillName(withNewLine);
}

// One hill's record text of the top-ten reply: its header, then the entries as given.
std::string Record(int index, const std::string& date, const std::vector<std::string>& entries) {
    // The header is CID, HID and date separated by tabs, and each entry follows on its own line.
    // Records of several hills are joined with a NUL by the caller.
    const HillPick pick = GameMetaData::GetHillPick(index);
    std::string text = std::to_string(pick.CID) + "\t" + std::to_string(pick.HID) + "\t" + date;
    for (const std::string& entry : entries) text += "\n" + entry;
    return text;
}

// Loads the statistics scene with its user info service replaced by a recorder. The flags online
// and withUpload are read while the scene is being built, so a test must set them before Open.
class StatisticsSectionsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register(ScenesNumeration::StatsScene, "StatsScene", [this](Scene&) {
            StatisticsScreen::Build(online);
            if (online) StatisticsSections::Build();
            if (withUpload)
                UiNode(GameObject::Create("Extra"))
                    .Button("ButtonUpload", "")
                    .Image("ButtonUploadImage", glm::vec4(0.2f, 0.4f, 0.6f, 1));
        });
        // Collects the requested user ids instead of opening a window, which lets the tests
        // compare exactly which rows led to a request.
        ServiceHooks::Current().getUserInfo = [this](const std::string& uid) { opened.push_back(uid); };
    }
    // Stored values and player properties that the sections read at start have to be set before
    // this call. The frames let the new scene's components start before a test looks them up.
    void Open() {
        SceneManager::LoadScene(ScenesNumeration::StatsScene);
        engine->RunFrames(2);
    }
    static UiNode Canvas() { return UiNode(GameObject::Find(StatisticsScreen::CanvasName)); }
    static UiNode Leaders() { return UiNode(GameObject::Find(StatisticsScreen::LeaderboardHolderPath)); }
    static UiNode Records() { return UiNode(GameObject::Find(StatisticsScreen::RecordsHolderPath)); }
    // A missing node gives "<missing>" instead of a null dereference, so a wrong path shows up as
    // a readable mismatch.
    static std::string TextOf(UiNode node) { return node.Valid() ? node.Get<Text>()->GetText() : "<missing>"; }
    // Rows count from 1: row 1 is the node "Nr1".
    static std::string Cell(int row, const char* column) {
        return TextOf(Leaders().Find("Leaderboard/Nr" + std::to_string(row) + "/" + column));
    }
    static std::string Own(const char* label) {
        // The second argument lets the search reach inactive objects as well. The refresh button,
        // checked while it is hidden, is found the same way.
        return TextOf(UiNode(GameObject::Find("PlayerData", true)).Find(label));
    }
    // This accessor and the next two dereference the search result, so they suit online scenes.
    // Offline there is no LeaderboardManager to find.
    static LeaderboardManager& Selector() { return *GameObject::FindObjectOfType<LeaderboardManager>(); }
    static LeaderboardController& Table() { return *GameObject::FindObjectOfType<LeaderboardController>(); }
    static RecordsTopManager& Viewer() { return *GameObject::FindObjectOfType<RecordsTopManager>(); }
    static void Click(UiNode button) { button.Get<Button>()->onClick.Invoke(); }
    // The record rows standing in the list, each as its five labels.
    static std::vector<std::vector<std::string>> RecordRows() {
        std::vector<std::vector<std::string>> rows;
        for (Transform* row : Records().Find("ListCard/List").Object()->transform.Children()) {
            // Destroying an object is deferred, so rows of the previous hill can still be children
            // here. Counting them would mix two hills' entries.
            if (row->Owner().IsDestroyRequested()) continue;
            std::vector<std::string> labels;
            for (Transform* label : row->Children()) labels.push_back(label->Owner().GetComponent<Text>()->GetText());
            rows.push_back(labels);
        }
        return rows;
    }

    bool online = true;
    bool withUpload = false;
    std::vector<std::string> opened;
};

TEST_F(StatisticsSectionsTest, TheTitlesNameTheFourTypesAndNothingElse) {
    // Types 0 to 3 have titles. Values on either side, 4 and -1, give "XD".
    const std::pair<int, const char*> titles[] = {{0, "RECORDS"}, {1, "RATING"}, {2, "COINS"},
                                                  {3, "JUMPS"},   {4, "XD"},     {-1, "XD"}};
    for (const auto& [type, title] : titles) EXPECT_EQ(LeaderboardManager::GetTitle(type), title) << type;
}

TEST_F(StatisticsSectionsTest, TheSelectorStepsTheTypeRoundAndThePageWithinItsRange) {
    // The selector takes its starting type from this stored key, so it is written before the scene
    // opens.
    Store::Current().SetInt("LOAD_LEADERBOARDS_TYPE", 3);
    Open();
    LeaderboardManager& selector = Selector();
    EXPECT_EQ(selector.GetLeaderboardType(), 3);
    EXPECT_EQ(TextOf(Leaders().Find("Selector/Subtitle")), "JUMPS");
    // Moves from page 0 to page 1, the page on which the steps below begin.
    Click(Leaders().Find("Selector/Title/LeaderboardValue+"));
    struct Step {
        const char* button;
        int page, type;
        const char* subtitle;
    };
    // The type wraps round, 3 up to 0 and 0 down to 3, without touching the page. The page does
    // not wrap: the second step down from page 1 stays at 0.
    const Step steps[] = {
        {"Subtitle/LeaderboardType+", 1, 0, "RECORDS"},  // JUMPS upward: RECORDS, on the same page
        {"Subtitle/LeaderboardType-", 1, 3, "JUMPS"},    // and back down
        {"Subtitle/LeaderboardType-", 1, 2, "COINS"},   {"Title/LeaderboardValue-", 0, 2, "COINS"},
        {"Title/LeaderboardValue-", 0, 2, "COINS"},  // no page before the first
    };
    for (const Step& step : steps) {
        Click(Leaders().Find(std::string("Selector/") + step.button));
        EXPECT_EQ(selector.GetLeaderboardPage(), step.page) << step.button;
        EXPECT_EQ(selector.GetLeaderboardType(), step.type) << step.button;
        EXPECT_EQ(TextOf(Leaders().Find("Selector/Subtitle")), step.subtitle) << step.button;
    }
    // 120 steps up from page 0 would pass the end, so the page stops at 99, the last of 100.
    for (int i = 0; i < 120; ++i) selector.SwitchLeaderboard(true);
    EXPECT_EQ(selector.GetLeaderboardPage(), 99);
}

TEST_F(StatisticsSectionsTest, APageReplyFillsTheRowsAndTheOwnRankLine) {
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK, 2);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_ALL_PLAYERS, 2000);
    const HillPick first = GameMetaData::GetHillPick(0);
    // The own score line for the records type comes from this local hill record and not from the
    // reply. The level line below likewise comes from the stored SKIS level, 2.
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, first.CID, first.HID, 98.5f, 0, 0);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    Open();
    const std::string own = "ME";
    // The player's own row among the others, a line short of its fields and one whose score is
    // no number, both passed over, and an empty line.
    Table().UpdateTable(
        "ALICE\t7\t130.25\tUIDA\textra\nBROKEN\t1\nBAD\t1\tmuch\tUIDX\n\n" + own + "\t2\t98.5\tOWNUID\n", 3, 0);
    // Numbers follow the page, ten rows each: on page 3 the first row is 3 * 10 + 1 = 31 and the
    // tenth is 40, even though the reply fills two rows.
    EXPECT_EQ(Cell(1, "Number"), "31.");
    EXPECT_EQ(Cell(10, "Number"), "40.");
    EXPECT_EQ(Cell(1, LeaderboardController::NamePath), "ALICE");
    EXPECT_EQ(Cell(1, "Level"), "7");
    EXPECT_EQ(Cell(1, "Score"), "130.25");
    EXPECT_EQ(Cell(1, "UID"), "UIDA");
    // The own line is the fifth in the reply yet lands in row 2, because lines passed over take no
    // row. Its score "98.5" is shown with two decimals.
    EXPECT_EQ(Cell(2, LeaderboardController::NamePath), own);
    EXPECT_EQ(Cell(2, "Score"), "98.50");
    EXPECT_EQ(Cell(3, LeaderboardController::NamePath), "");
    EXPECT_EQ(TextOf(Leaders().Find("Leaderboard/RECORD")), "RECORDS");
    EXPECT_EQ(TextOf(UiNode(GameObject::Find("YourPlace"))), "GLOBAL RANK: 2 OUT OF 2000");
    EXPECT_EQ(Own("YourScore"), "98.50");
    EXPECT_EQ(Own("YourLevel"), "2");
    EXPECT_FALSE(GameObject::Find("RefreshButton", true)->ActiveSelf()) << "a filled table needs no refresh";
}

TEST_F(StatisticsSectionsTest, EachTypeShowsItsScoresItsRankAndTheOwnValue) {
    // A rank of 0 means none is known and is shown as X, while the 300 players still appear. The
    // coins and jumps types have neither value set, so both places read X.
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RANK, 0);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::ALL_PLAYERS, 300);
    PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, 1450);
    Store::Current().SetInt("PlayerCoinsAccumulated", 7200);
    Open();
    struct Case {
        int type;
        const char *title, *score, *rank, *own;
    };
    const Case cases[] = {
        {1, "RATING", "15", "GLOBAL RANK: X OUT OF 300", "1450"},
        {2, "COINS", "15", "GLOBAL RANK: X OUT OF X", "7200"},
        {3, "JUMPS", "15", "GLOBAL RANK: X OUT OF X", "0"},
    };
    for (const Case& c : cases) {
        // The same table is refilled for each type, so every label must be rewritten and nothing
        // may remain from the case before. Scores of these types stay whole: "15" gains no
        // decimals, unlike a record.
        Table().UpdateTable("BOB\t3\t15\tUIDB", 0, c.type);
        EXPECT_EQ(TextOf(Leaders().Find("Leaderboard/RECORD")), c.title) << c.type;
        EXPECT_EQ(Cell(1, "Score"), c.score) << c.type;
        EXPECT_EQ(TextOf(UiNode(GameObject::Find("YourPlace"))), c.rank) << c.type;
        EXPECT_EQ(Own("YourScore"), c.own) << c.type;
    }
}

TEST_F(StatisticsSectionsTest, APageOfMoreThanTenLinesShowsItsFirstTenAndAnEmptyOneClearsTheRows) {
    Open();
    std::string page;
    // Twelve lines for ten rows: P11 and P12 have no row to go to and must be dropped without
    // harm.
    for (int i = 1; i <= 12; ++i) page += "P" + std::to_string(i) + "\t1\t" + std::to_string(i) + "\tU\n";
    Table().UpdateTable(page, 0, 0);
    EXPECT_EQ(Cell(10, LeaderboardController::NamePath), "P10");
    Table().UpdateTable("", 1, 0);
    EXPECT_EQ(Cell(1, LeaderboardController::NamePath), "");
    // The place numbers depend on the page alone, so an empty page 1 still counts from 11 while
    // its names are blank.
    EXPECT_EQ(Cell(1, "Number"), "11.");
}

TEST_F(StatisticsSectionsTest, ANameScrollsByItsWidth) {
    // Pairs on both sides of each limit: 465 stays and 466 scrolls, 521 takes the second state and
    // 601 the third. The limits 520 and 600 themselves give StayName.
    const std::pair<float, const char*> widths[] = {{300, "StayName"},    {465, "StayName"},    {466, "ScrollName1"},
                                                    {520, "StayName"},    {521, "ScrollName2"}, {600, "StayName"},
                                                    {601, "ScrollName3"}, {2000, "ScrollName3"}};
    for (const auto& [width, state] : widths) EXPECT_STREQ(LeaderboardController::NameState(width), state) << width;
    Open();
    // Forty wide letters measure more than 600, so the row's animator must reach the widest state
    // through the real text width.
    Table().UpdateTable(std::string(40, 'W') + "\t1\t1\tU", 0, 0);
    const UiNode name = Leaders().Find(std::string("Leaderboard/Nr1/") + LeaderboardController::NamePath);
    EXPECT_EQ(name.Get<UiAnimator>()->GetCurrentStateName(), "ScrollName3");
}

TEST_F(StatisticsSectionsTest, TheUploadButtonTakesItsListenerOnceHoweverOftenTheTableFills) {
    // The screen shows no upload button (scores go up from the home screen); a scene that has one
    // gets its do-nothing listener once.
    withUpload = true;
    // The flag is set before the scene loads, since the button is created by the scene's builder.
    Open();
    for (int i = 0; i < 5; ++i) Table().UpdateTable("ANN\t1\t2\tU", 0, 0);
    // Five fills leave one listener. Adding one on each fill would make the count 5.
    EXPECT_EQ(GameObject::Find("ButtonUpload")->GetComponent<Button>()->onClick.ListenerCount(), 1u);
    Table().SetButtonActive();
    // Only the alpha goes from 1 to 0. The red, green and blue of the image are kept.
    EXPECT_EQ(GameObject::Find("Extra/ButtonUpload/ButtonUploadImage")->GetComponent<UiImage>()->Color(),
              glm::vec4(0.2f, 0.4f, 0.6f, 0));
}

TEST_F(StatisticsSectionsTest, ALeaderboardRowOpensItsUsersInfoAndAnEmptyRowNothing) {
    Open();
    Table().UpdateTable("ANN\t1\t2\tUIDANN", 0, 0);
    Click(Leaders().Find("Leaderboard/Nr1"));
    // Row 2 has no user id after a one-line page, so its click must add nothing to the recorded
    // list.
    Click(Leaders().Find("Leaderboard/Nr2"));
    EXPECT_EQ(opened, std::vector<std::string>{"UIDANN"});
}

TEST_F(StatisticsSectionsTest, TheRecordsShowAHillsEntriesNumberedByTheirLinesAndTheirRowsOpenUserInfo) {
    ASSERT_GT(GameMetaData::GetHillsCount(), 2);
    Open();
    EXPECT_EQ(TextOf(Records().Find("Date")), "NOT AVAILABLE YET");
    EXPECT_EQ(TextOf(Records().Find("Viewer")), HillName(0, false));
    RecordsTopManager& viewer = Viewer();
    // Three records: one for hill 0 and two for hill 1. SHORT has five of the six fields and is
    // passed over, while BOB ends in a tab, so his sixth field is present but empty and the entry
    // counts.
    const std::string reply = Record(0, "2026-12-28",
                                     {"ANN\t131.5\t140.2\tUIDANN\t2026-12-20 10:11:12\tSNOW", "SHORT\t1\t2\tU\t2026",
                                      "BOB\t120\t118.0\tUIDBOB\t2026-12-21 09:00:00\t"}) +
                              '\0' + Record(1, "2026-12-27", {"CAT\t99\t90\tUIDCAT\t2026-12-22 08:00:00\tWIND"}) +
                              '\0' + Record(1, "2000-01-01", {"LATE\t1\t1\tUIDL\t2000-01-01 00:00:00\tX"});
    viewer.DataDownloaded(reply);
    const HillPick first = GameMetaData::GetHillPick(0);
    // Storing a reply and showing it are separate steps: the records arrive with DataDownloaded,
    // and this call rebuilds the list for the chosen hill.
    viewer.ShowDataOf(first.CID, first.HID);
    engine->RunFrame();
    const auto rows = RecordRows();
    ASSERT_EQ(rows.size(), 2u);
    // The last label joins two fields: the day without its time of 10:11:12, then the sixth field
    // on a new line.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1. ANN", "131.5", "140.2", "UIDANN", "2026-12-20\nSNOW"}));
    EXPECT_EQ(rows[1][0], "3. BOB") << "the short line keeps its number";
    EXPECT_EQ(TextOf(Records().Find("Date")), "LAST UPDATE: 2026-12-28");
    // Takes the first child directly, without RecordRows' filter, so it relies on the frame run
    // above to have removed any rows waiting to be destroyed.
    Transform* firstRow = Records().Find("ListCard/List").Object()->transform.Children()[0];
    EXPECT_EQ(firstRow->Children()[4]->Owner().GetComponent<Text>()->fontSize, 32);
    firstRow->Owner().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"UIDANN"});

    viewer.SwitchHill(true);
    engine->RunFrame();
    EXPECT_EQ(viewer.hpI, 1);
    EXPECT_EQ(RecordRows().at(0)[0], "1. CAT") << "a hill's second record in one reply is passed over";
    EXPECT_EQ(TextOf(Records().Find("Viewer")), HillName(1, false));
    // A reply too short to be one leaves the records as they are.
    viewer.DataDownloaded("1\t2");
    // Two hills are held, not three records, because the repeated record of hill 1 was not added.
    // "1\t2" lacks the date of a full header.
    EXPECT_EQ(viewer.currentData.size(), 2u);
}

TEST_F(StatisticsSectionsTest, TheViewerStepsThroughTheBuiltInHillsAndStopsAtBothEnds) {
    Open();
    RecordsTopManager& viewer = Viewer();
    const int last = GameMetaData::GetHillsCount() - 1;
    viewer.SwitchHill(false);
    EXPECT_EQ(viewer.hpI, 0);
    Click(Records().Find("Viewer/Value+"));
    EXPECT_EQ(viewer.hpI, 1);
    // More steps than there are hills, so the viewer must stop at the last one instead of wrapping
    // as the leaderboard type does.
    for (int i = 0; i < last + 5; ++i) viewer.SwitchHill(true);
    EXPECT_EQ(viewer.hpI, last);
    EXPECT_EQ(TextOf(Records().Find("Viewer")), HillName(last, false));
    // No reply has been received in this test, so even a valid hill has no date and no rows.
    EXPECT_EQ(TextOf(Records().Find("Date")), "NOT AVAILABLE YET");
    EXPECT_TRUE(RecordRows().empty());
    Click(Records().Find("Viewer/Value-"));
    EXPECT_EQ(viewer.hpI, last - 1);
}

TEST_F(StatisticsSectionsTest, SwipesTurnTheLeaderboardsPagesAndTheRecordsHills) {
    Open();
    // Both sections share this one swipe field. The open section decides whether a swipe turns the
    // leaderboard page or the records' hill.
    auto& swipes = *Canvas().Find(std::string("Body/") + StatisticsScreen::SwipeFieldName).Get<GesturesDetector>();
    auto& picker = *GameObject::FindObjectOfType<LeaderboardSectionPicker>();
    EXPECT_EQ(picker.GetSectionOpened(), Sections::LEADERS);
    swipes.onSwipe(true);
    swipes.onSwipe(true);
    swipes.onSwipe(false);
    // Two swipes forward and one back from page 0 end on page 1.
    EXPECT_EQ(Selector().GetLeaderboardPage(), 1);
    picker.OpenSection(Sections::RECORDS);
    swipes.onSwipe(true);
    EXPECT_EQ(Viewer().hpI, 1);
    // The page is still 1 after the swipe in the records section, so the closed section did not
    // react.
    EXPECT_EQ(Selector().GetLeaderboardPage(), 1);
}

TEST_F(StatisticsSectionsTest, OfflineTheServersSectionsSayTheGamePlaysWithoutOneAndTheOwnStatisticsOpen) {
    // Makes the scene builder skip StatisticsSections::Build. The holders come from
    // StatisticsScreen::Build and still exist, which is why their offline titles can be read.
    online = false;
    Open();
    for (UiNode holder : {Leaders(), Records()}) EXPECT_EQ(TextOf(holder.Find("Offline/Title")), "<b>OFFLINE MODE</b>");
    EXPECT_EQ(GameObject::FindObjectOfType<LeaderboardManager>(), nullptr);
    // Online the picker starts on LEADERS; offline it starts on the player's own statistics, which
    // need no server.
    EXPECT_EQ(GameObject::FindObjectOfType<LeaderboardSectionPicker>()->GetSectionOpened(), Sections::MY);
}

}  // namespace
