// AdProvider: the platform's rewarded-video advertising service as the game sees it: whether the
// device supports it, its initialisation with the game's id and a test-mode switch, the loading
// and the showing of a placement, and the notifications each of them answers with on the main
// thread. The service in use is process-wide; this build has no advert network, so it is always
// a stand-in unless a test installs another.
#pragma once

#include <memory>
#include <string>

// How a shown advert ended, as the service reports it.
enum class ShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

enum class AdInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT };
enum class AdLoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, NO_FILL, TIMEOUT };
enum class AdShowError { UNKNOWN, NOT_INITIALIZED, NOT_READY, VIDEO_PLAYER_ERROR, NO_CONNECTION };

class AdInitializationListener {
public:
    virtual ~AdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdInitializationError error, const std::string& message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, AdLoadError error, const std::string& message) = 0;
};

class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, AdShowError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class AdProvider {
public:
    virtual ~AdProvider() = default;

    virtual bool IsSupported() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode, AdInitializationListener* listener) = 0;
    // The listener must outlive the answer; the service answers on the main thread.
    virtual void Load(const std::string& placementId, AdLoadListener* listener) = 0;
    virtual void Show(const std::string& placementId, AdShowListener* listener) = 0;

    static AdProvider& Current();
    // The service from now on; null brings back a fresh stand-in.
    static void Install(std::unique_ptr<AdProvider> provider);
    // A fresh stand-in, as at program start; the engine's state reset calls it.
    static void Reset();
};
