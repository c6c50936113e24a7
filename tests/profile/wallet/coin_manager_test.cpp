// The coin wallet on the results screen: the purchase check at its boundary with the go-to-shop
// dialog, credits asked of the wallet (settled into the mirror without a server, confirmed by a
// stand-in server), the label's digit groups, the last change and the accumulated figure.
#include "profile/wallet/coin_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/store/store.h"
#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "presentation/sound/sfx_sounds.h"
#include "presentation/sound/sound_player.h"
#include "profile/statistics/player_panel.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/wallet/coin_label.h"
#include "profile/wallet/coin_text.h"
#include "profile/wallet/set_coins_text.h"
#include "tests/ui/dialogs/dialog_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs against a results scene put together from the real parts, with no wallet hook set by
// default. Tests that need a server's answer install addCoins themselves and run the list it
// receives.
class CoinManagerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::SFX_ON, 1);
        // Stored before the scene loads, so that the label can show this balance from the start.
        PlayerProperties::SetCoins(1234567);
        // Registers the function that fills the scene; the objects are created when LoadScene runs
        // it, not here.
        SceneManager::Register(ScenesNumeration::ResultsScene, "ResultsScene", [](Scene&) {
            GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
            manager->AddComponent<DialogManager>();
            manager->AddComponent<CoinManager>();
            GameObject::Create(Extensions::ObjectName)->AddComponent<Extensions>();
            GameObject* sounds = GameObject::Create("UISounds");
            for (int i = 0; i < 2; ++i) sounds->AddComponent<AudioSource>();
            sounds->AddComponent<SFXSounds>();
            sounds->AddComponent<SoundPlayer>();
            CoinLabel::Build(5, false);
            UiNode canvas = UiNode::Canvas("PanelCanvas", 1);
            PlayerPanel::Build(canvas.Node("Slot").Stretch(), false);
        });
        SceneManager::LoadScene(ScenesNumeration::ResultsScene);
        Frame(2);
        // The scene brings its own dialog manager, so the pointer from the base fixture is
        // replaced. Both components are looked up only after the frames that follow the load.
        manager = DialogManager::Find();
        coins = CoinManager::Find();
    }

    // The coin label hangs under the object named "Canvas"; the player panel has a canvas of its
    // own, "PanelCanvas".
    static std::string Label() {
        return GameObject::Find("Canvas")->FindChild(CoinManager::LabelPath)->GetComponent<Text>()->GetText();
    }
    // Names the clips playing at this moment, in the order of the sources, with an empty list for
    // silence.
    static std::vector<std::string> CoinSoundsPlaying() {
        std::vector<std::string> names;
        for (AudioSource* source : GameObject::Find("UISounds")->GetComponents<AudioSource>())
            if (source->IsPlaying()) names.push_back(source->Clip()->Name());
        return names;
    }
    // The text of the pending dialog's open panel: the information or the go-to-shop one.
    std::string DialogTitle(const char* panel = "InformationDialog") const {
        // With no dialog pending the result is an empty string, so a comparison fails readably
        // instead of following a null pointer.
        GameObject* dialog = manager->pendingDialog.Get();
        return dialog
                   ? UiNode(dialog).Find(std::string("DialogPanel/") + panel + "/Objects/Desc").Get<Text>()->GetText()
                   : "";
    }

    CoinManager* coins = nullptr;
};

TEST(CoinText, GroupsDigitsInThreesWithASpace) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1 000"}, {123456, "123 456"}, {1234567, "1 234 567"}, {-4500, "-4 500"}};
    // Groups are counted from the right, and the sign takes no place in them: -4500 becomes "-4
    // 500", 1234567 becomes "1 234 567".
    for (const auto& [amount, shown] : cases) EXPECT_EQ(CoinText::Grouped(amount), shown) << amount;
}

TEST_F(CoinManagerTest, TheResultsScreensLabelShowsTheBalanceInDigitGroupsFromTheFirstFrame) {
    ASSERT_TRUE(coins);
    EXPECT_EQ(Label(), "1 234 567");
}

