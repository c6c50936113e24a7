// The rewarded adverts on a screen with the advert buttons, the stand-in advertising service and a
// stand-in server that confirms or refuses each wallet change when the test says: a watched advert
// grants its kind's reward once, a skipped or unknown one grants nothing, a failed load leaves the
// button to be pressed again, and the watched-advert counts grow only once the reward is given.
#include "profile/adverts/rewarded_ads.h"

#include "app/scenes/scene_builders.h"
#include "competition/control/result_manager.h"
#include "engine/ads/stand_in_ad_provider.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "foundation/player/item_to_buy.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "profile/wallet/coin_manager.h"
#include "tests/support/touch_steps.h"
#include "tests/ui/dialogs/dialog_fixture.h"
#include "ui/results/results_canvas_manager.h"
#include "ui/widgets/button_ad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Outcome = StandInAdProvider::Outcome;
using AdType = RewardedAds::AdType;

// A wallet change the stand-in server holds until the test answers it.
struct Asked {
    ItemToBuy item;
    int quantity;
    // Both lists are kept so that a test can play either answer later, after checking the state in
    // between.
    WalletHooks::ActionList onSuccess, onFail;
};

void RunAll(const WalletHooks::ActionList& actions) {
    for (const auto& action : actions) action();
}

// Builds the whole path of an advert: a button press reaches RewardedAds, which uses the installed
// provider, and a reward that needs the server lands in asked instead of changing the wallet.
// Tests therefore see three separate moments: the press, the request and the answer they give with
// RunAll.
class RewardedAdsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        auto installed = std::make_unique<StandInAdProvider>();
        // The raw pointer is taken before ownership moves into AdProvider, and stays usable only
        // while that provider remains installed.
        service = installed.get();
        AdProvider::Install(std::move(installed));
        GlobalVariables::SetOffline(false);
        ServerConfig config;
        config.advertGameId = "test-game";
        // The game id has to be in place before RewardedAds is created below, since its start
        // passes the id on to the service.
        GlobalVariables::SetServerConfig(config);
        // This comes before the hooks are replaced, so that the recording versions below are the
        // ones left in place.
        InstallOnlineServices();
        WalletHooks& wallet = WalletHooks::Current();
        // The two hooks take item and quantity in opposite orders, while Asked stores the item
        // first in both cases. Both lambdas capture the fixture, so they must not be called once
        // it is gone.
        wallet.addCoins = [this](int quantity, ItemToBuy item, WalletHooks::ActionList ok, WalletHooks::ActionList no) {
            asked.push_back({item, quantity, std::move(ok), std::move(no)});
        };
        wallet.addAttempts = [this](ItemToBuy item, int quantity, WalletHooks::ActionList ok,
                                    WalletHooks::ActionList no) {
            asked.push_back({item, quantity, std::move(ok), std::move(no)});
        };
        manager->GetGameObject().AddComponent<CoinManager>();
        ads = GameObject::Create("AdManager")->AddComponent<RewardedAds>();
        UiNode canvas = UiNode::Canvas("AdvertCanvas", 1);
        for (const char* name : {"PlayAdTraining", "Ads", "AdChallenge", "PlayAdDoubler"}) {
            // The buttons stand at 600, 400, 200 and 0. buttons.size() is unsigned, so this sum
            // must not drop below zero.
            UiNode button = canvas.Button(name, "OFFER").Size(300, 120).Position(0, 600 - 200 * buttons.size());
            buttons.push_back(button.Object()->AddComponent<ButtonAd>());
        }
        ResultsCanvasManager::Build(canvas.Node("Results").Size(1000, 200).Position(0, -600), glm::vec4(1));
        Frame(2);
    }

    // An unknown name gives null, and Press and Label use the result directly, so they may be
    // given only the names created in SetUp.
    ButtonAd* ButtonNamed(const std::string& name) const {
        for (ButtonAd* button : buttons)
            if (button->GetGameObject().Name() == name) return button;
        return nullptr;
    }
    void Press(const std::string& name) { Tap(::CentreOf(&ButtonNamed(name)->GetGameObject())); }
    std::string Label(const std::string& name) const {
        return ButtonNamed(name)->GetGameObject().GetComponentInChildren<Text>()->GetText();
    }
    // An empty string means that no dialog is pending, which lets a test check that a dialog has
    // closed.
    std::string DialogText() const {
        GameObject* dialog = manager->pendingDialog.Get();
        return dialog ? UiNode(dialog).Find("DialogPanel/InformationDialog/Objects/Desc").Get<Text>()->GetText() : "";
    }
    static int Count(const char* key) { return Store::Current().GetInt(key); }

    StandInAdProvider* service = nullptr;
    RewardedAds* ads = nullptr;
    std::vector<ButtonAd*> buttons;
    std::vector<Asked> asked;
};

