// The banner list: which stored messages apply, their order, and the rotation on screen (timed
// hides, a tap, a list that a refresh emptied or shortened, the offline message).
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/store/store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "tests/ui/ui_fixture.h"
#include "ui/banners/banner_messages.h"
#include "ui/banners/banner_template.h"
#include "ui/banners/messages_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a stored record of eight fields joined by tabs. The arguments are not in stored order:
// showtime comes last here but is the fourth field, after an empty third one. Record("1", "plain")
// gives 1, plain, empty, 3, 0, 0, 999, empty. Numbers are passed as text so that cases can hold
// unreadable ones.
std::string Record(std::string enabled, std::string message, std::string priority = "0", std::string banned = "",
                   std::string buildMin = "0", std::string buildMax = "999", std::string showtime = "3") {
    return enabled + "\t" + message + "\t\t" + showtime + "\t" + priority + "\t" + buildMin + "\t" + buildMax + "\t" +
           banned;
}

std::vector<std::string> Texts(const std::vector<MessageTopHeader>& messages) {
    std::vector<std::string> texts;
    for (const MessageTopHeader& m : messages) texts.push_back(m.message);
    return texts;
}

// Covers the limits of each rule. The build range includes both ends, so 50 to 50 keeps build 50.
// Banned platforms are compared as whole numbers: "11" does not ban platform 1, while "3, 1" does
// despite the space. A record with seven fields is dropped, as is one whose maximum is no number.
TEST(BannerMessages, KeepOnlyWhatAppliesToThisBuildAndPlatform) {
    struct Case {
        std::string stored;
        bool kept;
    };
    // Platform 1 (the phone), build 50.
    const Case cases[] = {
        {Record("1", "plain"), true},
        {Record("0", "switched off"), false},
        {Record("2", "ends the rotation but stays"), true},
        {Record("1", "banned elsewhere", "0", "2,3"), true},
        {Record("1", "banned here", "0", "1"), false},
        {Record("1", "banned here among others", "0", "3, 1"), false},
        {Record("1", "no platform", "0", "-1"), true},
        {Record("1", "platform eleven", "0", "11"), true},
        {Record("1", "newer builds", "0", "", "51", "999"), false},
        {Record("1", "older builds", "0", "", "0", "49"), false},
        {Record("1", "unreadable maximum", "0", "", "0", "abc"), false},
        {Record("1", "exact build", "0", "", "50", "50"), true},
        {"1\tseven\tfields\t1\t0\t0\t9", false},
        // A line of the banner reply keeps the carriage return at its end.
        {Record("1", "banned here, stored with CR", "0", "2,1") + "\r", false},
        {Record("1", "kept, stored with CR", "0", "3") + "\r", true},
    };
    for (const Case& c : cases) {
        // Each record gets a list of its own, so the size after cleaning tells whether this one
        // was kept.
        std::vector<MessageTopHeader> list{BannerMessages::Parse(c.stored)};
        BannerMessages::CleanMessages(list, 1, 50);
        EXPECT_EQ(list.size(), c.kept ? 1u : 0u) << c.stored;
    }
}

TEST(BannerMessages, PriorityMessagesComeFirstInStoredOrderAndTheRestIsShuffled) {
    std::vector<MessageTopHeader> list;
    // The priorities are stored out of order, and "x" is no number at all; that message ends up
    // between the "3" and "2" groups.
    for (const auto& [text, priority] : std::vector<std::pair<std::string, std::string>>{
             {"p3a", "3"}, {"p1", "1"}, {"p2", "2"}, {"p0", "0"}, {"p3b", "3"}, {"odd", "x"}})
        list.push_back(BannerMessages::Parse(Record("1", text, priority)));
    // Each joined "1"/"0" message is taken out and put back at the drawn place: p1 to 1, p0 to 0.
    std::vector<int> draws{1, 0};
    size_t next = 0;
    // The random source is passed in, so fixed draws make the shuffle repeatable.
    BannerMessages::SortByImportance(list, [&](int n) {
        // The range is 2 and not 6: only the "1" and "0" messages are shuffled, the others never
        // move by chance.
        EXPECT_EQ(n, 2);
        return draws[next++];
    });
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"p3a", "p3b", "odd", "p2", "p1", "p0"}));
    std::vector<MessageTopHeader> empty;
    // An empty list must return without drawing, since a draw from no places has no valid answer.
    BannerMessages::SortByImportance(empty, [](int) -> int { throw std::logic_error("no draw"); });
}

TEST(BannerMessages, RemoveExtraTextKeepsDigitsPointsAndCommas) {
    // What remains is joined without a gap: the 3 and the 77 become 377, and the minus sign is
    // lost.
    EXPECT_EQ(BannerMessages::RemoveExtraText("v1.2,3 build-77x"), "1.2,377");
}

