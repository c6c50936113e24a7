// The player panel's number forms and change markers, the panel filled from the store, the own
// statistics grid of the built-in hills and the level-up dots.
#include "profile/statistics/player_panel_manager.h"

#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "profile/statistics/player_panel.h"
#include "profile/statistics/populate_grid_stats.h"
#include "profile/statistics/populate_grid_stats_user.h"
#include "profile/statistics/statistics_analyzer.h"
#include "tests/ui/ui_fixture.h"
#include "ui/widgets/notifications_manager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The digits are cut, not rounded: 1234567 gives 1.2M and 250000 gives 0.2M in the short form. The
// long form keeps four plain digits (9999) before it turns to K, the short form three (999). At
// 1000000000 both give INF+.
TEST(NumberForms, LongAndShortFormsTruncateIntoTheirRanges) {
    const std::pair<int, const char*> longForm[] = {{9999, "9999"},    {12345, "12.3K"},  {123456, "123K"},
                                                    {1234567, "1.2M"}, {12345678, "12M"}, {1000000000, "INF+"},
                                                    {-500, "500"},     {-12345, "12.3K"}, {0, "0"}};
    // The long form drops the sign, so -12345 reads the same as 12345; a caller that needs the
    // direction has to show it in another way.
    for (const auto& [v, shown] : longForm) EXPECT_EQ(PlayerPanelManager::IntTextFormatter(v), shown) << v;
    const std::pair<int, const char*> shortForm[] = {{999, "999"},     {1234, "1.2K"},  {12345, "12K"},
                                                     {250000, "0.2M"}, {1000000, "1M"}, {1000000000, "INF+"},
                                                     {-700, "-700"}};
    // Here the sign of a small number is kept: -700 stays "-700".
    for (const auto& [v, shown] : shortForm) EXPECT_EQ(PlayerPanelManager::IntTextFormatterXD(v), shown) << v;
    // This variant shortens like the one above but loses the sign: -1234 gives 1.2K.
    EXPECT_EQ(PlayerPanelManager::IntTextFormattersECOND(-1234), "1.2K");
}

TEST(NumberForms, AChangeIsMarkedInTheColourOfItsDirection) {
    // The same three channels return as #515459 at the start of every expected text, ahead of the
    // value.
    const glm::vec4 ink = ColorsLibrary::Channels(0x51, 0x54, 0x59, 255);
    // Rank 40 after 50: a fall of the position is a gain, shown on the same line.
    const auto rank = PlayerPanelManager::FormatValue(ink, 40, 50, false, true, false);
    // The number after the marker is the size of the change without a sign, 50 - 40 = 10.
    // Direction is told by the colour and the sprite alone.
    EXPECT_EQ(rank.field, "<color=#515459>40<voffset=11><color=#0E8C50><sprite=2 tint=1><size=32><space=3>10</size>");
    // Rating 1450 after 1500 with the bottom line: a loss, in red under the value.
    const auto rating = PlayerPanelManager::FormatValue(ink, 1450, 1500, true, false, true);
    // With a bottom line the field holds the bare value, and the marker with 1500 - 1450 = 50 goes
    // into the second text.
    EXPECT_EQ(rating.field, "<color=#515459>1450");
    EXPECT_EQ(rating.bottom, "<voffset=11><color=#C8080E><sprite=1 tint=1><size=32><space=3>50</size>");
    // Without a previous value there is no change to show.
    const auto first = PlayerPanelManager::FormatValue(ink, 1450, 0, true, false, true);
    EXPECT_EQ(first.field, "<color=#515459>1450");
    // A previous value of 0 counts as none. Otherwise a first rating would appear as a gain of
    // 1450.
    EXPECT_EQ(first.bottom, "");
}

// Shared by the tests of the panel, the two grids, the dots and the timers. Only the first two
// call Build(); the others put the component they need on an object of their own.
class PanelTest : public UiTest {
protected:
    // Builds the panel in a stretched slot, lets two frames pass so that it can fill itself, then
    // finds it by name. Values a test wants to see must be stored before this call.
    UiNode Build() {
        UiNode canvas = UiNode::Canvas("Home");
        PlayerPanel::Build(canvas.Node("Slot").Stretch(), false);
        engine->RunFrames(2);
        return UiNode(GameObject::Find(PlayerPanelManager::ObjectName));
    }
    // Returns the raw text with its markup, so a coin amount comes back with the sprite and space
    // tags in front.
    static std::string TextOf(UiNode panel, const char* path) { return panel.Find(path).Get<Text>()->GetText(); }
};

