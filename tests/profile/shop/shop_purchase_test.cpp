// The coin shop's purchases, on its own screen with the wallet stood in for: each buy button asks
// its question, a balance too small stops at the go-to-shop dialog, a pack is delivered and counted
// only once the wallet confirms, a code is asked for only after its payment and a refused code
// says so; the codes' info tip explains them.
#include "profile/shop/button_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/games/service_hooks.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "profile/shop/pack_counters.h"
#include "profile/shop/purchase_texts.h"
#include "profile/shop/shop_screen.h"
#include "profile/wallet/coin_manager.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/navigation/info_tip_adder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using ActionList = WalletHooks::ActionList;

// The wallet's side of a purchase: what was asked, with the lists the test runs in the server's place.
struct WalletCall {
    std::string operation;
    int quantity = 0;
    // Stays NULL_ITEM for takeCoins, whose hook passes no item; addAttempts fills in the pack that
    // was chosen.
    ItemToBuy item = ItemToBuy::NULL_ITEM;
    ActionList success, failure;
};

// One request for a code as the shop made it. The callback done is kept so that the test can
// answer later, with true for granted or false for refused.
struct CodeCall {
    int paid = 0;
    bool multi = false;
    int upto = 0;
    ServiceHooks::Granted done;
};

void RunAll(const ActionList& actions) {
    for (const auto& action : actions) action();
}

// Builds the real shop screen over recording hooks. A purchase travels from a card's button
// through the question and Confirm() into calls, and a code request reaches codes only when a test
// runs the success list of its payment.
class ShopPurchaseTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GlobalVariables::SetOffline(false);
        // Sound effects are switched on because one test recognises a delivered pack by the clip
        // that is playing.
        GlobalVariables::SetSettings(SettingsType::SFX_ON, 1);
        manager->GetGameObject().AddComponent<CoinManager>();
        GameObject* sounds = GameObject::Create("UISounds");
        // Room for the clicks and the confirmation beside the coins.
        for (int i = 0; i < 4; ++i) sounds->AddComponent<AudioSource>();
        sounds->AddComponent<SFXSounds>();
        sounds->AddComponent<SoundPlayer>();
        WalletHooks& wallet = WalletHooks::Current();
        wallet.addAttempts = [this](ItemToBuy item, int quantity, ActionList success, ActionList failure) {
            calls.push_back({"addAttempts", quantity, item, std::move(success), std::move(failure)});
        };
        wallet.takeCoins = [this](int quantity, ActionList success, ActionList failure) {
            calls.push_back({"takeCoins", quantity, ItemToBuy::NULL_ITEM, std::move(success), std::move(failure)});
        };
        ServiceHooks::Current().requestTrophyCode = [this](int paid, bool multi, int upto, ServiceHooks::Granted done) {
            codes.push_back({paid, multi, upto, std::move(done)});
        };
        // Built last, once the coin manager, the sounds and the hooks are in place.
        canvas = UiNode(ShopScreen::Build());
        Frame();
    }
    void TearDown() override {
        // The recording hooks capture this fixture and must not outlive it.
        WalletHooks::Reset();
        ServiceHooks::Reset();
        DialogTest::TearDown();
    }

    // Finds the card by name anywhere under the canvas and invokes its buy button. A missing card
    // fails the test, but the ASSERT leaves only this helper, so the caller carries on.
    void Buy(const char* card) {
        GameObject* row = HelperFunctions::getChildGameObject(*canvas.Object(), card);
        ASSERT_TRUE(row) << card;
        row->FindChild(ShopScreen::BuyButton)->GetComponent<Button>()->onClick.Invoke();
        Frame();
    }
    // Clip names carry a folder, as in "Sounds/CoinsAdd", hence the match on the ending. It looks
    // at what is playing now, so it has to be asked soon after the sound starts.
    static bool CoinsTakenSounds() {
        for (AudioSource* source : GameObject::Find("UISounds")->GetComponents<AudioSource>())
            if (source->IsPlaying() && source->Clip()->Name().ends_with(SFXSounds::ClipTakeCoins)) return true;
        return false;
    }

    UiNode canvas{nullptr};
    std::vector<WalletCall> calls;
    std::vector<CodeCall> codes;
};

