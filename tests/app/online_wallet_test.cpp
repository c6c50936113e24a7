// The wallet the server holds, in the running game against the local test server, reached by a
// player's finger alone: a fresh install validates the device, registers its account and polls
// its wallet before it goes on; a buyer then levels up the skis on the profile screen and takes a
// pack of 100 training attempts, and after each the store's mirror is the server's wallet row. A
// registration the server never confirms ends on the validation window's error screen, from which
// the player goes on offline; and a game killed while a purchase is on its way loses no coins.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/net/http_client.h"
#include "engine/store/store.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/account/communication_manager.h"
#include "online/validation/validation_manager.h"
#include "server/scripts/script_table.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/log_capture.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace Scripts = LocalServer::Scripts;
// The handshake's script, as the client names it and the server logs it.
constexpr std::string_view ValidationScript = ValidationManager::Script;

// The mirror's wallet, as the store holds it after a run.
struct Wallet {
    int64_t coins = 0, attempts = 0, skis = 0, suit = 0, equip = 0, stab = 0;
    bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& w, std::ostream* out) {
    *out << "{coins " << w.coins << ", attempts " << w.attempts << ", levels " << w.skis << w.suit << w.equip << w.stab
         << "}";
}

Wallet Of(const LocalServer::WalletRow& row) {
    return {row.coins, row.attempts, row.skis, row.suit, row.equip, row.stab};
}

Wallet MirrorIn(const Store& store) {
    return {store.GetInt("PlayerCoins"),          store.GetInt("TrainingAttempts"),
            store.GetInt("PlayerLevelSkis"),      store.GetInt("PlayerLevelSuit"),
            store.GetInt("PlayerLevelEquipment"), store.GetInt("PlayerLevelStability")};
}

Wallet Mirror() { return MirrorIn(Store::Current()); }

GameObject* InProfile(const std::string& path) {
    GameObject* view = GameObject::Find("SkiJumperProfile");
    return view ? view->FindChild("SJPCanvas/" + path) : nullptr;
}

// The player's taps that buy the next level of skis: the profile from the home menu, the skills'
// level-up, its confirmation.
std::deque<TouchStep> BuySkisLevel() {
    return {
        TapWhenShown(
            [] { return HomeMenuNode().Valid() ? HomeMenuNode().Find("Menu/Header/Profile").Object() : nullptr; }),
        TapWhenShown([] { return InProfile("ProfileSections/SKILLS/Rows/SkillSKIS/Row/Buttons/Up"); }),
        TapWhenShown([] {
            DialogManager* dialogs = DialogManager::Find();
            GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
            return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
        }),
    };
}

// The validation window now on the screen, or null.
ValidationManager* Window() {
    GameObject* canvas = GameObject::Find(ValidationManager::CanvasName);
    return canvas ? canvas->GetComponentInChildren<ValidationManager>() : nullptr;
}

class OnlineWalletTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
        options.log = true;
    }

    // One run of the game, its log captured; the requests are answered before the next frame
    // except while `answerRequests` is off for a reply the server holds back.
    void Run(float seconds, const std::function<bool()>& step) {
        log.reset();
        log = std::make_unique<LogCapture>();
        OnlineGameRun::Run(seconds, step);
    }
    Wallet StoredMirror() const { return MirrorIn(*Store::Open(folder)); }
    Wallet ServerWallet(const std::string& uid) const { return Of(*local.server.ReadWallet(uid)); }
    std::vector<std::string> AccountScripts() const {
        std::vector<std::string> sent;
        for (const std::string& script : local.Scripts())
            if (script == ValidationScript || script.rfind("account/", 0) == 0) sent.push_back(script);
        return sent;
    }
    std::vector<std::string> Scenes() const { return log->LinesAfter("SCENE LOADED: "); }
    static bool AtHome() {
        return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid();
    }

    std::unique_ptr<LogCapture> log;
};

