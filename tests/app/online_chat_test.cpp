// The global chat end to end: three installs, each with its own data folder, played one after the
// other against one started test server, each reaching the chat from the home screen by the
// player's finger and keys only. A writes "hello"; B's home shows one unread message on the chat
// entry and B's board shows A's message; C, whom the server bans from the chat, still reads the
// board but has the post refused and is told so. Pictures show the home dot and the board in
// portrait (light) and landscape (dark).
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/chat/chat_screen.h"
#include "online/chat/populate_chat.h"
#include "online/chat/send_chat_message.h"
#include "server/scripts/script_table.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/widgets/notifications_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }
bool AtHome() { return InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid(); }

GameObject* ChatObject(const std::string& path) {
    GameObject* canvas = GameObject::Find(ChatScreen::CanvasName);
    return canvas ? canvas->FindChild(path) : nullptr;
}
GameObject* FieldObject(const char* name) { return ChatObject(std::string(ChatScreen::FieldPath) + "/" + name); }
bool FieldShown() {
    GameObject* field = ChatObject(ChatScreen::FieldPath);
    return InScene(ScenesNumeration::ChatScene) && field && field->transform.LocalScale().x > 0.5f;
}

// The texts of the board's messages, oldest first.
std::vector<std::string> BoardTexts() {
    std::vector<std::string> texts;
    GameObject* list = ChatObject(ChatScreen::ListPath);
    if (!list) return texts;
    for (Transform* child : list->transform.Children())
        if (GameObject* content = child->Owner().FindChild("Content"); content && !child->Owner().IsDestroyRequested())
            texts.push_back(content->GetComponent<Text>()->GetText());
    return texts;
}
bool BoardHolds(const std::string& text) {
    const std::vector<std::string> texts = BoardTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The chat entry's dot as the player sees it: its count while it stands at full size.
std::string ChatDot() {
    GameObject* dot = GameObject::Find(NotificationsManager::ObjectName(NotificationDot::CHAT));
    if (!dot || dot->transform.LocalScale().x < 0.5f) return "";
    Text* label = dot->GetComponentInChildren<Text>(true);
    return label ? label->GetText() : "";
}

// Waits until the condition has held for `frames` frames on end.
TouchStep Settled(std::function<bool()> condition, int frames = 30) {
    return [condition, frames, held = 0](int) mutable {
        held = condition() ? held + 1 : 0;
        return held >= frames;
    };
}

std::deque<TouchStep> HomeToChat() {
    return {
        Settled([] { return AtHome() && !GlobalVariables::IsOffline(); }),
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        Settled(AtHome),
        TapHomePath(std::string(HomeMenu::MorePath) + "/Chat"),
        Settled(FieldShown),
    };
}

// The player's finger in the field, the message typed, the finger on SEND.
std::deque<TouchStep> Write(const std::string& message) {
    std::deque<TouchStep> steps{TapAt([] { return CentreOf(FieldObject(SendChatMessage::InputObject)); }, 5)};
    for (TouchStep& step : TypeIntoFocused(message)) steps.push_back(std::move(step));
    steps.push_back(TapAt([] { return CentreOf(FieldObject("SendButton")); }, 5));
    return steps;
}

class ChatRun : public OnlineGameRun {
protected:
    void TearDown() override {
        OnlineGameRun::TearDown();
        for (const std::filesystem::path& other : others) std::filesystem::remove_all(other);
    }
    // A further install of its own: its data folder is where the next runs play.
    std::string InstallAnother() {
        others.push_back(std::filesystem::temp_directory_path() /
                         ("skijump-run-" + std::to_string(std::random_device{}())));
        folder = others.back();
        options.dataDir = folder.string();
        return Install();
    }
    void Play(std::deque<TouchStep> steps, float seconds = 90) {
        TouchScript player(std::move(steps));
        Run(seconds, [&] { return player.Frame(); });
        EXPECT_EQ(player.Remaining(), 0u);
    }
    std::vector<LocalServer::RequestLogRow> Sent(std::string_view script) const {
        std::vector<LocalServer::RequestLogRow> rows;
        for (const LocalServer::RequestLogRow& row : local.server.RequestLog())
            if (row.script == script) rows.push_back(row);
        return rows;
    }

    std::vector<std::filesystem::path> others;
};

class OnlineChatTest : public ChatRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        ChatRun::SetUp();
        options.frameSchedule = GetParam().schedule;
    }
};

