// The global chat against the local test server, over scenes without content but the chat's own
// screen: the notification poll with its back-off after errors, the board's pages, its refresh
// and its markers, the send with its pause and its cleaning, and nothing at all while offline or
// banned. Frames are 1/60 s and every request is answered within its frame.
#include "app/scenes/scene_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/chat/chat_notifier.h"
#include "online/chat/chat_screen.h"
#include "online/chat/populate_chat.h"
#include "online/sync/synchronization.h"
#include "server/scripts/script_table.h"
#include "tests/support/local_server.h"
#include "tests/support/online_service_objects.h"
#include "tests/support/store_fixture.h"
#include "ui/widgets/notifications_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

// The player's own account. The second one writes the messages that count as somebody else's.
constexpr const char* Uid = "chat_123456_2026-12-29_07:40:00";
constexpr const char* OtherUid = "other_654321_2026-12-29_07:40:00";

// Runs the chat on a fixed frame time, so that pauses can be measured in game time while the
// server answers in real time.
class ChatRequestsTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->SetFrameTime(1.0f / 60);
        GlobalVariables::SetServerConfig(ReadServerConfig(local.ConfigFile()).config);
        GlobalVariables::SetUIDR(Uid);
        ProfileLoaded::SJP_default.MSP.name = "ADA K";
        local.server.SeedAccount({.uid = Uid, .did = "d1"}, {});
        local.server.SeedAccount({.uid = OtherUid, .did = "d2"}, {});
        MakeEmptyScenesWithTheirController();
        // Registered after the empty scenes, so that the chat scene gets its real screen in place
        // of an empty one.
        SceneManager::Register(ScenesNumeration::ChatScene, "ChatScene", [](Scene&) { ChatScreen::Build(); });
        synchronization = MakeServerCom();
        InstallOnlineServices();
        Frame();
    }

    // Runs one frame and then polls until no request is in flight. Game time stands still while it
    // waits, so the server's speed does not change the measured gaps. The limit of 20 real seconds
    // keeps a stuck request from hanging the run.
    void Frame() {
        engine->RunFrame();
        HttpClient* client = HttpClient::Find();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
    }
    // Steps whole frames, so it may run up to one frame past the given time.
    void Frames(double seconds) {
        const double until = Time::GameTime() + seconds;
        while (Time::GameTime() < until) Frame();
    }
    void Load(int scene) {
        SceneManager::LoadScene(scene);
        Frame();
        Frame();
    }
    // Counts from the start of the log, so the numbers expected below are totals for the test and
    // not what came since the last check.
    std::vector<LocalServer::RequestLogRow> Sent(std::string_view script) const {
        std::vector<LocalServer::RequestLogRow> rows;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == script) rows.push_back(row);
        return rows;
    }
    // The game time at which the `count`-th request of the script went out, within `seconds`.
    double SentAt(std::string_view script, size_t count, double seconds = 120) {
        // The limit is in game time. When the count is reached already, no frame is run and the
        // present time is returned. The check is for the exact count, so one request too many
        // fails as well.
        const double until = Time::GameTime() + seconds;
        while (Sent(script).size() < count && Time::GameTime() < until) Frame();
        EXPECT_EQ(Sent(script).size(), count) << script;
        return Time::GameTime();
    }
    // Puts the message straight into the server's chat, past the client. Its time is the one the
    // board shows as 12-29 10:00:00.
    void Post(const char* uid, const std::string& content) {
        local.server.SeedChatMessage({.uid = uid, .name = "BOB", .content = content, .at = 1798538400});
    }

    // Null when the chat's canvas or the path is missing. Most helpers below use the result
    // unchecked, so they need the chat scene loaded.
    static GameObject* OnScreen(const std::string& path) {
        GameObject* canvas = GameObject::Find(ChatScreen::CanvasName);
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    static GameObject& List() { return *OnScreen(ChatScreen::ListPath); }
    // The list's children as the eye reads them: a marker's title, a notice's text, a row's content.
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (Transform* child : List().transform.Children()) {
            GameObject& item = child->Owner();
            // An object whose destruction was requested can still be among the children, and would
            // show the old board mixed with the new one.
            if (item.IsDestroyRequested()) continue;
            // The kind is told by the children: a Title makes a marker, in square brackets, a
            // Content makes a message, and anything else is a notice, in round ones.
            if (GameObject* title = item.FindChild("Title"))
                shown.push_back("[" + title->GetComponent<Text>()->GetText() + "]");
            else if (GameObject* content = item.FindChild("Content"))
                shown.push_back(content->GetComponent<Text>()->GetText());
            else
                shown.push_back("(" + item.GetComponent<Text>()->GetText() + ")");
        }
        return shown;
    }
    // The index counts markers too: with "LOAD MORE MESSAGES" at 0, the first message is row 1.
    // at() throws when there is no such row.
    static Text& RowLabel(size_t row, const char* label) {
        return *List().transform.Children().at(row)->Owner().FindChild(label)->GetComponent<Text>();
    }
    static InputField& Input() {
        return *OnScreen(std::string(ChatScreen::FieldPath) + "/InputMessage")->GetComponent<InputField>();
    }
    static Button& SendButton() {
        return *OnScreen(std::string(ChatScreen::FieldPath) + "/SendButton")->GetComponent<Button>();
    }
    static float FieldScale() { return OnScreen(ChatScreen::FieldPath)->transform.LocalScale().x; }
    static bool Loading() { return OnScreen(std::string("Board/") + PopulateChat::LoadingObject)->ActiveSelf(); }
    // An empty result means that no dot is shown, which differs from a dot with a number.
    static std::optional<int> Dot() {
        const auto& dots = NotificationsManager::permanent_notifications;
        const auto found = dots.find(NotificationDot::CHAT);
        return found == dots.end() ? std::nullopt : std::optional<int>(found->second);
    }

    LocalServerRun local;
    Synchronization* synchronization = nullptr;
};

