// The coin shop in the running game against the local test server, reached by a player's finger
// alone: from the home menu's MORE section the shop opens, and 250 record attempts bought there
// take 60,000 coins from the server's wallet, add 250 attempts and count the pack; afterwards the
// store's mirror is the server's wallet row.
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/account/communication_manager.h"
#include "profile/shop/pack_counters.h"
#include "profile/shop/shop_screen.h"
#include "profile/wallet/coin_manager.h"
#include "server/scripts/script_table.h"
#include "tests/support/frame_schedules.h"
#include "tests/support/game_run_fixture.h"
#include "tests/support/home_steps.h"
#include "tests/support/online_game_run.h"
#include "tests/support/touch_steps.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/home/home_menu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Wallet {
    int64_t coins = 0, attempts = 0;
    bool operator==(const Wallet&) const = default;
};

void PrintTo(const Wallet& w, std::ostream* out) { *out << "{coins " << w.coins << ", attempts " << w.attempts << "}"; }

Wallet MirrorIn(const Store& store) { return {store.GetInt("PlayerCoins"), store.GetInt("TrainingAttempts")}; }

bool AtHome() {
    return SceneManager::GetActiveScene().BuildIndex() == ScenesNumeration::HomeScene && HomeMenuNode().Valid();
}

GameObject* ShopBuyButton(const char* card) {
    GameObject* canvas = GameObject::Find(ShopScreen::CanvasName);
    GameObject* item = canvas ? HelperFunctions::getChildGameObject(*canvas, card) : nullptr;
    return item ? item->FindChild(ShopScreen::BuyButton) : nullptr;
}

GameObject* DialogConfirm() {
    DialogManager* dialogs = DialogManager::Find();
    GameObject* dialog = dialogs ? dialogs->pendingDialog.Get() : nullptr;
    return dialog ? dialog->FindChild("DialogPanel/ConfirmationDialog/Objects/ButtonConfirm") : nullptr;
}

class OnlineShopTest : public OnlineGameRun, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void SetUp() override {
        OnlineGameRun::SetUp();
        options.frameSchedule = GetParam().schedule;
    }
    Wallet ServerWallet(const std::string& uid) const {
        const LocalServer::WalletRow row = *local.server.ReadWallet(uid);
        return {row.coins, row.attempts};
    }
};

TEST_P(OnlineShopTest, TwoHundredFiftyRecordAttemptsTakeSixtyThousandCoinsFromTheServersWallet) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    PicturesIn("online-shop", "last_" + GetParam().name + ".png");
    SeedCoins(uid, 60000);
    const int64_t attemptsBefore = ServerWallet(uid).attempts;
    bool counted = false;
    std::string shownCoins;
    TouchScript player({
        // The home menu has stood for half a second, online, with the seeded coins.
        [standing = 0](int) mutable {
            const bool ready = AtHome() && !GlobalVariables::IsOffline() && MirrorIn(Store::Current()).coins == 60000;
            standing = ready ? standing + 1 : 0;
            return standing >= 30;
        },
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        TapHomePath(std::string(HomeMenu::MorePath) + "/Shop"),
        TapWhenShown([] { return ShopBuyButton("JumpsItemBuy2"); }),
        TapWhenShown(DialogConfirm),
        WaitFor([&] {
            counted = Store::Current().GetInt(PackCounters::Jumps250Key) == 1;
            GameObject* label = GameObject::Find(CoinManager::CanvasName);
            label = label ? label->FindChild(CoinManager::LabelPath) : nullptr;
            shownCoins = label ? label->GetComponent<Text>()->GetText() : "";
            return counted && CommunicationManager::AreAllValidationsCompleted();
        }),
    });
    Run(120, [&] { return player.Frame(); });
    EXPECT_EQ(player.Remaining(), 0u);
    EXPECT_TRUE(counted);
    EXPECT_EQ(shownCoins, "0") << "the shop's coin label shows what the server left";
    std::unique_ptr<Store> store = Store::Open(folder);
    const Wallet mirror = MirrorIn(*store);
    EXPECT_EQ(mirror.coins, 0);
    EXPECT_EQ(mirror.attempts, attemptsBefore + 250);
    EXPECT_EQ(store->GetInt(PackCounters::Jumps250Key), 1);
    EXPECT_EQ(store->GetInt(PackCounters::Jumps100Key), 0);
    EXPECT_EQ(mirror, ServerWallet(uid));
}

// The shop takes the code's price, the server cannot deliver the code, and the unused payment
// comes back ten minutes later on the server's clock: the next coins poll of the home scene shows it.
TEST_P(OnlineShopTest, ACodeWhoseDeliveryFailsIsRefundedTenMinutesLaterAndShownOnTheNextCoinsPoll) {
    const std::string uid = Install();
    ASSERT_FALSE(uid.empty());
    PicturesIn("online-shop", "refund_" + GetParam().name + ".png");
    SeedCoins(uid, 25000);
    local.server.SetStatus(LocalServer::Scripts::CtcGen, 500);
    // The device's clock stays behind the server's moved one; the handshake lets it.
    local.server.SetHandshakeRules({.clockToleranceSeconds = 3600});
    int64_t coinsAfterPayment = -1;
    double paidAt = 0;
    TouchScript player({
        [standing = 0](int) mutable {
            const bool ready = AtHome() && !GlobalVariables::IsOffline() && MirrorIn(Store::Current()).coins == 25000;
            standing = ready ? standing + 1 : 0;
            return standing >= 30;
        },
        TapHomePath(std::string(HomeMenu::TabBarPath) + "/MORE"),
        TapHomePath(std::string(HomeMenu::MorePath) + "/Shop"),
        TapWhenShown([] { return ShopBuyButton("CTCItemBuyS1"); }),
        TapWhenShown(DialogConfirm),
        // Paid, and the code asked for in vain.
        WaitFor([&] {
            if (!CommunicationManager::AreAllValidationsCompleted() ||
                local.Scripts().back() != LocalServer::Scripts::CtcGen)
                return false;
            coinsAfterPayment = MirrorIn(Store::Current()).coins;
            paidAt = Time::GameTime();
            local.server.Clock().Advance(10 * 60 + 1);
            return true;
        }),
        // The error said, past the home scene's 30-second timer, back home.
        TapWhenShown(DialogConfirm),
        WaitFor([&] { return Time::GameTime() - paidAt > 31; }),
        TapWhenShown([] {
            GameObject* canvas = GameObject::Find(ShopScreen::CanvasName);
            return canvas ? HelperFunctions::getChildGameObject(*canvas, "BackButton") : nullptr;
        }),
        WaitFor([] { return AtHome() && MirrorIn(Store::Current()).coins == 25000; }),
    });
    Run(150, [&] { return player.Frame(); });
    EXPECT_EQ(player.Remaining(), 0u);
    EXPECT_EQ(coinsAfterPayment, 0) << "the code's price was taken";
    const std::vector<LocalServer::PaymentRow> payments = local.server.ReadPayments(uid);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_NE(payments[0].refundedAt, 0);
    EXPECT_TRUE(local.server.ReadCtCodes(uid).empty());
    EXPECT_EQ(MirrorIn(*Store::Open(folder)), ServerWallet(uid));
    EXPECT_EQ(ServerWallet(uid).coins, 25000);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OnlineShopTest, SteadyAndSlowUneven(), ScheduleCaseName);

}  // namespace
