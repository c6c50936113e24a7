// The inventory the server holds, in the running game against the local test server: a fresh
// install goes home, where its inventory is fetched; the player's finger opens the inventory from
// the home menu, the rewards' tab, the seeded reward of 300 coins and its redemption. The coins
// are shown only once the server has credited them; the item leaves the inventory, which is fetched
// again, and the mirror is the server's wallet. Replaying the credit, or the redemption of the same
// reward, credits nothing. Pictures show the inventory with the server's items and another user's
// info window, in portrait and landscape.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/games/service_hooks.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "online/account/communication_manager.h"
#include "online/inventory/requests_php.h"
#include "profile/inventory/kvr_inventory.h"
#include "profile/inventory/populate_inventory.h"
#include "server/scripts/script_table.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;

// Plays the game by scripted touches and compares three views of one inventory: the labels and
// dialogs on screen, the rows in the test server and the mirror in the client's store. A test
// installs a player, seeds items under the uid it gets, queues touch steps and then calls Run,
// which advances the queue once a frame through TouchScript::Frame. The steps write what they see
// into locals of the test, so those locals must outlive Run. The checks follow once no step
// remains.
constexpr int64_t RewardCoins = 300;
constexpr const char* OtherUid = "OTHERUSER123";

// The text must match in full, and a label in an inactive branch does not count, because it can
// carry a text the player cannot see.
bool TextShown(std::string_view shown) {
    for (Text* label : GameObject::FindObjectsOfType<Text>())
        if (label->GetText() == shown && label->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

bool InScene(int scene) { return SceneManager::GetActiveScene().BuildIndex() == scene; }
// The scene's index alone is not enough: the taps that follow need the menu's nodes, so both must
// be there.
bool AtHome() { return InScene(ScenesNumeration::HomeScene) && HomeMenuNode().Valid(); }

// Tells whether an object takes up room, from the opposite corners 0 and 2 of its rectangle. A
// null object, one without a RectTransform and an inactive one are not shown. Nor is one scaled
// flat: corners at x 100 and 100.5 differ by 0.5, which is not above 1.
bool Shown(GameObject* object) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect || !object->ActiveInHierarchy()) return false;
    const auto corners = rect->GetWorldCorners();
    return corners[2].x - corners[0].x > 1 && corners[2].y - corners[0].y > 1;
}

// The first button of that name that stands on the screen.
GameObject* ShownButton(const std::string& name) {
    for (Button* button : GameObject::FindObjectsOfType<Button>())
        if (button->GetGameObject().Name() == name && Shown(&button->GetGameObject())) return &button->GetGameObject();
    return nullptr;
}

// The path is relative to the inventory's canvas. The result is null while the canvas is absent,
// so a wait can use it directly as its condition.
GameObject* InventoryPart(const std::string& path) {
    GameObject* canvas = GameObject::Find(PopulateInventory::CanvasName);
    return canvas ? canvas->FindChild(path) : nullptr;
}

// The card of the rewards' section, once the view has placed it.
GameObject* RewardCard() {
    // Section 2 holds the rewards. Its object may not exist yet, and then the answer is null like
    // that for an empty section, so callers wait for a result before they tap.
    GameObject* content = PopulateInventory::sections[2].Get();
    if (!content) return nullptr;
    for (Transform* child : content->transform.Children())
        if (child->Owner().Name() == "InventoryItem") return child->Owner().FindChild("Button");
    return nullptr;
}

// Rebuilds the list from the mirror's layout, a count and one JSON string per index. An entry that
// does not parse is left out, so the result can be shorter than the stored count; a count of 0
// gives an empty list.
std::vector<KVRInventory::InventoryItem> StoredItems(const Store& store) {
    std::vector<KVRInventory::InventoryItem> items;
    for (int i = 0; i < store.GetInt(KVRInventory::CountKey); ++i)
        if (auto item = KVRInventory::InventoryItem::FromJson(store.GetString(KVRInventory::GetItemString(i))))
            items.push_back(*item);
    return items;
}

// Type 2 marks a reward in the stored items.
bool HoldsReward(const std::vector<KVRInventory::InventoryItem>& items) {
    return std::any_of(items.begin(), items.end(), [](const auto& item) { return item.type == 2; });
}