TEST_F(ShopPurchaseTest, EveryItemAsksItsQuestionBeforeAnythingIsPaid) {
    // Exactly the price of the dearest card, so no question is replaced by the not-enough dialog.
    PlayerProperties::SetCoins(1000000);
    const std::pair<const char*, const char*> cases[] = {
        {"JumpsItemBuy1", "BUY 100 RECORD ATTEMPTS FOR 25000 COINS?"},
        {"JumpsItemBuy2", "BUY 250 RECORD ATTEMPTS FOR 60000 COINS?"},
        {"CTCItemBuyS1", "DO YOU WANT TO BUY THE CT-CODE FOR 25000 COINS?"},
        {"CTCItemBuyS5", "DO YOU WANT TO BUY THE CT-CODE FOR 50000 COINS?"},
        {"CTCItemBuyS30", "DO YOU WANT TO BUY THE CT-CODE FOR 100000 COINS?"},
        {"CTCItemBuyM1", "DO YOU WANT TO BUY THE CT-CODE FOR 250000 COINS?"},
        {"CTCItemBuyM5", "DO YOU WANT TO BUY THE CT-CODE FOR 500000 COINS?"},
        {"CTCItemBuyM30", "DO YOU WANT TO BUY THE CT-CODE FOR 1000000 COINS?"},
    };
    for (const auto& [card, question] : cases) {
        Buy(card);
        EXPECT_EQ(Shown(), question) << card;
        // Each question is closed before the next card, so Shown() cannot report the one before.
        manager->KillAllDialogs(0);
        Frame();
    }
    // Eight questions were opened and none confirmed, so the wallet was never asked.
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShopPurchaseTest, TooFewCoinsStopAtTheGoToShopDialogAndExactlyEnoughPass) {
    PlayerProperties::SetCoins(24999);
    Buy("JumpsItemBuy1");
    EXPECT_EQ(Shown(), CoinManager::NotEnoughCoins);
    // The boundary is inclusive: 24999 stops a purchase of 25000, while 25000 lets the question
    // appear.
    PlayerProperties::SetCoins(25000);
    Buy("JumpsItemBuy1");
    EXPECT_EQ(Shown(), "BUY 100 RECORD ATTEMPTS FOR 25000 COINS?");
    // The balance fell below the price while the question stood: the second check stops it.
    PlayerProperties::SetCoins(100);
    // Confirming checks the balance again. With 100 coins left the wallet is not called, and the
    // go-to-shop dialog takes the place of the question.
    Confirm();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shown(), CoinManager::NotEnoughCoins);
}

TEST_F(ShopPurchaseTest, AConfirmedPackIsCountedOnlyOnceTheWalletConfirmsIt) {
    PlayerProperties::SetCoins(60000);
    Buy("JumpsItemBuy2");
    Confirm();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].operation, "addAttempts");
    EXPECT_EQ(calls[0].quantity, 250);
    EXPECT_EQ(calls[0].item, ItemToBuy::TRAINING_ATTEMPTS250);
    // Confirm() has only sent the request. The count must still be 0 here, or a payment the server
    // refuses would leave a pack counted.
    EXPECT_EQ(PackCounters::Bought(250), 0) << "nothing counted before the server confirms";
    // The success list: the pack counted first, with the question still up; then the panel, the
    // dialog closed and the coins-taken sound.
    ASSERT_EQ(calls[0].success.size(), 4u);
    // Run alone, to show that counting does not depend on the later actions: the counter for 250
    // goes to 1, the one for 100 stays 0 and the dialog is still pending.
    calls[0].success[0]();
    EXPECT_EQ(Store::Current().GetInt(PackCounters::Jumps250Key), 1);
    EXPECT_EQ(Store::Current().GetInt(PackCounters::Jumps100Key), 0);
    EXPECT_NE(manager->pendingDialog.Get(), nullptr);
    for (size_t i = 1; i < calls[0].success.size(); ++i) calls[0].success[i]();
    // Checked before any further frame, while the clip is still playing; the dialog needs the two
    // frames below to leave the screen.
    EXPECT_TRUE(CoinsTakenSounds());
    Frame(2);
    EXPECT_EQ(DialogsOnScreen(), 0);
}

