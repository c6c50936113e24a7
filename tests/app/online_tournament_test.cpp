// A custom tournament's whole life in two running games against the local test server, played by
// injected touches and typing alone: A fills in the form (two hills, a password, a join fee, one
// free attempt and packs of two paid ones) and pays its total; B finds it in the asset store, opens
// its tile into the cup scene, joins with the password and pays the fee; at the start B's cup
// panel turns to the running competition, B plays one attempt from its PLAY button, buys the one
// pack allowed, and at the end B leads and is paid the final prize and the badge. In the server's
// compat mode at steady frames in portrait, and in its strict mode, where the server itself checks
// the password (a wrong one joins nobody), on a slow, uneven device in landscape.
#include "app/scripted/jump_driver.h"
#include "competition/tournament/custom_tournament_json.h"
#include "competition/tournament/tournament_times.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/games/game_loop.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "online/account/communication_manager.h"
#include "online/assets/asset_store_manager.h"
#include "online/sync/synchronization.h"
#include "server/scripts/script_table.h"
#include "server/tournaments/tournament_clock.h"
#include "tests/support/dialog_steps.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "tests/support/tournament_form_steps.h"
#include "ui/home/home_menu.h"
#include "ui/tournament/tc_info_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using N = ScenesNumeration;
using Att = PlayerProperties::attType;

constexpr int64_t Minute = 60;
constexpr const char* Password = "abc";
constexpr int JoinFee = 100;
constexpr int FinalPrize = 300;

struct StoryCase {
    ScheduleCase schedule;
    bool strict;
    bool landscape;
};

std::string StoryCaseName(const ::testing::TestParamInfo<StoryCase>& info) {
    return info.param.schedule.name + (info.param.strict ? "Strict" : "Compat");
}

void PrintTo(const StoryCase& story, std::ostream* out) {
    *out << story.schedule.name << (story.strict ? " strict" : " compat");
}

LocalServer::ServerConfig ModeOf(bool strict) {
    LocalServer::ServerConfig config;
    config.strict = strict;
    return config;
}

std::string UtcText(int64_t seconds, const char* format) {
    const auto at = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&at, &utc);
    char text[16];
    std::strftime(text, sizeof text, format, &utc);
    return text;
}

bool AtHomeOnline() {
    return SceneManager::GetActiveScene().BuildIndex() == N::HomeScene && GameObject::Find(HomeMenu::CanvasName) &&
           !GlobalVariables::IsOffline();
}

// Home for half a second, online, with the server's coins in the mirror.
TouchStep SettledAtHome(int64_t coins) {
    return [coins, standing = 0](int) mutable {
        standing = AtHomeOnline() && Store::Current().GetInt("PlayerCoins") == coins ? standing + 1 : 0;
        return standing >= 30;
    };
}

GameObject* Shown(GameObject* object) { return object && object->ActiveInHierarchy() ? object : nullptr; }

GameObject* StoreShown(const std::string& name) { return Shown(InAssetStore(name)); }

// A control of the store's section "0" (MINE) or "1" (ALL) while it is shown.
GameObject* InStoreSection(const char* section, const std::string& path) {
    GameObject* sections = StoreShown("Sections");
    return Shown(sections ? sections->FindChild(std::string(section) + "/" + path) : nullptr);
}

GameObject* CupPanel() {
    if (SceneManager::GetActiveScene().BuildIndex() != N::KVRCup || GameObject::Find("Fader")) return nullptr;
    return GameObject::Find(std::string("CanvasX/") + TCInfoManager::ObjectName);
}

// A button of the cup panel while the panel shows it (it hides one by scaling it to nothing).
GameObject* CupButton(const char* name) {
    GameObject* panel = CupPanel();
    GameObject* button = NoDialogUp() && panel ? Shown(panel->FindChild(std::string("Holder/") + name)) : nullptr;
    return button && button->transform.LossyScale().x > 0 ? button : nullptr;
}

GameObject* InputDialogPart(const char* part) {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    return Shown(dialog ? dialog->FindChild(std::string("DialogPanel/InputDialog/Objects/") + part) : nullptr);
}