// Waits until the condition has held for `frames` frames on end, as a player's eye waits for a
// window to come to rest.
TouchStep Settled(std::function<bool()> condition, int frames = 40) {
    // The count lives in the closure, hence the mutable lambda, and one false frame sets it back
    // to 0. With frames at 3, the answers yes, yes, no, yes, yes, yes count 1, 2, 0, 1, 2, 3 and
    // end the step on the sixth frame. The condition runs on each frame of the wait, so whatever
    // it writes is written again each time.
    return [condition, frames, held = 0](int) mutable {
        held = condition() ? held + 1 : 0;
        return held >= frames;
    };
}

// The player's taps from home to the inventory's rewards.
std::deque<TouchStep> HomeToRewards() {
    // Waits for the tab as well as the scene, as the last tap needs the tab's position.
    const auto inInventory = [] {
        return InScene(ScenesNumeration::InventoryScene) && InventoryPart("TabBar/REWARDS");
    };
    // The first wait also asks for the online state, without which there would be no server
    // inventory to show. The second lets the menu come to rest after MORE, so that the next tap
    // finds its target where it stays.
    return {
        Settled([] { return AtHome() && !GlobalVariables::IsOffline(); }),
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        Settled([] { return AtHome(); }),
        TapHomePath(std::string(HomeMenu::MorePath) + "/Inventory"),
        Settled(inInventory),
        TapAt([] { return CentreOf(InventoryPart("TabBar/REWARDS")); }, 30),
    };
}

// Holds what both fixtures below share. It takes no test parameter itself, because one fixture is
// run over frame schedules and the other over a bool.
class OnlineInventoryRun : public OnlineGameRun {
protected:
    void Configure(const FrameSchedule& schedule) {
        options.frameSchedule = schedule;
        options.log = true;
    }
    // Puts one item of each of four kinds under the uid. Call it after Install, which yields the
    // uid, and before Run, so that the fetch at home already brings the items. Redeeming the
    // reward should leave the other three.
    void SeedInventory(const std::string& uid) {
        LocalServer::TestServer& server = local.server;
        server.PutInventoryItem({.uid = uid,
                                 .kind = "TROPHY",
                                 .ctc = "CT1",
                                 .place = 1,
                                 .trophyId = 1,
                                 .title = "WINNER",
                                 .subtitle = "1ST PLACE",
                                 .descr = "THE WINTER CUP",
                                 .date = "2026-12-01"});
        server.PutInventoryItem({.uid = uid,
                                 .kind = "BADGE",
                                 .title = "EARLY BIRD",
                                 .subtitle = "SINCE 2026",
                                 .date = "2026-12-02",
                                 .colour = "2F9E44"});
        // The id the server gives this row is kept, since the replay in the second run has to name
        // the very same reward.
        reward = server.PutInventoryItem({.uid = uid,
                                          .kind = "REWARD",
                                          .title = "300 COINS",
                                          .subtitle = "REWARD",
                                          .descr = "A GIFT FOR THE SEASON",
                                          .date = "2026-12-03",
                                          .qty = RewardCoins});
        server.PutInventoryItem(
            {.uid = uid, .kind = "ITEM", .title = "SKI WAX", .subtitle = "ITEM", .date = "2026-12-04", .qty = 3});
    }
    // The wallet is dereferenced unchecked, so the uid must belong to an installed player.
    int64_t ServerCoins(const std::string& uid) const { return local.server.ReadWallet(uid)->coins; }
    // Opens the store from the data folder instead of using Store::Current, so it reads what a
    // finished run left behind.
    int64_t StoredCoins() const { return Store::Open(folder)->GetInt("PlayerCoins"); }
    // Counts the script's requests so far, not those since the last call. To prove a new request,
    // a test keeps an earlier count and compares.
    size_t Sent(std::string_view script) const {
        const std::vector<std::string> scripts = local.Scripts();
        return static_cast<size_t>(std::count(scripts.begin(), scripts.end(), script));
    }

    // Id of the seeded reward, 0 until SeedInventory has run.
    int64_t reward = 0;
};

class OnlineInventoryTest : public OnlineInventoryRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineInventoryRun::SetUp();
        Configure(GetParam().schedule);
    }
};

