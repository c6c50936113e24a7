/*
 * Checks which game modes pass match state changes on to the hooks, and what a process reset does
 * to hooks that were replaced. The first test builds a new game model for each mode, installs
 * recording closures and drives the state manager through three calls. The second puts doubles in
 * three hooks, resets the process state and calls the hooks again.
 */
#include "foundation/games/match_hooks.h"
#include "app/process_state.h"
#include "competition/match/match_model.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/service_hooks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = MatchState::State;

using MatchHooksTest = StoreTest;

// A double of the match client records the match state each update carries: the state just taken.
TEST_F(MatchHooksTest, OnlyANetworkGameTellsTheMatchServerOfItsStatesAndAsksForItsId) {
    struct Case {
        GameMode mode;
        std::vector<State> updates;
        uint16_t ownId;
    };
    const Case cases[] = {
        {GameMode::TOURNAMENT, {}, 0},
        {GameMode::TRAINING, {}, 0},
        {GameMode::DUEL, {State::SERIES1, State::AFTERSERIES1}, 7},
        {GameMode::WORLD_CUP_ONLINE, {State::SERIES1, State::AFTERSERIES1}, 7},
    };
    for (const Case& c : cases) {
        GameModeManager::GameModel = GameModel::Create(c.mode, nullptr, std::nullopt);
        MatchStateManager& states = GameModeManager::GameModel->match->StateManager;
        std::vector<State> updates;
        MatchHooks& hooks = MatchHooks::Current();
        // The closure refers to locals of this pass, so each pass must install its own before it
        // sets a state.
        hooks.clientCallStateUpdatePass = [&] { updates.push_back(states.GetMatchState()); };
        hooks.clientId = [] { return uint16_t{7}; };
        states.SetMatchState(State::SERIES1, false);
        // A state that is not ahead is refused and sends nothing.
        states.SetMatchState(State::SERIES1, false);
        // For DUEL the three calls leave two updates: SERIES1, nothing for the repeat, then
        // AFTERSERIES1.
        states.SetMatchState(State::AFTERSERIES1, false);
        EXPECT_EQ(updates, c.updates) << GameModeName(c.mode);
        // The hook answers 7 in every mode, so 0 for TRAINING shows that it was not consulted
        // there.
        EXPECT_EQ(CompetitorsManager::MyID(), c.ownId) << GameModeName(c.mode);
    }
}

TEST_F(MatchHooksTest, TheProcessStateResetBringsBackTheOfflineGame) {
    int sent = 0;
    MatchHooks::Current().clientCallIsReadyChange = [&](bool) { ++sent; };
    MatchHooks::Current().clientId = [] { return uint16_t{7}; };
    ServiceHooks::Current().getUserInfo = [&](const std::string&) { ++sent; };
    ResetProcessState();
    // The reset must leave hooks that can still be called and that no longer reach the counter.
    MatchHooks::Current().clientCallIsReadyChange(true);
    ServiceHooks::Current().getUserInfo("creator");
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(MatchHooks::Current().clientId(), 0);
}

}  // namespace