std::deque<TouchStep> OpenAssetStoreFromHome() {
    return {TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
            TapHomePath(std::string(HomeMenu::MorePath) + "/OpenAssetStore")};
}

// The store switched on its tab `tab` (the section `section`) from its competitor lists to its
// tournaments.
std::deque<TouchStep> SwitchStoreToTournaments(const char* tab, const char* section) {
    return {TapWhenShown([tab] { return StoreShown(tab); }),
            TapWhenShown([section] { return InStoreSection(section, "View"); }), WaitFor([section] {
                // A hidden section says which view the store is in as well.
                GameObject* sections = StoreShown("Sections");
                GameObject* title = sections ? sections->FindChild(std::string(section) + "/Title 1") : nullptr;
                return title && title->GetComponent<Text>()->GetText().starts_with("TOURN.");
            })};
}

// The tile of `tid` on the store's tab `tab` (the section `section`), drawn to `picture` when one
// is given, and its VIEW tapped into the cup scene, which stands once the panel shows the
// tournament.
std::deque<TouchStep> TileIntoCup(int64_t tid, const char* tab, const char* section,
                                  const std::filesystem::path& picture) {
    const auto tile = [tid, section]() -> GameObject* {
        GameObject* body = InStoreSection(section, "Body");
        return body ? HelperFunctions::getChildGameObject(*body, "Asset " + std::to_string(tid)) : nullptr;
    };
    std::deque<TouchStep> steps = {TapWhenShown([tab] { return StoreShown(tab); }),
                                   WaitFor([tile] { return tile() != nullptr; })};
    if (!picture.empty()) steps.push_back(Picture(picture));
    steps.push_back(TapWhenShown([tile] {
        GameObject* found = tile();
        return found ? found->FindChild("VIEW") : nullptr;
    }));
    steps.push_back(WaitFor([tid, frames = 0]() mutable {
        frames = CupPanel() && TCInfoManager::t.data.tid == tid ? frames + 1 : 0;
        return frames >= 30;
    }));
    return steps;
}

// The attempt started by PLAY: every jump flown by the competition touch script and handed back by
// a tap, until the cup scene stands again.
TouchStep PlayAttemptFromCup(int& jumps) {
    constexpr int TapEvery = 20;
    struct Hand {
        std::optional<JumpDriver> driver;
        bool handedBack = false;
        bool left = false;
        int cupFrames = 0;
    };
    auto hand = std::make_shared<Hand>();
    return [&jumps, hand](int frame) {
        const int scene = SceneManager::GetActiveScene().BuildIndex();
        if (scene == N::KVRCup) return hand->left && CupPanel() && ++hand->cupFrames >= 30;
        hand->left = true;
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
        GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
        if (scene != N::PlayScene || !loop || !body || !HillComplexManager::PlayedHill() ||
            loop->currentGameView != GameLoop::GameView::PLAYER_ATTEMPT)
            return false;
        const State state = body->GetComponent<StateManager>()->GetCurrentState();
        if (hand->handedBack && state != State::STATE_ENDED) hand->driver.reset();
        if (!hand->driver) {
            hand->driver.emplace(CompetitionJump(HillComplexManager::PlayedHill()->jumpHill.bounceEnd.x));
            hand->handedBack = false;
            ++jumps;
        }
        hand->driver->Step(*body);
        if (state == State::STATE_ENDED && !hand->handedBack && frame % TapEvery == 0) {
            JumpDriver::HandBack();
            hand->handedBack = true;
        }
        return false;
    };
}

