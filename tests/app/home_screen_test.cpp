// The home screen as a player meets it, started from a data folder and reached by taps and swipes
// alone, upright and lying down. Online against the local test server (the start-up's validation
// accepted by a stand-in), which holds three banner lines and three tiles: the strip shows the one line meant for this build and platform, the online pager shows the
// tiles after the online modes, and the closed tile's tap says why. Offline the built-in banner
// shows beside the player panel, not over it, and the training hill grid turned with the screen is
// laid out in the new orientation. Each view is drawn under "home-screen/" in the build's tests/
// folder.
#include "app/game_app.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/store/store.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/scenes/scenes_numeration.h"
#include "profile/statistics/player_panel_manager.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/local_server.h"
#include "tests/support/touch_steps.h"
#include "ui/banners/messages_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/levels_screen.h"
#include "ui/home/home_tiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Three tiles and three banner lines as the server holds them.
void SeedServer(LocalServer::TestServer& server) {
    server.PutTile({.pos = 0,
                    .tid = 11,
                    .title = "WEEKEND CUP",
                    .info1 = "NORMAL HILL, 2 SERIES",
                    .info2 = "PLAYERS:\\n",
                    .cp = 57,
                    .ap = 230,
                    .iconName = "cup"});
    server.PutTile({.pos = 1,
                    .tid = 12,
                    .title = "NIGHT CUP",
                    .info1 = "UNDER THE FLOODLIGHTS",
                    .info2 = "ENTERED:\\n",
                    .hide = 1,
                    .hideInfo = "OPENS ON FRIDAY",
                    .iconName = "night"});
    server.PutTile({.pos = 2,
                    .tid = 13,
                    .title = "FLYING WEEK",
                    .info1 = "THE BIGGEST HILLS",
                    .info2 = "PLAYERS:\\n",
                    .hint = "THE BEST OF THREE JUMPS COUNTS",
                    .cp = 8,
                    .ap = 90,
                    .iconName = "flying"});
    // The line meant for everyone, one for any platform but this PC (3), one for newer builds.
    server.PutBanner({.pos = 0,
                      .message = "NEW TOURNAMENTS EVERY WEEKEND!",
                      .showtime = 100,
                      .priority = "2",
                      .buildMax = 999,
                      .bannedPlatforms = "-1"});
    server.PutBanner({.pos = 1,
                      .message = "UPDATE ON YOUR PHONE",
                      .showtime = 100,
                      .priority = "3",
                      .buildMax = 999,
                      .bannedPlatforms = "1,2,3"});
    server.PutBanner({.pos = 2,
                      .message = "FOR THE NEXT VERSION",
                      .showtime = 100,
                      .priority = "3",
                      .buildMin = 30,
                      .buildMax = 999,
                      .bannedPlatforms = "-1"});
}

UiNode BannerCard() { return HomeMenuNode().Find("BannerArea/Holder/Banner/InformationDialog/Background"); }

bool BannerShown() {
    UiNode banner = HomeMenuNode().Find("BannerArea/Holder/Banner");
    return banner.Valid() && banner.Get<UiAnimator>()->IsInState(MessagesManager::ShowState) &&
           banner.Get<UiAnimator>()->NormalizedTime() >= 1;
}

std::string BannerText() {
    UiNode text = HomeMenuNode().Find("BannerArea/Holder/Banner/InformationDialog/Objects/Text");
    return text.Valid() ? text.Get<Text>()->GetText() : "";
}

// Whether two parts of the screen share any pixel.
bool Overlap(UiNode a, UiNode b) {
    const auto p = a.Rect().GetWorldCorners(), q = b.Rect().GetWorldCorners();
    return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
}

std::string DialogText() {
    DialogManager* manager = DialogManager::Find();
    GameObject* dialog = manager ? manager->pendingDialog.Get() : nullptr;
    UiNode desc = dialog ? UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc") : UiNode(nullptr);
    return desc.Valid() ? desc.Get<Text>()->GetText() : "";
}

std::string TilePath(int index) { return std::string(HomeTiles::TilesPath) + "/" + HomeTiles::CardName(index); }

class HomeScreenTest : public InstalledGameTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        InstalledGameTest::SetUp();
        options.frames = 60 * 40;
    }
    bool Landscape() const { return GetParam(); }
    std::optional<LocalServerRun> server;
    std::string Suffix() const { return Landscape() ? "_landscape.png" : "_portrait.png"; }

    // Runs the game held in this test's orientation, turned the other way once no more than
    // `turnWhenLeft` steps remain, and plays `steps` once the home menu has stood for half a second;
    // the steps never reached are counted.
    size_t Play(std::deque<TouchStep> steps, std::optional<size_t> turnWhenLeft = std::nullopt) {
        int homeFrames = 0;
        TouchScript script(std::move(steps));
        RunGame(options, [&] {
            if (server) AnswerWithinAFrame();
            const bool turned = turnWhenLeft && script.Remaining() <= *turnWhenLeft;
            Hold(Landscape() != turned);
            if (homeFrames < 30) {
                if (SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene &&
                    HomeMenuNode().Valid())
                    ++homeFrames;
                return true;
            }
            return script.Frame();
        });
        return script.Remaining();
    }

    // Headless frames run far faster than the server answers: after each frame the run waits until
    // every request sent has been answered.
    static void AnswerWithinAFrame() {
        HttpClient* client = HttpClient::Find();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (client && client->InFlight() > 0 && std::chrono::steady_clock::now() < giveUp) client->Poll();
    }

    // As a player who fixes the orientation in the settings: the start-up applies it again.
    static void Hold(bool landscape) {
        Store::Current().SetInt("SCREEN_ORIENTATION", landscape ? 1 : 0);
        Screen::SetOrientation(landscape ? ScreenOrientation::LANDSCAPE_LEFT : ScreenOrientation::PORTRAIT);
    }
};