TEST_F(RewardedAdsTest, StartInitialisesTheServiceWithTheConfiguredGameIdAndTestModeOff) {
    EXPECT_EQ(service->initializations, 1);
    EXPECT_EQ(service->gameId, "test-game");
    EXPECT_FALSE(service->testMode);
    EXPECT_EQ(ads->store_id, "test-game");
}

// The provider is switched to unsupported only after SetUp has already started one RewardedAds, so
// the count stays at 1 instead of being 0.
TEST_F(RewardedAdsTest, AnUnsupportedServiceIsNotInitialised) {
    service->supported = false;
    GameObject::Create("AdManager2")->AddComponent<RewardedAds>();
    Frame();
    EXPECT_EQ(service->initializations, 1) << "only the first, supported start";
}

TEST_F(RewardedAdsTest, AWatchedAdvertAsksTheServerOnceForItsButtonsReward) {
    const struct {
        const char* button;
        ItemToBuy item;
        int quantity;
    } cases[] = {
        {"PlayAdTraining", ItemToBuy::TRAINING_ATTEMPTS10, 10},
        {"Ads", ItemToBuy::COINS_REWARD, 250},
    };
    for (const auto& c : cases) {
        // Requests pile up in the fixture, so they are cleared to let index 0 mean this row's
        // request.
        asked.clear();
        Press(c.button);
        ASSERT_EQ(asked.size(), 1u) << c.button;
        EXPECT_EQ(asked[0].item, c.item) << c.button;
        EXPECT_EQ(asked[0].quantity, c.quantity) << c.button;
        EXPECT_EQ(DialogText(), "") << "the loading dialog closed once the advert loaded";
        Frame(200);
    }
    EXPECT_EQ(service->loads, 2);
    EXPECT_EQ(service->shows, 2);
}

TEST_F(RewardedAdsTest, ASkippedAnUnknownOrAChallengeAdvertGrantsNothingAndCountsNothing) {
    const struct {
        const char* button;
        Outcome outcome;
        const char* label;
    } cases[] = {
        {"PlayAdTraining", Outcome::SKIPPED, "OFFER"},
        {"Ads", Outcome::FAILS_TO_SHOW, "OFFER"},
        {"Ads", Outcome::ENDS_UNKNOWN, "FAILED TO LOAD AD, TRY AGAIN"},
        {"AdChallenge", Outcome::COMPLETES, "FAILED TO LOAD AD, TRY AGAIN"},
    };
    for (const auto& c : cases) {
        service->Script({c.outcome});
        Press(c.button);
        EXPECT_TRUE(asked.empty()) << c.button << " " << static_cast<int>(c.outcome);
        // The text is read from the Ads button whichever button was pressed, and it carries over
        // between rows. The last row therefore expects the text that the third row has already put
        // there.
        EXPECT_EQ(Label("Ads"), c.label) << static_cast<int>(c.outcome);
        // Ads is pressed in two rows running, and a pressed button can stay disabled for a while,
        // so frames must pass before the next tap.
        Frame(200);
    }
    EXPECT_EQ(Count(RewardedAds::TrainingAdsKey), 0);
    EXPECT_EQ(Count(RewardedAds::MultiplierAdsKey), 0);
}

