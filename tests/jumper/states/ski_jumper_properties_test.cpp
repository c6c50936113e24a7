// A jumper's hold on its hill: a scene's teardown may destroy the hill before the jumper, whose
// parts go on asking for the hill and its wind until they go too.
#include "jumper/states/ski_jumper_properties.h"

#include "tests/jumper/parked_test_jumper.h"

#include <gtest/gtest.h>

namespace {

TEST(SkiJumperProperties, AJumperThatOutlivesItsHillFindsNoHillAndNoWind) {
    ParkedTestJumper r;
    r.body->PushOff();
    r.engine.RunFrames(60);
    r.body->Bounce(true, 1);
    r.engine.RunFrames(10);
    ASSERT_EQ(r.states->GetCurrentState(), State::STATE_FLYING);
    auto* props = r.sjrb->GetComponent<SkiJumperProperties>();
    ASSERT_NE(props->WindSource(), nullptr);

    // The same hill given new figures is still the jumper's hill; a copy of it is another hill.
    *r.h.hill = JumpHill(*r.h.hill);
    EXPECT_EQ(props->Hill(), r.h.hill.get());

    r.h.hill.reset();
    EXPECT_EQ(props->Hill(), nullptr);
    EXPECT_EQ(props->WindSource(), nullptr);
    // The body's parts fly on without reading the freed hill (the address sanitizer's build sees
    // any read).
    r.engine.RunFrames(30);
    EXPECT_EQ(props->Hill(), nullptr);
}

}  // namespace