// The first run redeems the reward by touch; the second asks for the same reward and the same
// credit by direct calls. Both use one data folder and one server, so the second starts from the
// state the first has left.
TEST_P(OnlineInventoryTest, ASeededRewardIsRedeemedOnceAndItsCoinsShowOnlyAfterTheCredit) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    SeedInventory(uid);
    // Later sums are relative to this balance: if the wallet starts at 1000, 1300 is expected
    // after the credit and still after both replays.
    const int64_t before = ServerCoins(uid);

    // No credited balance equals -1, so a dialog that was never seen cannot pass for a correct
    // one.
    int64_t serverCoinsWhenShown = -1;
    bool shownEarly = false;
    size_t fetchesBeforeRedeeming = 0;
    std::deque<TouchStep> steps = HomeToRewards();
    // The card exists only after the view has filled its section, which can be later than the
    // tab's tap.
    steps.push_back(WaitFor([] { return RewardCard() != nullptr; }));
    steps.push_back(TapAt([] { return CentreOf(RewardCard()); }, 30));
    // The condition notes the fetch count on each frame, so the value that stays is from the last
    // frame before the tap on Redeem. A fetch beyond it belongs to the time after redeeming.
    steps.push_back(Settled([&] {
        fetchesBeforeRedeeming = Sent(Scripts::InventoryGet);
        return ShownButton("Redeem") != nullptr;
    }));
    steps.push_back(TapAt([] { return CentreOf(ShownButton("Redeem")); }, 2));
    steps.push_back(WaitFor([&] {
        if (PendingDialogText().find("COINS ADDED!") == std::string::npos) {
            // Until the server has credited the coins, no dialog says they came.
            return false;
        }
        // Read in the same frame in which the step first sees the dialog, so it is the balance
        // behind the message and not a later one.
        serverCoinsWhenShown = ServerCoins(uid);
        return true;
    }));
    // A fetch that was sent may not have been answered yet, so the step also waits until the
    // validations are done and the reward is gone from the client's own store.
    steps.push_back(WaitFor([&] {
        return Sent(Scripts::InventoryGet) > fetchesBeforeRedeeming &&
               CommunicationManager::AreAllValidationsCompleted() && !HoldsReward(StoredItems(Store::Current()));
    }));
    TouchScript player(std::move(steps));
    // The watch looks before the script acts, on each frame and whatever step is due. Once set,
    // the flag stays set, so even a single frame with the message and an unchanged wallet is
    // caught.
    Run(240, [&] {
        shownEarly =
            shownEarly || (PendingDialogText().find("COINS ADDED!") != std::string::npos && ServerCoins(uid) == before);
        return player.Frame();
    });
    // Steps left over would mean that the values below were never filled in, so the test stops
    // here.
    ASSERT_EQ(player.Remaining(), 0u);
    EXPECT_FALSE(shownEarly);
    EXPECT_EQ(serverCoinsWhenShown, before + RewardCoins);
    // Checked before the second run, which asks for the reward again.
    EXPECT_EQ(Sent(Scripts::CoinsCheck), 1u);
    EXPECT_EQ(ServerCoins(uid), before + RewardCoins);
    EXPECT_EQ(StoredCoins(), ServerCoins(uid));
    const std::unique_ptr<Store> store = Store::Open(folder);
    const std::vector<KVRInventory::InventoryItem> items = StoredItems(*store);
    // Four items were seeded and one was redeemed.
    EXPECT_EQ(items.size(), 3u);
    EXPECT_FALSE(HoldsReward(items));
    const std::vector<LocalServer::GrantRow> grants = local.server.ReadGrants(uid);
    // Must stop the test on a mismatch, because the next line indexes the first grant.
    ASSERT_EQ(grants.size(), 1u);
    EXPECT_TRUE(grants[0].usedAt);

    // The same reward again, then the same credit again: neither credits anything.
    bool creditFailed = false, creditPassed = false, wrongRequest = false;
    bool redeemAsked = false, creditAsked = false;
    // Returning true keeps the run going. Until the game is home, online and done with its
    // validations, a frame does nothing but look for the credit's outcome.
    Run(120, [&] {
        if (!AtHome() || GlobalVariables::IsOffline() || !CommunicationManager::AreAllValidationsCompleted())
            return !(creditFailed || creditPassed);
        // The callback runs on each frame, so this flag keeps the request to a single one.
        if (!redeemAsked) {
            redeemAsked = true;
            RequestsPHP::Find()->CoinCheck(2, std::to_string(reward));
        }
        // The message is remembered, as it may have left the screen by a later frame. The credit
        // is tried only after it, so the two replays do not overlap and each refusal can be told
        // apart.
        wrongRequest = wrongRequest || TextShown(RequestsPHP::WrongRequest);
        if (wrongRequest && !creditAsked) {
            creditAsked = true;
            // Both callbacks write to locals of the test by reference; either one ends the run.
            CommunicationManager::Find()->AddCoins(static_cast<int>(RewardCoins), ItemToBuy::COINS_REWARD,
                                                   {[&] { creditPassed = true; }}, {[&] { creditFailed = true; }});
        }
        return !(creditFailed || creditPassed);
    });
    // A run that ended without any answer leaves both credit flags false and fails here.
    EXPECT_TRUE(creditFailed);
    EXPECT_FALSE(creditPassed);
    EXPECT_TRUE(wrongRequest);
    EXPECT_EQ(ServerCoins(uid), before + RewardCoins);
    EXPECT_EQ(StoredCoins(), ServerCoins(uid));
    EXPECT_EQ(local.server.ReadGrants(uid).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineInventoryTest, SteadyAndSlowUneven(), ScheduleCaseName);

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
std::string OrientationName(const ::testing::TestParamInfo<bool>& landscape) {
    return landscape.param ? "Landscape" : "Portrait";
}

