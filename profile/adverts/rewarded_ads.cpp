/*
 * Shows rewarded adverts and pays out what each one promises. ShowAd remembers the kind and asks
 * the provider to load; the provider then calls back into this object, which shows the loaded
 * advert and, on its completion, pays the reward for the remembered kind. Training attempts and
 * coins update the screen from callbacks passed with the request, while the results multiplier is
 * raised on the spot.
 */
#include "profile/adverts/rewarded_ads.h"

#include "competition/control/result_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/player/item_to_buy.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "profile/statistics/player_panel_manager.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/hud/canvas_manager.h"
#include "ui/results/results_canvas_manager.h"
#include "ui/widgets/button_ad.h"

#include <string>

namespace {

constexpr const char* CoinsAnimationObject = "AnimAdsCoins";
constexpr const char* CoinsAnimationState = "Cadd";

// T is named by the caller and F is deduced. Having no such component on the screen is fine: the
// action just does not run.
template <typename T, typename F>
void ForEvery(F&& action) {
    for (T* component : GameObject::FindObjectsOfType<T>(true)) action(*component);
}

void CountOne(const char* key) {
    Store& store = Store::Current();
    store.SetInt(key, store.GetInt(key) + 1);
}

}  // namespace

RewardedAds* RewardedAds::Find() { return GameObject::FindObjectOfType<RewardedAds>(true); }

void RewardedAds::Start() {
    store_id = GlobalVariables::GetServerConfig().advertGameId;
    AdProvider& service = AdProvider::Current();
    // The provider reports back to this object, and an unsupported platform is left uninitialised.
    if (service.IsSupported()) service.Initialize(store_id, false, this);
}

void RewardedAds::ShowAd(AdType kind) {
    // The provider's callbacks carry a placement but not the kind of reward, so AD has to hold it
    // until the result arrives.
    AD = kind;
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->ShowSimpleDialog(LoadingAd, false, true);
    AdProvider::Current().Load(rewarded_video_ad, this);
}

void RewardedAds::OnAdLoaded(const std::string& placementId) {
    if (DialogManager* dialogs = DialogManager::Find()) dialogs->KillAllInformativeDialogs();
    AdProvider::Current().Show(placementId, this);
}

void RewardedAds::OnAdFailedToLoad(const std::string& placementId, AdLoadError, const std::string& message) {
    Log::Warning("Advert " + placementId + " failed to load: " + message);
    if (DialogManager* dialogs = DialogManager::Find()) {
        // The loading dialog is closed before the failure dialog opens; the other way round, the
        // new message would be closed as well.
        dialogs->KillAllInformativeDialogs();
        dialogs->ShowSimpleDialog(FailedToLoad, false, true);
    }
}

void RewardedAds::OnShowComplete(const std::string&, ShowCompletionState state) { HandleShowResult(state); }

// The service's own reports of a showing: nothing of the game depends on them.
void RewardedAds::OnShowFailure(const std::string&, AdShowError, const std::string&) {}
void RewardedAds::OnShowStart(const std::string&) {}
void RewardedAds::OnShowClick(const std::string&) {}

void RewardedAds::OnInitializationComplete() { Log::Info("Adverts initialised"); }

void RewardedAds::OnInitializationFailed(AdInitializationError, const std::string& message) {
    Log::Warning("Adverts failed to initialise: " + message);
}

// Only COMPLETED reaches the rewards; a skipped advert just logs, and other results also give the
// advert buttons back.
void RewardedAds::HandleShowResult(ShowCompletionState result) {
    if (result == ShowCompletionState::SKIPPED) {
        Log::Warning(SkippedWarning);
        return;
    }
    if (result != ShowCompletionState::COMPLETED) {
        ForEvery<ButtonAd>([](ButtonAd& button) { button.ReturnButtonAfterFailedAd(); });
        Log::Error(FailedToShow);
        return;
    }
    switch (AD) {
    case AdType::TRAINING_ATTEMPTS: GrantTrainingAttempts(); break;
    case AdType::COINS_250: GrantCoins(); break;
    case AdType::COIN_MULTIPLIER: RaiseMultiplier(); break;
    // Nothing in the game counts challenge attempts yet.
    case AdType::CHALLENGE_ATTEMPT:
    case AdType::NULL_AD: break;
    }
}

// Counted once the server confirmed the attempts: the count goes to the server with the scores.
void RewardedAds::GrantTrainingAttempts() {
    // The callback may run after this object has gone, so it holds a Ref and checks it instead of
    // using this. The training text and the count do not depend on that check and are updated
    // either way.
    PlayerProperties::AddTrainingAttempts(TrainingAttemptsPerAd, {[self = Ref<RewardedAds>(this)] {
                                              if (CanvasManager* canvas = CanvasManager::Find())
                                                  canvas->RefreshTrainingText();
                                              if (RewardedAds* ads = self.Get()) ads->RefreshTrainingPass();
                                              CountOne(TrainingAdsKey);
                                          }},
                                          {});
}

void RewardedAds::GrantCoins() {
    CoinManager* coins = CoinManager::Find();
    // Checked before anything is requested, so without a wallet no coins are added and no
    // animation plays.
    if (!coins) {
        Log::Error("No wallet on this screen for the advert's coins");
        return;
    }
    coins->AddCoins(CoinsPerAd, ItemToBuy::COINS_REWARD, {[] {
                        // The panel and the animation are looked up when the callback runs, not
                        // when the coins are requested, so a screen without them is simply passed
                        // over.
                        if (PlayerPanelManager* panel = PlayerPanelManager::Find()) panel->RefreshPanel();
                        GameObject* animated = GameObject::Find(CoinsAnimationObject);
                        if (Animator* animator = animated ? animated->GetComponent<Animator>() : nullptr)
                            animator->Play(CoinsAnimationState);
                    }},
                    {});
}

// The multiplier belongs to the results screen alone; no server takes part.
void RewardedAds::RaiseMultiplier() {
    // Comes before the refreshes, so the buttons and the results are redrawn after the reward has
    // been applied.
    ResultManager::AdWatchedReward();
    CountOne(MultiplierAdsKey);
    ForEvery<ButtonAd>([](ButtonAd& button) {
        button.DisableButtonAfterSuccessfulAd();
        button.RefreshText();
    });
    ForEvery<ResultsCanvasManager>([](ResultsCanvasManager& canvas) { canvas.RefreshBonus(); });
}

void RewardedAds::RefreshTrainingPass() {
    ForEvery<ButtonAd>([](ButtonAd& button) {
        // Training adverts can be watched again, so their buttons come back, whereas
        // RaiseMultiplier disables them after one success.
        button.ReturnButtonAfterSuccessfulAd();
        button.RefreshText();
    });
    ForEvery<CanvasManager>([](CanvasManager& canvas) { canvas.RefreshTrainingText(); });
}