TEST_P(HomeScreenTest, TheServersBannerAndTilesShowOnlineAndAClosedTileSaysWhy) {
    const std::filesystem::path pictures = PicturesIn("home-screen", "home_tiles_last" + Suffix());
    server.emplace();
    SeedServer(server->server);
    options.serverConfig = server->ConfigFile().string();
    std::vector<std::string> kept, seenTitles;
    std::string closedAnswer;
    bool clearOfPanel = true;
    const std::deque<TouchStep> steps = {
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/ONLINE"),
        // Past the three online modes to the middle tile.
        SwipeHomePagerOn(HomeMenu::OnlinePagerPath),
        SwipeHomePagerOn(HomeMenu::OnlinePagerPath),
        SwipeHomePagerOn(HomeMenu::OnlinePagerPath),
        SwipeHomePagerOn(HomeMenu::OnlinePagerPath),
        WaitFor(BannerShown),
        WaitFor([&] {
            for (const MessageTopHeader& m : GameObject::FindObjectOfType<MessagesManager>()->messages)
                kept.push_back(m.message);
            for (int i = 0; i < 3; ++i)
                seenTitles.push_back(HomeMenuNode().Find(TilePath(i) + "/Texts/Title").Get<Text>()->GetText());
            clearOfPanel = !Overlap(BannerCard(), UiNode(GameObject::Find(PlayerPanelManager::ObjectName)));
            return true;
        }),
        Picture(pictures / ("home_tiles" + Suffix())),
        // Low on the closed tile's card, clear of its badge.
        TapAt([] {
            const auto corners = HomeMenuNode().Find(TilePath(1)).Rect().GetWorldCorners();
            return glm::vec2((corners[0].x + corners[2].x) / 2, corners[0].y + 40);
        }),
        WaitFor([&] {
            closedAnswer = DialogText();
            return true;
        }),
        Picture(pictures / ("home_tile_closed" + Suffix())),
    };
    EXPECT_EQ(Play(steps), 0u);
    EXPECT_EQ(kept, (std::vector<std::string>{"NEW TOURNAMENTS EVERY WEEKEND!"}));
    EXPECT_EQ(seenTitles, (std::vector<std::string>{"WEEKEND CUP", "NIGHT CUP", "FLYING WEEK"}));
    EXPECT_TRUE(clearOfPanel);
    EXPECT_EQ(closedAnswer, "OPENS ON FRIDAY");
}

TEST_P(HomeScreenTest, OfflineTheBannerStandsClearOfThePanelAndTheHillGridTurnsWithTheScreen) {
    const std::filesystem::path pictures = PicturesIn("home-screen", "home_offline_last" + Suffix());
    std::string banner;
    bool clearOfPanel = false;
    int columns = 0;
    const std::string turned = Landscape() ? "_portrait.png" : "_landscape.png";
    auto settle = std::make_shared<int>(0);
    std::deque<TouchStep> steps = {
        WaitFor(BannerShown),
        WaitFor([&] {
            banner = BannerText();
            clearOfPanel = !Overlap(BannerCard(), UiNode(GameObject::Find(PlayerPanelManager::ObjectName)));
            return true;
        }),
        Picture(pictures / ("home_offline" + Suffix())),
        TapTrainingCard(),
        Picture(pictures / ("hill_grid" + Suffix())),
        // Here the screen turns, with the grid open.
        WaitFor([settle] { return ++*settle > 40; }),
        WaitFor([&] {
            columns = UiNode(GameObject::Find(LevelsScreen::CanvasName))
                          .Find(LevelsScreen::GridPath)
                          .Get<GridLayoutGroup>()
                          ->constraintCount;
            return true;
        }),
        Picture(pictures / ("hill_grid_turned" + turned)),
    };
    EXPECT_EQ(Play(steps, 3), 0u);
    EXPECT_EQ(banner.substr(0, 12), "OFFLINE MODE");
    EXPECT_TRUE(clearOfPanel);
    EXPECT_EQ(columns, Landscape() ? 2 : 3);
}

INSTANTIATE_TEST_SUITE_P(Orientations, HomeScreenTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& landscape) {
                             return landscape.param ? "Landscape" : "Portrait";
                         });

}  // namespace