TEST_F(ChatRequestsTest, APollThatFailsTriesAgainLessOftenUpToAMinuteAndRecovers) {
    local.server.SetStatus(Scripts::ChatNotification, 500);
    Frames(3);
    EXPECT_TRUE(Sent(Scripts::ChatNotification).empty()) << "no poll before the start-up has ended";
    Load(ScenesNumeration::HomeScene);
    double last = SentAt(Scripts::ChatNotification, 1, 1);
    size_t count = 1;
    // The pause doubles from 7 s to 56 s; the next doubling would be 112 s, so it is held at 60 s.
    // The tolerance of 0.1 s is six frames.
    for (const double gap : {7.0, 14.0, 28.0, 56.0, 60.0, 60.0}) {
        const double at = SentAt(Scripts::ChatNotification, ++count);
        EXPECT_NEAR(at - last, gap, 0.1) << "poll " << count;
        last = at;
    }
    // Status 0 ends the forced error. The poll awaited below still comes after the long pause, so
    // the recovery shows in the gap that follows it.
    local.server.SetStatus(Scripts::ChatNotification, 0);
    Post(OtherUid, "back");
    last = SentAt(Scripts::ChatNotification, ++count);
    Frame();
    EXPECT_EQ(Dot(), 1);
    // Answered: the next poll comes after the usual 7 s.
    EXPECT_NEAR(SentAt(Scripts::ChatNotification, ++count) - last, 7, 0.1);
}

TEST_F(ChatRequestsTest, NoPollDuringAJumpAndOneInTheFirstFrameAfterIt) {
    Load(ScenesNumeration::HomeScene);
    SentAt(Scripts::ChatNotification, 1, 1);
    Load(ScenesNumeration::PlayScene);
    // 20 s would hold two polls at the usual 7 s, so one request in total proves the pause.
    Frames(20);
    EXPECT_EQ(Sent(Scripts::ChatNotification).size(), 1u);
    Load(ScenesNumeration::ResultsScene);
    // The limit of 0.05 s is three frames, far less than a new 7 s pause would need.
    SentAt(Scripts::ChatNotification, 2, 0.05);
}

TEST_F(ChatRequestsTest, TheDotCountsWhatCameSinceTheLastReadMessage) {
    struct Case {
        int last, newest;
        std::optional<int> dot;
    };
    // The dot is newest minus last, so 12 - 11 gives 1, and it is held at 99 when the difference
    // is 150. With nothing newer, or a newest id below the last one read, there is no dot.
    const Case cases[] = {{0, 12, 12}, {12, 12, std::nullopt}, {12, 5, std::nullopt}, {0, 150, 99}, {11, 12, 1}};
    Load(ScenesNumeration::HomeScene);
    for (const Case& c : cases) {
        store->SetInt(ChatNotifier::lastNotification, c.last);
        ChatNotifier::CheckNotificationStatus(c.newest);
        EXPECT_EQ(Dot(), c.dot) << c.last << " " << c.newest;
        // The newest id is saved in each case, whether a dot is shown or not.
        EXPECT_EQ(store->GetInt(ChatNotifier::newNotification), c.newest);
    }
    Load(ScenesNumeration::ResultsScene);
    // The last read id is still 11, so a recount would give 19.
    ChatNotifier::CheckNotificationStatus(30);
    EXPECT_EQ(Dot(), 1) << "the results scene leaves the dot as it was";
}