class OnlineTournamentTest : public OnlineGameRun, public ::testing::WithParamInterface<StoryCase> {
protected:
    OnlineTournamentTest() : OnlineGameRun(ModeOf(GetParam().strict)) {}
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule.schedule;
        local.server.SetGameData("CT_A", "1");
        local.server.Clock().StopAt(UtcSecondsNow());
        folderA = folder;
        folderB = folder.string() + "-b";
        shape = GetParam().landscape ? "landscape" : "portrait";
        pictures = PicturesIn("online-tournament", "last_" + GetParam().schedule.name + "_" + shape + ".png");
    }
    void TearDown() override {
        OnlineGameRun::TearDown();
        std::filesystem::remove_all(folderA);
        std::filesystem::remove_all(folderB);
    }
    // The next runs are the game of the data folder `data`, played by `name`.
    void PlayAs(const std::filesystem::path& data, const char* name) {
        folder = data;
        options.dataDir = data.string();
        options.playerName = name;
    }
    std::string Installed(int64_t coins) {
        const std::string uid = Install();
        StoreOrientation(GetParam().landscape);
        SeedCoins(uid, coins);
        return uid;
    }
    std::filesystem::path PictureOf(const std::string& step) const {
        return pictures / (step + "_" + GetParam().schedule.name + "_" + shape + ".png");
    }
    std::unique_ptr<Store> OpenStore() const {
        std::unique_ptr<Store> store = Store::Open(folder);
        Store::SetCurrent(store.get());
        return store;
    }
    // A script's request as another client could send it, straight to the server; the reply.
    std::string SendDirectly(std::string_view script, const std::string& query) const {
        httplib::Client client("127.0.0.1", local.server.HttpPort());
        const std::string path = std::string(LocalServer::BasePath) + std::string(script) + "?" + query;
        const httplib::Result reply = client.Post(path.c_str(), "myField=myData", "application/json");
        return reply ? reply->body : "";
    }

    std::filesystem::path folderA, folderB, pictures;
    std::string shape;
};