TEST_F(CoinManagerTest, APurchaseOfExactlyTheBalancePassesAndOneCoinMoreOpensTheShopDialog) {
    PlayerProperties::SetCoins(500);
    // Exactly the price is enough: 500 of 500 passes and opens nothing, while 499 is refused.
    EXPECT_TRUE(coins->CanBeginTransaction(500, true));
    Frame();
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);
    PlayerProperties::SetCoins(499);
    EXPECT_FALSE(coins->CanBeginTransaction(500, true));
    Frame(2);
    EXPECT_EQ(DialogTitle("ConfirmationDialog"), "NOT ENOUGH COINS \n[<sprite=0> 500 NEEDED]");
    // The flag decides only whether the dialog names the amount needed; the answer is the same
    // with false.
    EXPECT_FALSE(coins->CanBeginTransaction(500, false));
    Frame(2);
    EXPECT_EQ(DialogTitle("ConfirmationDialog"), "NOT ENOUGH COINS");
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 499) << "the check never spends";
}

TEST_F(CoinManagerTest, NothingOrANegativeAmountAsksNothingAndRunsNoAction) {
    int requests = 0, actions = 0;
    // Counts requests instead of answering them, so even one call for 0 or -5 would show up.
    WalletHooks::Current().addCoins = [&](int, ItemToBuy, WalletHooks::ActionList, WalletHooks::ActionList) {
        ++requests;
    };
    for (int amount : {0, -5})
        coins->AddCoins(amount, ItemToBuy::NULL_ITEM, {[&] { ++actions; }}, {[&] { ++actions; }});
    // Back to the behaviour without a server, where a credit is settled directly; nothing must
    // happen there for 0 either.
    WalletHooks::Reset();
    coins->AddCoins(0, ItemToBuy::NULL_ITEM);
    // Ninety frames leave time for a delayed refusal to open its dialog, so the null check below
    // covers that as well.
    Frame(90);
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 1234567);
}

TEST_F(CoinManagerTest, AConfirmedCreditRunsTheCallersActionsThenTheCoinSoundThenTheLabel) {
    WalletHooks::ActionList confirmed;
    int quantity = 0;
    ItemToBuy item = ItemToBuy::NULL_ITEM;
    WalletHooks::Current().addCoins = [&](int q, ItemToBuy i, WalletHooks::ActionList onSuccess,
                                          WalletHooks::ActionList) {
        quantity = q;
        item = i;
        // The list is kept rather than run, so the test can step through it and look between the
        // actions.
        confirmed = std::move(onSuccess);
    };
    std::vector<std::string> seen;
    coins->AddCoins(250, ItemToBuy::COINS_REWARD, {[&] { seen.push_back("caller " + Label()); }});
    EXPECT_EQ(quantity, 250);
    EXPECT_EQ(item, ItemToBuy::COINS_REWARD);
    ASSERT_EQ(confirmed.size(), 3u);
    // The server's wallet reply rewrote the mirror before the success list runs.
    PlayerProperties::SetCoins(1234567 + 250);
    // The caller's action comes first and still reads the old label, although the balance has
    // already changed.
    confirmed[0]();
    confirmed[1]();
    // Read between the second and third action: the sound has started while the label is not yet
    // refreshed.
    seen.push_back(CoinSoundsPlaying().empty() ? "silent" : CoinSoundsPlaying().front());
    confirmed[2]();
    seen.push_back(Label());
    // The label changes last, to 1234567 + 250 = 1234817.
    EXPECT_EQ(seen, (std::vector<std::string>{"caller 1 234 567", "Sounds/CoinsAdd", "1 234 817"}));
}

TEST_F(CoinManagerTest, WithoutAListTheConfirmedCreditStillSoundsAndRefreshes) {
    WalletHooks::ActionList confirmed;
    WalletHooks::Current().addCoins = [&](int, ItemToBuy, WalletHooks::ActionList onSuccess, WalletHooks::ActionList) {
        confirmed = std::move(onSuccess);
    };
    coins->AddCoins(10, ItemToBuy::NULL_ITEM);
    // Without a caller's action only the sound and the label refresh remain.
    ASSERT_EQ(confirmed.size(), 2u);
    // Deliberately not the old balance plus 10: the label must show what the mirror holds, not add
    // the credit itself.
    PlayerProperties::SetCoins(20);
    for (const auto& action : confirmed) action();
    EXPECT_EQ(CoinSoundsPlaying(), std::vector<std::string>{"Sounds/CoinsAdd"});
    EXPECT_EQ(Label(), "20");
}