TEST_P(OnlineChatTest, AWritesHelloBSeesOneUnreadAndReadsItABannedCIsRefused) {
    const std::string a = Install();
    ASSERT_FALSE(a.empty());
    std::deque<TouchStep> writes = HomeToChat();
    for (TouchStep& step : Write("hello")) writes.push_back(std::move(step));
    writes.push_back(Settled([] { return BoardTexts().size() == 1 && BoardHolds("hello"); }));
    Play(std::move(writes));
    const std::vector<LocalServer::ChatRow> board = local.server.ReadChat();
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].uid, a);
    EXPECT_EQ(board[0].content, "hello");
    EXPECT_EQ(board[0].name, "ALEX TESTER");
    // The poll waits for the start-up, which registers the player first.
    const std::vector<std::string> scripts = local.Scripts();
    EXPECT_LT(std::find(scripts.begin(), scripts.end(), Scripts::RegistrationUpdater),
              std::find(scripts.begin(), scripts.end(), Scripts::ChatNotification));

    const std::string b = InstallAnother();
    ASSERT_NE(b, a);
    std::string dotAtHome;
    std::deque<TouchStep> reads{
        Settled([] { return AtHome() && !ChatDot().empty(); }),
        WaitFor([&dotAtHome] {
            dotAtHome = ChatDot();
            return true;
        }),
    };
    for (TouchStep& step : HomeToChat()) reads.push_back(std::move(step));
    reads.push_back(Settled([] { return BoardHolds("hello"); }));
    Play(std::move(reads));
    EXPECT_EQ(dotAtHome, "1");

    const std::string c = InstallAnother();
    local.server.SetChatBan(c, true);
    std::string told;
    bool shownAfterRefusal = true;
    std::deque<TouchStep> refused = HomeToChat();
    refused.push_back(Settled([] { return BoardHolds("hello"); }));
    for (TouchStep& step : Write("me too")) refused.push_back(std::move(step));
    refused.push_back(WaitFor([&told] {
        told = PendingDialogText();
        return !told.empty();
    }));
    refused.push_back(Settled([&shownAfterRefusal] {
        shownAfterRefusal = BoardHolds("me too");
        return true;
    }));
    Play(std::move(refused));
    EXPECT_EQ(told, "YOU ARE BANNED FROM THE CHAT");
    EXPECT_FALSE(shownAfterRefusal);
    const std::vector<LocalServer::RequestLogRow> posts = Sent(Scripts::ChatAddMessage);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[0].verdict, "ok");
    EXPECT_EQ(posts[1].verdict, "refused:chat-banned");
    EXPECT_EQ(local.server.ReadChat().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineChatTest, SteadyAndSlowUneven(), ScheduleCaseName);

std::string OrientationName(const ::testing::TestParamInfo<bool>& landscape) {
    return landscape.param ? "Landscape" : "Portrait";
}

class ChatPicturesTest : public ChatRun, public ::testing::WithParamInterface<bool> {};

TEST_P(ChatPicturesTest, TheHomeDotAndTheBoard) {
    const bool landscape = GetParam();
    const std::string orientation = landscape ? "landscape" : "portrait";
    const std::string uid = Install();
    const int64_t at = local.server.Clock().Now() - 600;
    const struct {
        const char* uid;
        const char* name;
        const char* content;
    } posts[] = {
        {"EVA_1", "EVA NORDQVIST", "Anyone up for the big hill tonight?"},
        {"JAN_2", "JAN KOWALCZYK", "The new creator venue has a brutal in-run. Landed 131 m on my third try."},
        {"EVA_1", "EVA NORDQVIST", "<b>tags</b> show as typed: <color=#FF0000>not red</color>"},
        {"", "ALEX TESTER", "Count me in!"},
        {"MIA_3", "MIA LINDGREN", "See you at the gate"},
    };
    for (const auto& post : posts)
        local.server.SeedChatMessage(
            {.uid = *post.uid ? post.uid : uid, .name = post.name, .content = post.content, .at = at});
    // Both themes as well: the light one upright, the dark one on its side.
    StoreLook(landscape, landscape);
    const std::filesystem::path pictures = PicturesIn("online-chat", "last_" + orientation + ".png");
    std::deque<TouchStep> steps{
        Settled([] { return AtHome() && !ChatDot().empty(); }),
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        Settled(AtHome),
        Picture(pictures / ("home_chat_dot_" + orientation + ".png")),
        TapHomePath(std::string(HomeMenu::MorePath) + "/Chat"),
        Settled([] { return FieldShown() && BoardTexts().size() == 5; }, 60),
        Picture(pictures / ("chat_board_" + orientation + ".png")),
    };
    Play(std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(Orientations, ChatPicturesTest, ::testing::Bool(), OrientationName);

}  // namespace