TEST_F(ChatRequestsTest, AnEmptyBoardShowsTheFieldAndKeepsRefreshing) {
    Load(ScenesNumeration::ChatScene);
    // Until the first page is answered the field is scaled to 0 and the loading sign is on.
    EXPECT_EQ(FieldScale(), 0);
    EXPECT_TRUE(Loading());
    const double first = SentAt(Scripts::ChatMessages, 1, 1);
    Frame();
    EXPECT_FALSE(Loading());
    EXPECT_FLOAT_EQ(FieldScale(), 0.6f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"(" + std::string(PopulateChat::EmptyBoardText) + ")"}));
    // The board asks again 5 s after its last request, and still for one page.
    EXPECT_NEAR(SentAt(Scripts::ChatMessages, 2) - first, 5, 0.1);
    EXPECT_EQ(Sent(Scripts::ChatMessages).back().query, "pages=1");
}

TEST_F(ChatRequestsTest, TheBoardShowsMarkupAsWrittenAndMarksWhatIsNew) {
    for (const char* text : {"first", "<b>not bold</b>", "third"}) Post(OtherUid, text);
    local.server.SeedChatMessage({.uid = Uid, .name = "ADA", .content = "mine", .at = 1798538400});
    // The messages get the ids 1 to 4, so with 2 read the marker belongs between the second and
    // the third.
    store->SetInt(ChatNotifier::lastNotification, 2);
    Load(ScenesNumeration::ChatScene);
    SentAt(Scripts::ChatMessages, 1, 1);
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"[LOAD MORE MESSAGES]", "first", "<b>not bold</b>", "[NEW MESSAGES]",
                                                 "third", "mine"}));
    // With rich text off, the tags are shown as characters and cannot style the board.
    EXPECT_FALSE(RowLabel(2, "Content").richText);
    EXPECT_FALSE(RowLabel(2, "Name").richText);
    EXPECT_EQ(RowLabel(1, "Date").GetText(), "12-29 10:00:00");
    // The message carries the name ADA while the profile says ADA K, so the player's own colour
    // comes from the uid and not from the name.
    EXPECT_EQ(RowLabel(5, "Name").Color(), PopulateChat::OwnNameColour());
    EXPECT_NE(RowLabel(4, "Name").Color(), PopulateChat::OwnNameColour());
    const std::string title = GameObject::Find(PopulateChat::TitleObject)->GetComponent<Text>()->GetText();
    EXPECT_EQ(title.rfind("SHOUTBOX (", 0), 0u) << title;
    // The title holds the server's present time, so its length is compared and not its text.
    EXPECT_EQ(title.size(), std::string("SHOUTBOX (12-29 10:40 UTC)").size()) << title;
    // Read up to the newest, and the marker stays where the screen's start put it.
    EXPECT_EQ(store->GetInt(ChatNotifier::lastNotification), 4);
    EXPECT_FALSE(Dot());
    // By this refresh the last read id is 4, and a marker worked out anew would be gone.
    SentAt(Scripts::ChatMessages, 2);
    Frame();
    EXPECT_EQ(Shown().at(3), "[NEW MESSAGES]");
}

TEST_F(ChatRequestsTest, OlderPagesStopTheRefreshAndSixPagesOfferNoMore) {
    Post(OtherUid, "only");
    Load(ScenesNumeration::ChatScene);
    // Opening the scene asks for one page, and five presses bring the count to six. Each round
    // waits for the earlier request before it presses, so request number n asks for n pages.
    for (int pages = 2; pages <= 6; ++pages) {
        SentAt(Scripts::ChatMessages, static_cast<size_t>(pages - 1), 10);
        Frame();
        ASSERT_EQ(Shown().front(), "[LOAD MORE MESSAGES]");
        // The marker at the top is itself the button.
        List().transform.Children().front()->Owner().GetComponent<Button>()->onClick.Invoke();
        EXPECT_TRUE(Loading());
        // The next page waits for the refresh's pause like any other.
        SentAt(Scripts::ChatMessages, static_cast<size_t>(pages), 6);
        EXPECT_EQ(Sent(Scripts::ChatMessages).back().query, "pages=" + std::to_string(pages));
    }
    Frame();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"only"}));
    // Time for two more refreshes at 5 s each.
    Frames(12);
    EXPECT_EQ(Sent(Scripts::ChatMessages).size(), 6u) << "no refresh once older pages are shown";
}