// The parameter is the orientation, true for landscape. The frames are steady in both cases, so
// the pictures differ by layout alone.
class InventoryPicturesTest : public OnlineInventoryRun, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        OnlineInventoryRun::SetUp();
        Configure(SteadySchedule().schedule);
    }
};

// A line of another user's statistics on the built-in hill at that place of the game's order.
std::string StatisticsLine(int hill, const std::string& jumpsAndBest) {
    // Joins the hill's two ids and the given figures with tabs. If place 0 is hill 48/0, the text
    // "41\t22.5" becomes four fields: 48, 0, 41 and 22.5.
    const HillPick pick = GameMetaData::GetHillPick(hill);
    return std::to_string(pick.CID) + "\t" + std::to_string(pick.HID) + "\t" + jumpsAndBest;
}

// Takes the pictures in one run: the player's own tabs first, then the other user's window over
// them.
TEST_P(InventoryPicturesTest, TheInventoryWithServerItemsAndAnotherUsersInfo) {
    const bool landscape = GetParam();
    const std::string orientation = landscape ? "landscape" : "portrait";
    const std::string uid = Install();
    SeedInventory(uid);
    local.server.PutUserInfo({.uid = OtherUid,
                              .name = "EVA NORDQVIST",
                              .line1 = "EVA NORDQVIST",
                              .line2 = "LEVEL 12 · RATING 1712",
                              .coins = "4200",
                              .statistics = StatisticsLine(0, "41\t22.5") + "\n" + StatisticsLine(2, "12\t44.0"),
                              .platform = "ANDROID",
                              .nation = "5",
                              .description = "JUMPING SINCE THE FIRST SNOW",
                              .online = "2026-12-28 18:04",
                              .version = "3.30",
                              .mode = "0"});
    local.server.PutInventoryItem({.uid = OtherUid, .kind = "TROPHY", .title = "SILVER", .subtitle = "2ND PLACE"});
    local.server.PutInventoryItem({.uid = OtherUid, .kind = "BADGE", .title = "VETERAN", .colour = "D9480F"});
    // Set after Install and before Run, so that the game starts in this orientation.
    StoreOrientation(landscape);
    const std::filesystem::path pictures = PicturesIn("online-inventory", "last_" + orientation + ".png");
    std::deque<TouchStep> steps = HomeToRewards();
    steps.push_back(TapAt([] { return CentreOf(InventoryPart("TabBar/TROPHIES")); }, 30));
    steps.push_back(Picture(pictures / ("inventory_trophies_" + orientation + ".png")));
    steps.push_back(TapAt([] { return CentreOf(InventoryPart("TabBar/BADGES")); }, 30));
    steps.push_back(Picture(pictures / ("inventory_badges_" + orientation + ".png")));
    // Used as a one-time action: it returns true at once, so the hook is called once. The window
    // is opened through the hook, as no tap in this run leads to that user.
    steps.push_back(WaitFor([] {
        ServiceHooks::Current().getUserInfo(OtherUid);
        return true;
    }));
    // A missing loading circle proves little alone, since it is also missing before loading
    // begins. The request for the other user's inventory must have been sent too.
    steps.push_back(
        Settled([this] { return !GameObject::Find("CircleAnimationv2") && Sent(Scripts::InventoryView) > 0; }));
    steps.push_back(Picture(pictures / ("user_info_" + orientation + ".png")));
    TouchScript player(std::move(steps));
    Run(120, [&] { return player.Frame(); });
    EXPECT_EQ(player.Remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Orientations, InventoryPicturesTest, ::testing::Bool(), OrientationName);

}  // namespace
