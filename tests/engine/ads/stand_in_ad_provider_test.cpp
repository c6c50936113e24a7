// The stand-in advertising service: each scripted outcome answers a load and a show with the
// notifications a real service sends, at once; unscripted adverts complete, and a placement plays
// once per load.
#include "engine/ads/stand_in_ad_provider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down every notification it hears, in order.
struct Recorder : AdInitializationListener, AdLoadListener, AdShowListener {
    std::vector<std::string> heard;
    void OnInitializationComplete() override { heard.push_back("initialised"); }
    // The error code and its message are dropped, so the tests check which notification came, not
    // the reason it gave.
    void OnInitializationFailed(AdInitializationError, const std::string&) override { heard.push_back("init failed"); }
    void OnAdLoaded(const std::string& id) override { heard.push_back("loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, AdLoadError, const std::string&) override {
        heard.push_back("load failed " + id);
    }
    void OnShowFailure(const std::string&, AdShowError, const std::string&) override { heard.push_back("show failed"); }
    void OnShowStart(const std::string&) override { heard.push_back("started"); }
    void OnShowClick(const std::string&) override { heard.push_back("clicked"); }
    void OnShowComplete(const std::string&, ShowCompletionState state) override {
        // The state is written as its number: 0 for a skipped advert, 1 for a completed one and 2
        // for an unknown ending.
        heard.push_back("complete " + std::to_string(static_cast<int>(state)));
    }
};

using Outcome = StandInAdProvider::Outcome;

TEST(StandInAdProvider, EachScriptedOutcomeAnswersLoadAndShowAtOnce) {
    const struct {
        Outcome outcome;
        std::vector<std::string> heard;
    } cases[] = {
        {Outcome::COMPLETES, {"loaded p", "started", "complete 1"}},
        {Outcome::SKIPPED, {"loaded p", "started", "complete 0"}},
        {Outcome::ENDS_UNKNOWN, {"loaded p", "started", "complete 2"}},
        {Outcome::FAILS_TO_SHOW, {"loaded p", "show failed"}},
        // Nothing was loaded, so the show that follows finds no advert.
        {Outcome::FAILS_TO_LOAD, {"load failed p", "show failed"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new service and recorder, so no scripted outcome, loaded placement or
        // noted line carries over from the case before.
        StandInAdProvider service;
        Recorder recorder;
        service.Script({c.outcome});
        service.Load("p", &recorder);
        service.Show("p", &recorder);
        EXPECT_EQ(recorder.heard, c.heard) << static_cast<int>(c.outcome);
        // One load and one show use up a single scripted outcome between them, also when the load
        // fails.
        EXPECT_EQ(service.Scripted(), 0u);
    }
}

TEST(StandInAdProvider, UnscriptedAdvertsCompleteAndAPlacementPlaysOncePerLoad) {
    StandInAdProvider service;
    Recorder recorder;
    service.Script({Outcome::SKIPPED});
    // The first round takes the scripted SKIPPED and ends in "complete 0"; by the second the
    // script is empty, so the advert completes with 1.
    for (int i = 0; i < 2; ++i) {
        service.Load("p", &recorder);
        service.Show("p", &recorder);
    }
    // The second show used up the last load, so this one has no advert to play and is answered
    // with a failure alone.
    service.Show("p", &recorder);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"loaded p", "started", "complete 0", "loaded p", "started",
                                                        "complete 1", "show failed"}));
    EXPECT_EQ(service.loads, 2);
    // A show that fails is counted too: two in the loop and the one after it make 3, against 2
    // loads.
    EXPECT_EQ(service.shows, 3);
}

TEST(StandInAdProvider, InitialisationKeepsTheGameIdAndTestModeAndAnswersAsScripted) {
    StandInAdProvider service;
    Recorder recorder;
    service.Initialize("game-7", true, &recorder);
    // The flag is set between the two calls and changes only the answer of the second.
    service.initializationFails = true;
    service.Initialize("game-8", false, &recorder);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"initialised", "init failed"}));
    // A failed initialisation still counts, and it still replaces the game id and the test mode of
    // the one before.
    EXPECT_EQ(service.initializations, 2);
    EXPECT_EQ(service.gameId, "game-8");
    EXPECT_FALSE(service.testMode);
}

TEST(AdProvider, TheServiceInUseIsAStandInUntilAnotherIsInstalledAndAfterAReset) {
    ASSERT_NE(dynamic_cast<StandInAdProvider*>(&AdProvider::Current()), nullptr);
    auto installed = std::make_unique<StandInAdProvider>();
    // The plain pointer is taken before the move empties the owning one. It serves to recognise
    // the installed service and is not used again after Reset.
    StandInAdProvider* own = installed.get();
    AdProvider::Install(std::move(installed));
    EXPECT_EQ(&AdProvider::Current(), own);
    own->Initialize("installed", false, nullptr);
    AdProvider::Reset();
    auto* fresh = dynamic_cast<StandInAdProvider*>(&AdProvider::Current());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->initializations, 0);
}

}  // namespace