TEST_F(ChatRequestsTest, ASendIsShownAtOnceWaitsItsPauseAndSendsOnlyWhatIsLeftAfterCleaning) {
    Load(ScenesNumeration::ChatScene);
    SentAt(Scripts::ChatMessages, 1, 1);
    Frame();
    // The line break goes out as a space, as the logged content shows.
    Input().SetText("hello\nthere");
    SendButton().onClick.Invoke();
    // The button is locked from the press until the answer has been handled.
    EXPECT_FALSE(SendButton().Interactable());
    const double answered = SentAt(Scripts::ChatAddMessage, 1, 1);
    Frame();
    EXPECT_EQ(Sent(Scripts::ChatAddMessage)[0].query, "uid=" + std::string(Uid) + "&name=ADA K&content=hello there");
    EXPECT_EQ(Shown().back(), "hello there");
    // The sent message is added by the client itself and has no id from the server, so it carries
    // -1.
    EXPECT_EQ(RowLabel(List().transform.Children().size() - 1, "ID").GetText(), "-1");
    // The sender's own message, number 1 on the server, counts as read at once and raises no dot.
    EXPECT_EQ(store->GetInt(ChatNotifier::lastNotification), 1);
    EXPECT_EQ(Input().GetText(), "");
    EXPECT_TRUE(SendButton().Interactable());

    // Both texts are empty after cleaning, so nothing is sent and the field keeps what was typed.
    for (const char* removed : {"@&'<>#", "\n"}) {
        Input().SetText(removed);
        SendButton().onClick.Invoke();
        Frames(0.2);
        EXPECT_EQ(Input().GetText(), removed) << "nothing left to send";
    }
    // Spaces do not count as empty, so this is sent. The second press comes while the first is
    // still waiting.
    Input().SetText("   ");
    SendButton().onClick.Invoke();
    SendButton().onClick.Invoke();
    const double second = SentAt(Scripts::ChatAddMessage, 2, 10);
    // The wait is measured from the answer to the first send: 5 s, with 0.2 s allowed for frames.
    EXPECT_GT(second - answered, 5);
    EXPECT_LT(second - answered, 5.2);
    Frames(6);
    EXPECT_EQ(Sent(Scripts::ChatAddMessage).size(), 2u) << "a press while a send waits starts nothing";
}

TEST_F(ChatRequestsTest, TheFieldHoldsTwoHundredWholeCharactersAndTheServerTakesThem) {
    Load(ScenesNumeration::ChatScene);
    SentAt(Scripts::ChatMessages, 1, 1);
    std::string typed;
    // This letter takes two bytes in UTF-8, so 250 of them are 500 bytes and the limit of 200
    // characters falls at byte 400. A limit counted in bytes would cut elsewhere.
    for (int i = 0; i < 250; ++i) typed += "\u0142";
    Input().SetText(typed);
    EXPECT_EQ(Input().GetText(), typed.substr(0, 400)) << "cut between characters, never inside one";
    SendButton().onClick.Invoke();
    SentAt(Scripts::ChatAddMessage, 1, 1);
    EXPECT_EQ(Sent(Scripts::ChatAddMessage)[0].verdict, "ok");
    ASSERT_EQ(local.server.ReadChat().size(), 1u);
    EXPECT_EQ(local.server.ReadChat()[0].content, typed.substr(0, 400));
}

TEST_F(ChatRequestsTest, APostTheServerRefusesIsNotShown) {
    // This ban is known to the server alone, so the client sends as usual and learns of it from
    // the reply.
    local.server.SetChatBan(Uid, true);
    Load(ScenesNumeration::ChatScene);
    SentAt(Scripts::ChatMessages, 1, 1);
    Input().SetText("hi");
    SendButton().onClick.Invoke();
    SentAt(Scripts::ChatAddMessage, 1, 1);
    Frame();
    EXPECT_EQ(Sent(Scripts::ChatAddMessage)[0].verdict, "refused:chat-banned");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"(" + std::string(PopulateChat::EmptyBoardText) + ")"}));
    EXPECT_TRUE(local.server.ReadChat().empty());
}

TEST_F(ChatRequestsTest, OfflineOrBannedByTheGameDataNothingIsSent) {
    struct Case {
        const char* what;
        bool offline;
        bool banned;
    };
    // One condition at a time, with the other switched off, so neither can hide behind the other.
    // The log is not cleared in between, so it must still be empty after the second case.
    for (const Case c : {Case{"offline", true, false}, Case{"banned", false, true}}) {
        GlobalVariables::SetOffline(c.offline);
        store->SetInt("BC", c.banned ? 1 : 0);
        // The poll and the send are also called directly, so the check must hold in the calls
        // themselves and not just in the screen.
        synchronization->GetChatNotification();
        Load(ScenesNumeration::HomeScene);
        Load(ScenesNumeration::ChatScene);
        synchronization->SendChatMessage("hi");
        // Longer than the 7 s between polls and the 5 s between refreshes, so a timer still
        // running would show.
        Frames(10);
        for (const std::string_view script :
             {Scripts::ChatNotification, Scripts::ChatMessages, Scripts::ChatAddMessage})
            EXPECT_TRUE(Sent(script).empty()) << c.what << " " << script;
        // A banned player is told so on the board, while offline the loading sign stays, since no
        // answer comes to end it.
        if (c.banned)
            EXPECT_EQ(Shown(), (std::vector<std::string>{"(" + std::string(PopulateChat::BannedText) + ")"}));
        else
            EXPECT_TRUE(Loading()) << c.what;
    }
}

}  // namespace