TEST_F(PanelTest, AnEmptyStoreShowsZerosAndNoCoinChange) {
    UiNode panel = Build();
    EXPECT_EQ(TextOf(panel, "Level/Indicator"), "0");
    EXPECT_EQ(TextOf(panel, "Coins/Quantity"), "<sprite=0><space=5>0");
    EXPECT_EQ(TextOf(panel, "Coins/CoinDesc"), "");
    EXPECT_EQ(TextOf(panel, "Leaderboard/LeaderboardDesc"), "0%");
}

TEST_F(PanelTest, TheCoinsTheLevelAndTheLastIncomeAreShownInTheirForms) {
    // Shown in the long form, 123456 becomes 123K.
    PlayerProperties::SetCoins(123456);
    // The flag true marks an income, shown with a plus sign and in green.
    PlayerProperties::SaveLastTransaction(350, true);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    // The indicator is the sum over the skills: skis 2 and suit 1 give 3, as the other two have no
    // stored level.
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);
    UiNode panel = Build();
    EXPECT_EQ(TextOf(panel, "Coins/Quantity"), "<sprite=0><space=5>123K");
    EXPECT_EQ(TextOf(panel, "Coins/CoinDesc"), "+350");
    EXPECT_EQ(panel.Find("Coins/CoinDesc").Get<Text>()->Color(), PlayerPanelManager::green);
    EXPECT_EQ(TextOf(panel, "Level/Indicator"), "3");
}

TEST_F(PanelTest, TheOwnGridHasARowPerBuiltInHillAnEmptyRowAndTheSummary) {
    ASSERT_GT(GameMetaData::GetHillsCount(), 0);
    const HillPick first = GameMetaData::GetHillPick(0);
    // Only the first hill gets figures, so the summary must repeat them: 7 jumps and 123.46 m.
    GlobalVariables::SetHillJumps(DataModel::HillType::BUILT_IN, first.CID, first.HID, 7);
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, first.CID, first.HID, 123.456f, 0, 0);
    UiNode grid = UiNode::Canvas("Stats").VerticalList("Grid");
    // The rows are there as soon as the component is added; no frame runs before they are counted.
    auto* stats = grid.Object()->AddComponent<PopulateGridStats>();
    const auto& rows = grid.Object()->transform.Children();
    // One row for each hill, then the empty one, then the summary.
    ASSERT_EQ(rows.size(), static_cast<size_t>(GameMetaData::GetHillsCount()) + 2);
    UiNode top(&rows[0]->Owner());
    const HillData hill = HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, first.CID, first.HID, false);
    EXPECT_EQ(top.Find("Name").Get<Text>()->GetText(), hill.GetHillNameShort());
    EXPECT_EQ(top.Find("Name").Get<Text>()->fontSize, 48);
    EXPECT_EQ(top.Find("Jumps").Get<Text>()->GetText(), "7");
    // Records are rounded to two decimals, 123.456 to 123.46, unlike the coin forms, which cut.
    EXPECT_EQ(top.Find("Record").Get<Text>()->GetText(), "123.46");
    UiNode blank(&rows[rows.size() - 2]->Owner());
    EXPECT_EQ(blank.Find("Name").Get<Text>()->GetText(), "");
    UiNode summary(&rows.back()->Owner());
    EXPECT_EQ(summary.Find("Name").Get<Text>()->GetText(), "SUMMARY: ");
    EXPECT_EQ(summary.Find("Jumps").Get<Text>()->GetText(), "7");
    EXPECT_EQ(summary.Find("Record").Get<Text>()->GetText(), "123.46 m");
    EXPECT_FLOAT_EQ(stats->overallJumps, 7);
}