TEST_P(OnlineTournamentTest, CreatedJoinedPlayedBoughtAndPaidOutByTaps) {
    // The first competition starts on the next five minutes at least five minutes ahead.
    const int64_t start = (local.server.Clock().Now() / (5 * Minute) + 2) * 5 * Minute;

    // A: the form filled in, paid and uploaded.
    PlayAs(folderA, "ANNA MAKER");
    const std::string uidA = Installed(5000);
    ASSERT_FALSE(uidA.empty());
    {
        std::deque<TouchStep> steps = {SettledAtHome(5000)};
        for (TouchStep& step : OpenTournamentFormFromHome()) steps.push_back(std::move(step));
        for (TouchStep& step : PickFirstHills(2)) steps.push_back(std::move(step));
        steps.push_back(LeaveHillList());
        steps.push_back(WaitFor([] {
            GameObject* pick = FormControl(0, "hillspick/Text");
            return pick && pick->GetComponent<Text>()->GetText() == "PICKED HILLS [2]";
        }));
        TypeIntoForm(steps, 0, "name", "ALPS CUP");
        TypeIntoForm(steps, 0, "startdate", UtcText(start, "%d-%m-%Y"));
        TypeIntoForm(steps, 0, "starttime", UtcText(start, "%H:%M"));
        steps.push_back(Picture(PictureOf("form")));
        steps.push_back(TapWhenShown([] { return FormTab("PRIZES"); }));
        TypeIntoForm(steps, 1, "prize0/f", std::to_string(FinalPrize));
        steps.push_back(TapWhenShown([] { return FormTab("RULES"); }));
        TypeIntoForm(steps, 2, "password", Password);
        TypeIntoForm(steps, 2, "joinFee", std::to_string(JoinFee));
        TypeIntoForm(steps, 2, "attemptsFree", "1");
        TypeIntoForm(steps, 2, "attemptCost", "50");
        TypeIntoForm(steps, 2, "attemptsPaid", "2");
        TypeIntoForm(steps, 2, "attemptPaidQuant", "2");
        steps.push_back(Picture(PictureOf("rules")));
        steps.push_back(TapWhenShown([] { return FormTab("COSTS"); }));
        steps.push_back(TapWhenShown([] { return FormControl(3, "run"); }));
        steps.push_back(TapWhenShown(DialogConfirm));
        steps.push_back(WaitFor([] {
            return PendingDialogText() == "TOURNAMENT UPLOADED!" && CommunicationManager::AreAllValidationsCompleted();
        }));
        TouchScript player(std::move(steps));
        Run(200, [&] { return player.Frame(); });
        ASSERT_EQ(player.Remaining(), 0u) << "A's form did not go up";
    }
    const std::optional<LocalServer::TournamentRow> made = local.server.ReadTournament(1);
    ASSERT_TRUE(made);
    const int64_t tid = made->tid;
    EXPECT_EQ(made->startUtc, start);
    EXPECT_EQ(made->cCount, 2);
    EXPECT_TRUE(local.server.ReadTournamentHill(tid, 0));
    EXPECT_TRUE(local.server.ReadTournamentHill(tid, 1));
    std::optional<CustomTournamentConfig> form = ReadTournamentUpload(made->formJson);
    ASSERT_TRUE(form);
    EXPECT_EQ(5000 - local.server.ReadWallet(uidA)->coins, form->GetTotalTCCost());
    for (const LocalServer::PaymentRow& payment : local.server.ReadPayments(uidA))
        EXPECT_FALSE(payment.consumedBy.empty()) << payment.amount;

    // A strict server checks the password itself: a wrong one joins nobody, fee paid or not.
    if (GetParam().strict) {
        local.server.SeedPayment(uidA, JoinFee);
        const std::string reply =
            SendDirectly(LocalServer::Scripts::GetAsset, "asset_type=2&asset_id=" + std::to_string(tid) +
                                                             "&isDownload=True&uid=" + uidA + "&password=abd");
        EXPECT_NE(reply.find("WRONG PASSWORD"), std::string::npos) << reply;
        EXPECT_TRUE(local.server.ReadTournamentPlayers(tid).empty());
    }

    // B: the tournament found in the store, its tile into the cup, JOIN with the password.
    PlayAs(folderB, "BEA JUMPER");
    const std::string uidB = Installed(1000);
    ASSERT_FALSE(uidB.empty());
    // B's panel counts down the last seconds before the start.
    local.server.Clock().StopAt(start - 20);
    int jumps = 0;
    {
        std::deque<TouchStep> steps = {SettledAtHome(1000)};
        for (TouchStep& step : OpenAssetStoreFromHome()) steps.push_back(std::move(step));
        for (TouchStep& step : SwitchStoreToTournaments("ALL", "1")) steps.push_back(std::move(step));
        for (TouchStep& step : TileIntoCup(tid, "ALL", "1", PictureOf("tile"))) steps.push_back(std::move(step));
        steps.push_back(WaitFor([] { return CupButton("JoinTC") != nullptr; }));
        steps.push_back(Picture(PictureOf("announced")));
        steps.push_back(TapWhenShown([] { return CupButton("JoinTC"); }));
        steps.push_back(TapWhenShown([] { return InputDialogPart("Input"); }));
        for (TouchStep& step : TypeIntoFocused(Password)) steps.push_back(std::move(step));
        steps.push_back(TapWhenShown([] { return InputDialogPart("ButtonConfirm"); }));
        steps.push_back(TapWhenShown(DialogConfirm));
        steps.push_back(WaitFor([this, tid, start] {
            if (local.server.ReadTournamentPlayers(tid).empty() || !CommunicationManager::AreAllValidationsCompleted())
                return false;
            local.server.Clock().StopAt(start);
            return true;
        }));
        // The countdown reaches the start and the panel asks again: the competition runs.
        steps.push_back(WaitFor([] { return CupButton("PlayTC") != nullptr; }));
        steps.push_back(Picture(PictureOf("running")));
        steps.push_back(TapWhenShown([] { return CupButton("PlayTC"); }));
        steps.push_back(PlayAttemptFromCup(jumps));
        steps.push_back(WaitFor([] { return CupButton("BuyAtt") != nullptr; }));
        steps.push_back(Picture(PictureOf("jumped")));
        steps.push_back(TapWhenShown([] { return CupButton("BuyAtt"); }));
        steps.push_back(Picture(PictureOf("buying")));
        steps.push_back(TapWhenShown(DialogConfirm));
        // The pack is the player's once the server sold it; the panel offers PLAY again.
        steps.push_back(WaitFor([tid] {
            return PlayerProperties::GetAttempts(static_cast<int>(tid), 0, Att::PAID_BOUGHT) == 2 &&
                   CommunicationManager::AreAllValidationsCompleted() && CupButton("PlayTC") && !CupButton("BuyAtt");
        }));
        TouchScript player(std::move(steps));
        Run(200, [&] { return player.Frame(); });
        ASSERT_EQ(player.Remaining(), 0u) << "B did not get through joining, playing and buying";
    }
    const std::vector<LocalServer::TournamentPlayerRow> players = local.server.ReadTournamentPlayers(tid);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].uid, uidB);
    EXPECT_EQ(players[0].fee, JoinFee);
    EXPECT_EQ(local.server.ReadWallet(uidB)->coins, 1000 - JoinFee - 50) << "the join fee and one pack";
    for (const LocalServer::PaymentRow& payment : local.server.ReadPayments(uidB))
        EXPECT_FALSE(payment.consumedBy.empty()) << payment.amount;
    EXPECT_EQ(jumps, 2) << "an attempt is the hill's two jumps";
    const std::vector<LocalServer::TournamentResultRow> results = local.server.ReadTournamentResults(tid, 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].uid, uidB);
    EXPECT_EQ(local.server.ReadPaidBought(tid, 0, uidB), 2);
    {
        const std::unique_ptr<Store> store = OpenStore();
        EXPECT_EQ(store->GetInt(Synchronization::SavedHillTidKey), tid);
        EXPECT_EQ(store->GetInt(Synchronization::SavedHillCidKey), 0);
        EXPECT_EQ(store->GetString(Synchronization::SavedHillUidKey), local.server.ReadTournamentHill(tid, 0)->hillUid);
        EXPECT_EQ(PlayerProperties::GetAttempts(static_cast<int>(tid), 0, Att::PAID_BOUGHT), 2);
        EXPECT_EQ(PlayerProperties::GetAttempts(static_cast<int>(tid), 0, Att::FREE_USED), 1);
        Store::SetCurrent(nullptr);
    }
    local.server.SeedPayment(uidB, 50);
    EXPECT_NE(SendDirectly(LocalServer::Scripts::TournamentBuyAttempts, "tid=" + std::to_string(tid) + "&uid=" + uidB)
                  .find("limit"),
              std::string::npos)
        << "no more packs than the paid attempts";
    EXPECT_EQ(local.server.ReadPaidBought(tid, 0, uidB), 2);

    // The end: B leads, and is paid the final prize and the badge; the refused purchase's payment
    // comes back as well.
    const int64_t coinsBeforeEnd = local.server.ReadWallet(uidB)->coins;
    local.server.Clock().StopAt(TournamentEndUtc(*local.server.ReadTournament(tid)));
    local.server.RunRefunds();
    local.server.RunTournamentPayouts();
    const int64_t coinsAtEnd = local.server.ReadWallet(uidB)->coins;
    EXPECT_EQ(coinsAtEnd - coinsBeforeEnd, 50 + FinalPrize + form->rewardsSingle[0]);
    const std::vector<LocalServer::InventoryRow> inventory = local.server.ReadInventory(uidB);
    EXPECT_TRUE(
        std::ranges::any_of(inventory, [](const auto& item) { return item.kind == "BADGE" && item.place == 1; }));
    // The device's clock stays behind the server's, which has moved to the end.
    local.server.SetHandshakeRules({.clockToleranceSeconds = 24 * 3600});
    {
        std::deque<TouchStep> steps = {SettledAtHome(coinsAtEnd)};
        steps.push_back(Picture(PictureOf("paid")));
        TouchScript player(std::move(steps));
        Run(60, [&] { return player.Frame(); });
        EXPECT_EQ(player.Remaining(), 0u) << "B's mirror did not take the prize";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, OnlineTournamentTest,
                         ::testing::Values(StoryCase{SteadySchedule(), false, false},
                                           StoryCase{SlowUnevenSchedule(), true, true}),
                         StoryCaseName);

}  // namespace