TEST_F(RewardedAdsTest, AFailedLoadSaysSoAndThePressedButtonComesBackForAnotherTry) {
    service->Script({Outcome::FAILS_TO_LOAD});
    Press("Ads");
    EXPECT_EQ(DialogText(), RewardedAds::FailedToLoad);
    EXPECT_EQ(service->shows, 0);
    EXPECT_TRUE(asked.empty());
    Button* button = ButtonNamed("Ads")->adButton;
    EXPECT_FALSE(button->IsInteractable());
    // The delay is turned into frames at 60 a second, with two more as a margin around the moment
    // of re-enabling.
    Frame(static_cast<int>(ButtonAd::ReenableDelay * 60) + 2);
    EXPECT_TRUE(button->IsInteractable());
    // The failure dialog is still pending at this point, so it is closed and given 60 frames
    // before the button is tapped again.
    manager->CloseAllDialogs();
    Frame(60);
    Press("Ads");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].quantity, 250);
    EXPECT_EQ(ads->AD, AdType::COINS_250);
}

TEST_F(RewardedAdsTest, TheTrainingAdvertIsCountedOnlyOnceTheServerConfirmedTheAttempts) {
    Press("PlayAdTraining");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Count(RewardedAds::TrainingAdsKey), 0) << "not before the server answers";
    // Playing the refusal first shows that the count does not depend on the request having been
    // made. The first entry stays in the list, so the second press is found at index 1.
    RunAll(asked[0].onFail);
    EXPECT_EQ(Count(RewardedAds::TrainingAdsKey), 0) << "nor when it refuses";
    Frame(200);
    Press("PlayAdTraining");
    ASSERT_EQ(asked.size(), 2u);
    RunAll(asked[1].onSuccess);
    EXPECT_EQ(Count(RewardedAds::TrainingAdsKey), 1);
    EXPECT_EQ(Label("PlayAdTraining"), "WANT MORE RECORD ATTEMPTS?");
}

TEST_F(RewardedAdsTest, EachDoublerAdvertRaisesTheMultiplierOneStepUpToThreeAndHidesTheOffer) {
    // The multiplier is static and outlives a test, so the starting value is set here for the
    // sequence 2, 3, 3 to hold.
    ResultManager::bonusMultiplierForAd = 1;
    GameObject& doubler = ButtonNamed("PlayAdDoubler")->GetGameObject();
    const GameObject* bonus = GameObject::Find(ResultsCanvasManager::ObjectName)->FindChild("MultiplierBonus/Mult");
    for (const int expected : {2, 3, 3}) {
        // A completed doubler advert hides the offer by scaling it to zero. Without restoring the
        // scale, the check below would pass in the later rounds even if nothing had been hidden.
        doubler.transform.SetLocalScale(glm::vec3(1));
        ads->ShowAd(AdType::COIN_MULTIPLIER);
        EXPECT_EQ(ResultManager::GetBonusMultiplier(), expected);
        EXPECT_EQ(doubler.transform.LocalScale().x, 0);
        EXPECT_EQ(bonus->GetComponent<Text>()->GetText(), ResultsCanvasManager::MultiplierText(expected));
    }
    EXPECT_TRUE(asked.empty()) << "the multiplier is the results screen's own";
    // The third advert leaves the multiplier at 3 but is still counted, so this total follows
    // adverts watched, not steps gained.
    EXPECT_EQ(Count(RewardedAds::MultiplierAdsKey), 3);
}

TEST_F(RewardedAdsTest, ACompletedAdvertGrantsTheKindOfTheLatestAsk) {
    // The first ask fails to load and the second completes, so one request is expected, for the
    // training attempts and not for the coins asked for earlier.
    service->Script({Outcome::FAILS_TO_LOAD});
    ads->ShowAd(AdType::COINS_250);
    ads->ShowAd(AdType::TRAINING_ATTEMPTS);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].item, ItemToBuy::TRAINING_ATTEMPTS10);
}

TEST_F(RewardedAdsTest, OfflineAPressSaysSoAndAsksForNoAdvert) {
    GlobalVariables::SetOffline(true);
    Press("Ads");
    // The press is stopped before the provider is reached: no load is counted, and the player gets
    // the offline message instead.
    EXPECT_EQ(service->loads, 0);
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(DialogText(), ConfirmationDialog::OfflineMessage);
}

}  // namespace