TEST_P(OnlineWalletTest, AFreshInstallRegistersAndTheBuyersMirrorFollowsTheServer) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    const std::vector<std::string> firstStart = AccountScripts();
    // The start-up's validation; then the registration and the first refresh of the wallet, each
    // in a validation of its own.
    ASSERT_GE(firstStart.size(), 5u) << testing::PrintToString(firstStart);
    const std::string validation(ValidationScript);
    EXPECT_EQ(std::vector(firstStart.begin(), firstStart.begin() + 5),
              (std::vector<std::string>{validation, validation, std::string(Scripts::RegistrationUpdater), validation,
                                        std::string(Scripts::CoinsUpdater)}));
    EXPECT_EQ(Store::Open(folder)->GetInt("IsRegisteredUser"), 1);
    EXPECT_EQ(StoredMirror(), ServerWallet(uid));

    // The skis: 30 of the 100 coins.
    SeedCoins(uid, 100);
    bool online = false;
    Wallet bought;
    TouchScript buySkis(BuySkisLevel());
    Run(90, [&] {
        if (!AtHome() && buySkis.Remaining() == 3) return true;
        online = online || (AtHome() && !GlobalVariables::IsOffline());
        if (buySkis.Frame()) return true;
        bought = Mirror();
        return !(bought.skis == 1 && CommunicationManager::AreAllValidationsCompleted());
    });
    EXPECT_TRUE(online);
    EXPECT_EQ(buySkis.Remaining(), 0u);
    EXPECT_EQ(bought.coins, 70);
    EXPECT_EQ(bought.skis, 1);
    EXPECT_EQ(StoredMirror(), ServerWallet(uid));

    // A pack of 100 training attempts for 25,000 coins.
    SeedCoins(uid, 25000);
    const int64_t attemptsBefore = ServerWallet(uid).attempts;
    bool passed = false, asked = false;
    Run(90, [&] {
        if (!AtHome()) return true;
        if (!asked && Mirror().coins == 25000) {
            asked = true;
            PlayerProperties::AddTrainingAttempts(100, {[&passed] { passed = true; }}, {});
        }
        return !(passed && CommunicationManager::AreAllValidationsCompleted());
    });
    EXPECT_TRUE(passed);
    const Wallet after = StoredMirror();
    EXPECT_EQ(after.coins, 0);
    EXPECT_EQ(after.attempts, attemptsBefore + 100);
    EXPECT_EQ(after, ServerWallet(uid));
}

TEST_P(OnlineWalletTest, AGameKilledDuringAPurchaseLosesNoCoinsAndBuysOnce) {
    const std::string uid = Install();
    SeedCoins(uid, 100);
    // The server takes the purchase, but its reply comes after the game is gone.
    local.server.SetReplyDelay(Scripts::LevelUpdater, std::chrono::seconds(2));
    TouchScript buySkis(BuySkisLevel());
    size_t handshakes = 0;
    int framesSent = 0;
    Run(90, [&] {
        if (!AtHome() && buySkis.Remaining() == 3) return true;
        if (buySkis.Frame()) {
            handshakes = AccountScripts().size();
            return true;
        }
        // The purchase's handshake answered, its request on its way: the game dies.
        if (answerRequests && AccountScripts().size() > handshakes) answerRequests = false;
        return answerRequests || ++framesSent < 10;
    });
    answerRequests = true;
    EXPECT_EQ(StoredMirror().coins, 100) << "no reply reached the game";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ServerWallet(uid).skis == 0 && std::chrono::steady_clock::now() < giveUp) {}
    ASSERT_EQ(ServerWallet(uid).skis, 1) << "the server took the purchase";

    // The next start reads the wallet from the server.
    Run(60, [&] { return !(AtHome() && Mirror().skis == 1); });
    EXPECT_EQ(StoredMirror(), ServerWallet(uid));
    EXPECT_EQ(StoredMirror().coins, 70) << "paid once";
    EXPECT_EQ(StoredMirror().skis, 1);
}

TEST_P(OnlineWalletTest, ARegistrationNeverConfirmedEndsOnTheErrorScreenWithRetryAndPlayOffline) {
    Install();
    const std::filesystem::path pictures = PicturesIn("online-wallet", "registration_wait_last.png");
    // From now on the server answers the registration and every refresh with nothing.
    local.server.SetEmptyReply(Scripts::RegistrationUpdater, true);
    local.server.SetEmptyReply(Scripts::CoinsUpdater, true);
    bool retryShown = false, offlineShown = false, indicatorShown = false, offlineAtHome = false;
    TouchScript player({
        WaitFor([] {
            ValidationManager* window = Window();
            return window && window->hasFinished() && window->GetResult() == ValidationManager::SERVER_ERROR;
        }),
        WaitFor([&] {
            GameObject* holder = Window()->GetGameObject().FindChild("Holder");
            retryShown = holder->FindChild("Button1")->transform.LocalScale().x > 0;
            offlineShown = holder->FindChild("Button6")->transform.LocalScale().x > 0;
            return true;
        }),
        Picture(pictures / ("registration_wait_ran_out_" + GetParam().name + ".png")),
        TapAt([] { return CentreOf(Window()->GetGameObject().FindChild("Holder/Button6")); }),
        WaitFor([] { return AtHome(); }),
        Picture(pictures / ("home_offline_indicator_" + GetParam().name + ".png")),
        WaitFor([&] {
            const CommunicationManager* manager = CommunicationManager::Find();
            indicatorShown = manager && manager->OfflineIndicator() && manager->OfflineIndicator()->ActiveInHierarchy();
            offlineAtHome = GlobalVariables::IsOffline();
            return true;
        }),
    });
    Run(120, [&] { return player.Frame(); });
    EXPECT_EQ(player.Remaining(), 0u);
    EXPECT_TRUE(retryShown);
    EXPECT_TRUE(offlineShown);
    EXPECT_TRUE(indicatorShown);
    EXPECT_TRUE(log->HasLine("WaitForRegistration ran out"));
    EXPECT_TRUE(offlineAtHome);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineWalletTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
