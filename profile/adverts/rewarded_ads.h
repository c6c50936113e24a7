// Area profile/adverts: the rewarded adverts: the one component that talks to the advertising service and grants what a watched advert earns.
// RewardedAds: on the persistent object "AdManager". It initialises the advertising service, loads
// and shows the one placement "rewardedVideo" for the kind of advert a button asked for, and grants
// that kind's reward once the advert was watched to the end: ten training attempts or 250 coins
// through the server-held wallet, or one step more of the results screen's coin multiplier. A
// watched advert is counted ("adtra", "adcup") only once its reward has been given, so that an
// advert the server refused is not counted.
#pragma once

#include "engine/ads/ad_provider.h"
#include "engine/core/component.h"

#include <string>

class RewardedAds : public Component, public AdInitializationListener, public AdLoadListener, public AdShowListener {
public:
    enum class AdType { NULL_AD = 0, TRAINING_ATTEMPTS = 1, COIN_MULTIPLIER = 2, CHALLENGE_ATTEMPT = 3, COINS_250 = 4 };

    static constexpr const char* Placement = "rewardedVideo";
    static constexpr const char* LoadingAd = "LOADING AD";
    static constexpr const char* FailedToLoad = "AD FAILED TO LOAD";
    static constexpr const char* SkippedWarning = "The player skipped the video - DO NOT REWARD!";
    static constexpr const char* FailedToShow = "Video failed to show";
    // The stored counts of watched adverts that gave training attempts and a higher multiplier.
    static constexpr const char* TrainingAdsKey = "adtra";
    static constexpr const char* MultiplierAdsKey = "adcup";
    static constexpr int TrainingAttemptsPerAd = 10;
    static constexpr int CoinsPerAd = 250;

    static RewardedAds* Find();

    std::string rewarded_video_ad = Placement;
    // The advertising service's id of this game, from the server configuration.
    std::string store_id;
    AdType AD = AdType::NULL_AD;

    void Start() override;

    void ShowAd(AdType kind);
    void HandleShowResult(ShowCompletionState result);
    void RefreshTrainingPass();

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, AdLoadError error, const std::string& message) override;
    void OnShowFailure(const std::string& placementId, AdShowError error, const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, ShowCompletionState state) override;

private:
    void GrantTrainingAttempts();
    void GrantCoins();
    void RaiseMultiplier();
};