TEST_F(ShopPurchaseTest, AnUnconfirmedPackCountsNothingAndSaysError) {
    PlayerProperties::SetCoins(25000);
    Buy("JumpsItemBuy1");
    Confirm();
    ASSERT_EQ(calls.size(), 1u);
    // Running the failure list stands for a refused payment: the player sees the error and neither
    // pack counter moves.
    RunAll(calls[0].failure);
    Frame(2);
    EXPECT_EQ(Shown("InformationDialog"), PurchaseTexts::PaymentFailed);
    EXPECT_EQ(PackCounters::Bought(100), 0);
    EXPECT_EQ(PackCounters::Bought(250), 0);
}

TEST_F(ShopPurchaseTest, ACodeIsAskedForOnlyAfterItsPaymentAndItsOutcomeIsShown) {
    struct Case {
        bool granted;
        const char* says;
    };
    // The payment succeeds in both rounds and only the answer to the code request differs, so the
    // two messages can come from nothing but that answer.
    for (const Case& c : {Case{true, PurchaseTexts::CodeGranted}, Case{false, PurchaseTexts::CodeFailed}}) {
        // Both records outlive a round; without clearing them the size checks of the second round
        // would find two entries.
        calls.clear();
        codes.clear();
        PlayerProperties::SetCoins(500000);
        Buy("CTCItemBuyM5");
        Confirm();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].operation, "takeCoins");
        EXPECT_EQ(calls[0].quantity, 500000);
        EXPECT_TRUE(codes.empty()) << "no code before the payment is confirmed";
        ASSERT_EQ(calls[0].success.size(), 3u);
        RunAll(calls[0].success);
        ASSERT_EQ(codes.size(), 1u);
        // The card CTCItemBuyM5 has to arrive as a multi code up to 5, together with the 500000
        // coins paid for it.
        EXPECT_EQ(codes[0].paid, 500000);
        EXPECT_TRUE(codes[0].multi);
        EXPECT_EQ(codes[0].upto, 5);
        codes[0].done(c.granted);
        Frame(2);
        EXPECT_EQ(Shown(), c.says);
        manager->KillAllDialogs(0);
        Frame(2);
    }
}

TEST_F(ShopPurchaseTest, AnUnconfirmedCodePaymentAsksForNoCode) {
    PlayerProperties::SetCoins(25000);
    Buy("CTCItemBuyS1");
    Confirm();
    ASSERT_EQ(calls.size(), 1u);
    RunAll(calls[0].failure);
    Frame(2);
    // No request was made at all, so a refused payment cannot lead to a code.
    EXPECT_TRUE(codes.empty());
    EXPECT_EQ(Shown("InformationDialog"), PurchaseTexts::PaymentFailed);
}

TEST_F(ShopPurchaseTest, TheCodesInfoTipExplainsTheCode) {
    GameObject* tip = HelperFunctions::getChildGameObject(*canvas.Object(), InfoTipAdder::CodeTipButton);
    ASSERT_TRUE(tip);
    tip->GetComponent<Button>()->onClick.Invoke();
    Frame();
    EXPECT_EQ(Shown("InformationDialog"), InfoTipAdder::TipOf(InfoTipAdder::CodeTipButton));
    // The check above compares the dialog with the table the tip is taken from; this one pins a
    // phrase of the text itself.
    EXPECT_NE(Shown("InformationDialog").find("CUSTOM TROPHIES IN TOURNAMENTS"), std::string::npos);
}

}  // namespace