class BannerTest : public UiTest {
protected:
    void SetUp() override { UiTest::SetUp(); }
    // Call this before Make() or RefreshMessages(), which work from the stored list. A shorter
    // list only lowers the quantity: Store({}) leaves the old record 0 in the store, so readers
    // must go by the quantity.
    void Store(const std::vector<std::string>& records) {
        store->SetInt(MessagesManager::QuantityKey, static_cast<int>(records.size()));
        for (size_t i = 0; i < records.size(); ++i)
            store->SetString(MessagesManager::RecordKey + std::to_string(i), records[i]);
    }
    // Shown() and Showing() look into the banner built here, so they can be used only after this
    // call.
    MessagesManager* Make() {
        banner = BuildBanner(UiNode::Canvas("Canvas"));
        return banner.Get<MessagesManager>();
    }
    std::string Shown() const { return banner.Find("InformationDialog/Objects/Text").Get<Text>()->GetText(); }
    bool Showing() const { return banner.Get<UiAnimator>()->IsInState(MessagesManager::ShowState); }
    // Runs 60 frames for each second. Adding 0.5 rounds to the nearest frame, so 1.2 s is 72
    // frames even when the float product falls just short.
    void Seconds(float s) { engine->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    UiNode banner{nullptr};
};

TEST_F(BannerTest, MessagesShowInTurnEachForItsTimeAndRepeat) {
    // Priority 3 keeps the two messages in stored order; with "0" or "1" they would be shuffled
    // and the test could not name the first.
    Store({Record("1", "FIRST", "3", "", "0", "999", "2"), Record("1", "SECOND", "3", "", "0", "999", "2")});
    Make();
    Seconds(1.2f);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Shown(), "FIRST");
    // Hidden after showtime + 1 s, the next 2 s later.
    Seconds(3.2f);
    EXPECT_FALSE(Showing());
    Seconds(2.0f);
    EXPECT_EQ(Shown(), "SECOND");
    // With a showtime of 2, a turn lasts 3 s on screen and 2 s hidden. Five more seconds therefore
    // pass SECOND's turn and wrap around to FIRST.
    Seconds(5.0f);
    EXPECT_EQ(Shown(), "FIRST");
}

TEST_F(BannerTest, AMessageWithoutShowtimeStaysUntilATapOnItAndTheNextFollowsSoon) {
    // A showtime of 0 means no timed hide, so the 20 s below must pass without a change.
    Store({Record("1", "STAYS", "3", "", "0", "999", "0"), Record("1", "NEXT", "3", "", "0", "999", "0")});
    Make();
    Seconds(20);
    EXPECT_EQ(Shown(), "STAYS");
    EXPECT_TRUE(Showing());
    const auto corners = banner.Find("InformationDialog/Background").Rect().GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the middle of the background.
    const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    Input::InjectTouch(0, TouchPhase::BEGAN, centre);
    // A frame runs after each phase, so the touch is seen to begin before it is seen to end.
    engine->RunFrame();
    Input::InjectTouch(0, TouchPhase::ENDED, centre);
    engine->RunFrame();
    Seconds(0.5f);
    EXPECT_FALSE(Showing());
    // After a tap the next message appears within 0.7 s, sooner than the 2 s that follow a timed
    // hide.
    Seconds(0.2f);
    EXPECT_EQ(Shown(), "NEXT");
}

TEST_F(BannerTest, ARefreshThatShortensOrEmptiesTheListNeitherFailsNorSkips) {
    Store({Record("1", "ONLY", "3", "", "0", "999", "1")});
    MessagesManager* manager = Make();
    Seconds(1.2f);
    // Puts the position past the end of a list of one, as when a refresh shortens the list during
    // the rotation. It must come back to the only message instead of reading beyond the list.
    manager->iterator = 7;
    Seconds(4.5f);
    EXPECT_EQ(Shown(), "ONLY");
    Store({});
    // The refresh empties the list while the rotation runs. The rotation has to end by itself,
    // which clears messagesRunning.
    manager->RefreshMessages();
    Seconds(6);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(manager->messagesRunning);
    // A new list starts the rotation again.
    Store({Record("1", "BACK", "3")});
    manager->RefreshMessages();
    // The earlier rotation has ended, so it is started again here after the refresh.
    manager->Run();
    Seconds(1.2f);
    EXPECT_EQ(Shown(), "BACK");
}

// This build tells the server it runs on a PC (3), and the strip filters by that number too.
TEST_F(BannerTest, TheStripLeavesOutMessagesBannedOnThisBuildsPlatform) {
    Store({Record("1", "NOT ON PC", "3", "3"), Record("1", "NOT ON PHONES", "3", "1")});
    MessagesManager* manager = Make();
    Seconds(1.2f);
    EXPECT_EQ(manager->currentPlatformIndex, 3);
    // The banned message is already gone from the list, so it takes no turn in the rotation. An
    // ASSERT, as the shown text means little with another count.
    ASSERT_EQ(manager->messages.size(), 1u);
    EXPECT_EQ(Shown(), "NOT ON PHONES");
}

TEST_F(BannerTest, OfflineTheBuiltInMessageShowsOnAFreshInstall) {
    // Set before the banner is built, with nothing stored, so the text can only be the built-in
    // one.
    GlobalVariables::SetOffline(true);
    Make();
    Seconds(1.5f);
    EXPECT_TRUE(Showing());
    // Compares just the first 12 characters, the length of "OFFLINE MODE"; the rest of the message
    // is left open.
    EXPECT_EQ(Shown().substr(0, 12), "OFFLINE MODE");
}

TEST_F(BannerTest, WithNoStoredMessagesOnlineNothingShows) {
    Make();
    // Well past the 1.2 s by which the other tests see their first message, so an empty banner
    // here is not merely a late one.
    Seconds(3);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Shown(), "");
}

}  // namespace