TEST_F(PanelTest, AnotherUsersGridComparesTheirBestWithOwnRecordsHillByHill) {
    // Three hills are needed: one with a record on both sides, one with only the other user's, and
    // one with neither.
    ASSERT_GT(GameMetaData::GetHillsCount(), 2);
    const HillPick first = GameMetaData::GetHillPick(0), second = GameMetaData::GetHillPick(1);
    GlobalVariables::SetHillRecord(DataModel::HillType::BUILT_IN, first.CID, first.HID, 130.0f, 0, 0);
    // Builds a line as the grid reads it: venue, hill, jumps and best jump, separated by tabs.
    const auto line = [](const HillPick& hill, const char* rest) {
        return std::to_string(hill.CID) + "\t" + std::to_string(hill.HID) + "\t" + rest;
    };
    UiNode grid = UiNode::Canvas("UserStats").VerticalList("Grid");
    auto* stats = grid.Object()->AddComponent<PopulateGridStatsUser>();
    // The first line of a hill counts; a field that is no number reads 0.
    stats->Populate({line(first, "41\t128.5"), line(first, "99\t200"), line(second, "x\t96"), "broken"});
    const auto& rows = grid.Object()->transform.Children();
    ASSERT_EQ(rows.size(), static_cast<size_t>(GameMetaData::GetHillsCount()) + 2);
    const auto cell = [&rows](size_t row, const char* column) {
        return UiNode(&rows[row]->Owner()).Find(column).Get<Text>();
    };
    EXPECT_EQ(cell(0, "Jumps")->GetText(), "41");
    EXPECT_EQ(cell(0, "Record")->GetText(), "128.50");
    // Own record minus the other user's best: 130 - 128.5 = +1.50, in green.
    EXPECT_EQ(cell(0, "HillRecord")->GetText(), "+1.50");
    EXPECT_EQ(cell(0, "HillRecord")->Color(), PopulateGridStatsUser::green);
    EXPECT_EQ(cell(1, "Jumps")->GetText(), "0");
    // There is no own record on the second hill, so it counts as 0: 0 - 96 = -96.00, in red.
    EXPECT_EQ(cell(1, "HillRecord")->GetText(), "-96.00");
    EXPECT_EQ(cell(1, "HillRecord")->Color(), PopulateGridStatsUser::red);
    EXPECT_EQ(cell(2, "Record")->GetText(), "0.00");
    // A hill without a line has zeros on both sides, and a difference of zero carries a plus sign.
    EXPECT_EQ(cell(2, "HillRecord")->GetText(), "+0.00");
    const size_t summary = rows.size() - 1;
    EXPECT_EQ(cell(summary, "Name")->GetText(), "SUMMARY: ");
    EXPECT_EQ(cell(summary, "Jumps")->GetText(), "41");
    // The totals add up the rows: 128.5 + 96 = 224.50 and 1.5 - 96 = -94.50. The ignored second
    // line would have added its 200 here.
    EXPECT_EQ(cell(summary, "Record")->GetText(), "224.50 m");
    EXPECT_EQ(cell(summary, "HillRecord")->GetText(), "-94.50 m");
    EXPECT_EQ(cell(summary, "HillRecord")->Color(), PopulateGridStatsUser::red);
    EXPECT_FLOAT_EQ(stats->overallJumps, 41);
}

TEST_F(PanelTest, ADotForEachSkillTheCoinsPayForAndTheirCountOnTheProfileIcon) {
    PlayerProperties::SetCoins(1000);
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 1);       // next 1500: too dear
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);       // next 1000: exactly paid
    PlayerProperties::SetPlayerLevelPrefs(Level::EQUIPMENT, 3);  // no next level
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 0);  // next 40
    GameObject* dots = GameObject::Create("Dots");
    // The dots are looked up by object name, so bare objects with the right names are enough to
    // receive them.
    for (NotificationDot dot :
         {NotificationDot::LEVEL_SKIS, NotificationDot::LEVEL_SUIT, NotificationDot::LEVEL_EQUIPMENT,
          NotificationDot::LEVEL_STABILITY, NotificationDot::PLAYER_PROFILE_ICON})
        GameObject::Create(NotificationsManager::ObjectName(dot))->transform.SetParent(&dots->transform);
    auto* analyzer = GameObject::Create("ManagerHelper")->AddComponent<StatisticsAnalyzer>();
    // Called directly, so the test need not wait for a refresh to come round.
    analyzer->RefreshStatsCall();
    // A dot is switched through its scale; the object exists either way, and only a scale above 0
    // counts as lit.
    const auto on = [](NotificationDot dot) {
        return GameObject::Find(NotificationsManager::ObjectName(dot))->transform.LocalScale().x > 0;
    };
    EXPECT_FALSE(on(NotificationDot::LEVEL_SKIS));
    EXPECT_TRUE(on(NotificationDot::LEVEL_SUIT));
    EXPECT_FALSE(on(NotificationDot::LEVEL_EQUIPMENT));
    EXPECT_TRUE(on(NotificationDot::LEVEL_STABILITY));
    // Suit and stability can be paid for, and one such skill is enough to light the icon.
    EXPECT_TRUE(on(NotificationDot::PLAYER_PROFILE_ICON));
}

TEST_F(PanelTest, TimeInTheGameGrowsByFiveEverySecondsAndTheEasyCountdownByOneAtHome) {
    auto* analyzer = GameObject::Create("ManagerHelper")->AddComponent<StatisticsAnalyzer>();
    // Eleven seconds at 60 frames each. Time is added in steps of five, so two full steps give 10,
    // and the extra second keeps the check away from the edge of the second step.
    engine->RunFrames(60 * 11);
    EXPECT_EQ(Store::Current().GetInt(StatisticsAnalyzer::timespendpref), 10);
    // Set after the frames have run, so the drop from 3 to 2 comes from the single RunOnHome()
    // call.
    Store::Current().SetInt(StatisticsAnalyzer::EasyPromptKey, 3);
    analyzer->RunOnHome();
    EXPECT_EQ(Store::Current().GetInt(StatisticsAnalyzer::EasyPromptKey), 2);
}

}  // namespace
