/*
 * Checks the rules of the jumper's state machine as plain function calls, with no engine or
 * jumper: which state may follow which, how a fall changes that, and how a state is classed as
 * sliding, able to land or known to the network. The landing type is an input to the transition
 * check, so the same pair of states can give different answers.
 */
#include "jumper/states/state.h"

#include <gtest/gtest.h>

namespace {

TEST(State, TransitionTable) {
    using S = State;
    struct Case {
        S from;
        S to;
        bool allowed;
    };
    // Only chosen pairs are listed, allowed and refused ones mixed; a pair missing here is
    // untested, not forbidden.
    const Case cases[] = {
        {S::STATE_GATE, S::STATE_SLIDE, true},       {S::STATE_GATE, S::STATE_ENDED, true},
        {S::STATE_GATE, S::STATE_FLYING, false},     {S::STATE_SLIDE, S::STATE_FLYING, false},
        {S::STATE_SLIDE, S::STATE_INAIR, true},      {S::STATE_SLIDE, S::STATE_BOUNCE, true},
        {S::STATE_INAIR, S::STATE_FLYING, true},     {S::STATE_INAIR, S::STATE_LANDED, true},
        {S::STATE_PREBOUNCE, S::STATE_BOUNCE, true}, {S::STATE_PREBOUNCE, S::STATE_FLYING, false},
        {S::STATE_BOUNCE, S::STATE_FLYING, true},    {S::STATE_FLYING, S::STATE_LANDING, true},
        {S::STATE_FLYING, S::STATE_ENDED, false},    {S::STATE_LANDING, S::STATE_LANDED, true},
        {S::STATE_LANDED, S::STATE_ENDED, true},     {S::STATE_LANDED, S::STATE_GATE, false},
        {S::STATE_ENDED, S::STATE_GATE, true},       {S::STATE_ENDED, S::STATE_SLIDE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateTransitionCheck(c.from, c.to, LandingType::NULL_), c.allowed)
            << StateName(c.from) << " -> " << StateName(c.to);
}

// A fall overrides the ordinary table. FLYING to ENDED is refused there and allowed here, while
// ENDED to GATE and FLYING to LANDING are allowed there and refused here.
TEST(State, AfterAFallOnlyLandedAndEndedFollow) {
    EXPECT_TRUE(StateTransitionCheck(State::STATE_LANDED, State::STATE_LANDED, LandingType::FALL));
    EXPECT_TRUE(StateTransitionCheck(State::STATE_FLYING, State::STATE_ENDED, LandingType::FALL));
    EXPECT_FALSE(StateTransitionCheck(State::STATE_ENDED, State::STATE_GATE, LandingType::FALL));
    EXPECT_FALSE(StateTransitionCheck(State::STATE_FLYING, State::STATE_LANDING, LandingType::FALL));
}

TEST(State, SlidingLandingAndNetworkStates) {
    EXPECT_TRUE(StateIsSliding(State::STATE_GATE, 99));
    // In STATE_INAIR the second argument decides, with the limit between 0.34 and 0.36; the gate
    // counts as sliding even at 99, and flying does not even at 0.
    EXPECT_TRUE(StateIsSliding(State::STATE_INAIR, 0.34f));
    EXPECT_FALSE(StateIsSliding(State::STATE_INAIR, 0.36f));
    EXPECT_FALSE(StateIsSliding(State::STATE_FLYING, 0));
    EXPECT_TRUE(StateIsAbleToLand(State::STATE_INAIR));
    EXPECT_TRUE(StateIsAbleToLand(State::STATE_LANDING));
    EXPECT_FALSE(StateIsAbleToLand(State::STATE_PREBOUNCE));
    EXPECT_FALSE(StateIsAbleToLand(State::STATE_LANDED));

    EXPECT_EQ(StateToNetworkState(State::STATE_GATE), 1);
    EXPECT_EQ(StateToNetworkState(State::STATE_SLIDE), 2);
    EXPECT_EQ(StateToNetworkState(State::STATE_FLYING), 3);
    EXPECT_EQ(StateToNetworkState(State::STATE_LANDED), 4);
    EXPECT_EQ(StateToNetworkState(State::STATE_ENDED), 5);
    // These passing states have no network number of their own, so the result must test as false.
    EXPECT_FALSE(StateToNetworkState(State::STATE_PREBOUNCE));
    EXPECT_FALSE(StateToNetworkState(State::STATE_BOUNCE));
    EXPECT_FALSE(StateToNetworkState(State::STATE_LANDING));
}

}  // namespace