TEST_F(CoinManagerTest, WithoutAServerACreditIsSettledIntoTheMirrorAndShownAtOnce) {
    std::vector<std::string> seen;
    // No hook is installed, so the success list runs inside this call and everything below is
    // checked without a frame in between.
    coins->AddCoins(100, ItemToBuy::COINS_REWARD, {[&] { seen.push_back("paid " + Label()); }},
                    {[&] { seen.push_back("failed"); }});
    seen.push_back(CoinSoundsPlaying().empty() ? "silent" : CoinSoundsPlaying().front());
    seen.push_back(Label());
    // The order is the same as with a server: the caller sees the old label, then comes the sound,
    // then the new balance of 1234567 + 100.
    EXPECT_EQ(seen, (std::vector<std::string>{"paid 1 234 567", "Sounds/CoinsAdd", "1 234 667"}));
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 1234667);
    EXPECT_EQ(coins->GetLastTransaction(), 100);
    Frame(90);
    EXPECT_EQ(manager->pendingDialog.Get(), nullptr) << "no refusal follows";
}

TEST_F(CoinManagerTest, TheLastChangeIsKeptWithItsSignAndThePanelShowsASpendInRed) {
    PlayerProperties::SaveLastTransaction(40, true);
    // A change of 0 is not stored, so the 40 from before remains.
    coins->SaveLastTransaction(0, true);
    EXPECT_EQ(coins->GetLastTransaction(), 40);
    // The flag false marks a spend: 120 is stored as -120 and reaches the panel with its minus
    // sign and in red.
    coins->SaveLastTransaction(120, false);
    EXPECT_EQ(coins->GetLastTransaction(), -120);
    Text* change = GameObject::Find("PlayerPanel")->FindChild("Coins/CoinDesc")->GetComponent<Text>();
    EXPECT_EQ(change->GetText(), "-120");
    EXPECT_EQ(change->Color(), PlayerPanelManager::red);
}

TEST_F(CoinManagerTest, TheAccumulatedFigureAddsTheOwnedLevelsPricesAndTheJumpPacks) {
    PlayerProperties::SetCoins(1000);
    // A level counts with the prices of all the steps up to it: skis 2 is 30 + 1500 and equipment
    // 3 is 10 + 500 + 10000, while suit 0 adds nothing.
    PlayerProperties::SetPlayerLevelPrefs(Level::SKIS, 2);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 0);
    PlayerProperties::SetPlayerLevelPrefs(Level::EQUIPMENT, 3);
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 1);
    Store::Current().SetInt("itemID_jumps100", 1);
    // Called again because the scene's start has already passed with the earlier balance and no
    // levels.
    coins->SetCoinsAccumulatedOnStart();
    // 1000 + skis 30 + 1500 + equipment 10 + 500 + 10000 + stability 40 + one 100-pack 25000.
    EXPECT_EQ(coins->GetCoinsAccumuated(), 1000 + 30 + 1500 + 10 + 500 + 10000 + 40 + 25000);
    // At level 0 no step has been bought, so the sum is 0, not the price of the first level.
    EXPECT_EQ(coins->CalculateLevelCoins(Level::SUIT), 0);
}

TEST_F(CoinManagerTest, TheProfileTitlesCoinTextPutsTheCoinBeforeThePlainAmount) {
    UiNode label = UiNode::Canvas("Title").Label("CoinsTextPrefab", "");
    auto* coinsText = label.Object()->AddComponent<SetCoinsText>();
    coinsText->SetText(1500);
    // The amount stays plain here, 1500 and not "1 500" as on the results screen's label.
    EXPECT_EQ(label.Get<Text>()->GetText(), "<sprite=0><space=5>1500");
}

}  // namespace
