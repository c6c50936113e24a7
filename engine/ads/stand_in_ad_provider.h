// StandInAdProvider: the advertising service of a build without an advert network. Every call is
// answered at once, within the call, by what a test scripted for the next advert: it completes,
// is skipped, fails to load, fails to show or ends with an unknown result. Unscripted adverts
// complete. It counts what it was asked, so that a test can see the game's side of the exchange.
#pragma once

#include "engine/ads/ad_provider.h"

#include <deque>
#include <set>
#include <string>

class StandInAdProvider : public AdProvider {
public:
    enum class Outcome { COMPLETES, SKIPPED, FAILS_TO_LOAD, FAILS_TO_SHOW, ENDS_UNKNOWN };

    bool supported = true;
    bool initializationFails = false;

    // The outcomes of the next adverts, one per load, in order.
    void Script(std::initializer_list<Outcome> outcomes) { script.insert(script.end(), outcomes); }
    size_t Scripted() const { return script.size(); }

    bool IsSupported() const override { return supported; }
    void Initialize(const std::string& gameId, bool testMode, AdInitializationListener* listener) override;
    void Load(const std::string& placementId, AdLoadListener* listener) override;
    void Show(const std::string& placementId, AdShowListener* listener) override;

    int initializations = 0;
    std::string gameId;
    bool testMode = false;
    int loads = 0;
    int shows = 0;

private:
    std::deque<Outcome> script;
    // The placements loaded and not yet shown, and how the latest loaded advert ends.
    std::set<std::string> loaded;
    Outcome next = Outcome::COMPLETES;
};
