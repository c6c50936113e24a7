#include "jumper/physics/aerodynamics.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

TEST(Aerodynamics, ANewStateChangeStopsTheLastOpeningOfTheAreas) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    auto* aerodynamics = GameObject::Create("Jumper")->AddComponent<Aerodynamics>();
    const auto frontAt30 = [&] { return aerodynamics->forces.FrontAreaAt(30); };
    aerodynamics->SetAreas(State::STATE_FLYING);
    engine.RunFrames(20);  // 0.4 s: the second step of the flight's opening
    EXPECT_FLOAT_EQ(frontAt30(), 0.75f);
    // The next attempt starts at the gate before the flight's opening has ended.
    aerodynamics->SetAreas(State::STATE_GATE);
    EXPECT_FLOAT_EQ(frontAt30(), 0.5f);
    engine.RunFrames(75);
    EXPECT_FLOAT_EQ(frontAt30(), 0.5f);
}
