/*
 * Plays the advert service from a script: Load takes the next scripted outcome and remembers it,
 * and Show turns it into listener calls before returning. A null listener is allowed throughout,
 * and the counters still rise.
 */
#include "engine/ads/stand_in_ad_provider.h"

void StandInAdProvider::Initialize(const std::string& id, bool test, AdInitializationListener* listener) {
    ++initializations;
    gameId = id;
    testMode = test;
    if (!listener) return;
    if (initializationFails)
        listener->OnInitializationFailed(AdInitializationError::INTERNAL_ERROR, "stand-in initialisation failed");
    else
        listener->OnInitializationComplete();
}

void StandInAdProvider::Load(const std::string& placementId, AdLoadListener* listener) {
    ++loads;
    // An empty script means the advert completes. After Script({SKIPPED, FAILS_TO_LOAD}) the first
    // load is shown as skipped, the second fails and the third completes.
    Outcome outcome = Outcome::COMPLETES;
    if (!script.empty()) {
        outcome = script.front();
        script.pop_front();
    }
    if (outcome == Outcome::FAILS_TO_LOAD) {
        loaded.erase(placementId);
        if (listener) listener->OnAdFailedToLoad(placementId, AdLoadError::NO_FILL, "no stand-in advert to load");
        return;
    }
    // One outcome serves all placements, so the latest successful load decides how any of them
    // ends. It is stored before the listener runs, which may therefore call Show from within
    // OnAdLoaded.
    next = outcome;
    loaded.insert(placementId);
    if (listener) listener->OnAdLoaded(placementId);
}

void StandInAdProvider::Show(const std::string& placementId, AdShowListener* listener) {
    ++shows;
    // A placement plays once per load.
    const bool ready = loaded.erase(placementId) > 0;
    // The load is already used up here, even when nobody listens.
    if (!listener) return;
    if (!ready) {
        listener->OnShowFailure(placementId, AdShowError::NOT_READY, "the placement is not loaded");
        return;
    }
    if (next == Outcome::FAILS_TO_SHOW) {
        listener->OnShowFailure(placementId, AdShowError::VIDEO_PLAYER_ERROR, "the stand-in failed to show");
        return;
    }
    listener->OnShowStart(placementId);
    const ShowCompletionState state = next == Outcome::SKIPPED        ? ShowCompletionState::SKIPPED
                                      : next == Outcome::ENDS_UNKNOWN ? ShowCompletionState::UNKNOWN
                                                                      : ShowCompletionState::COMPLETED;
    listener->OnShowComplete(placementId, state);
}
