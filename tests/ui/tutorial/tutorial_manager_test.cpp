// The tutorial's instructions and flight tip headless, without a jumper: when an instruction shows,
// how each step leaves the game time (frozen at 0.0001, slowed or running), the slow motion of
// the flight's second step, and the flight tip's good band and arrow.
#include "ui/tutorial/tutorial_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "tests/ui/ui_fixture.h"
#include "ui/tutorial/tip_controller_flight.h"
#include "ui/tutorial/tutorial_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TutorialManagerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TutorialLayout::Build();
        tutorial = TutorialManager::Find();
        engine->RunFrame();
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        UiTest::TearDown();
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialManagerTest, AnInstructionWithoutDelayShowsAtOnceAndADelayedOneInGameTime) {
    tutorial->PlayTutorial(State::STATE_GATE, 0, 0);
    EXPECT_EQ(tutorial->DescText(), "TAP TO START");
    Time::SetTimeScale(0.5f);
    tutorial->PlayTutorial(State::STATE_FLYING, 0, 0.1f);
    // 0.1 s of game time at half speed is 12 frames of 1/60 s.
    engine->RunFrames(10);
    EXPECT_EQ(tutorial->DescText(), "TAP TO START");
    engine->RunFrames(3);
    EXPECT_EQ(tutorial->DescText(), "TRANSIT TO FLYING POSITION SMOOTHLY");
    EXPECT_EQ(Time::TimeScale(), TutorialManager::stop_time) << "the flying position waits in frozen time";
    EXPECT_TRUE(tutorial->paused);
}

TEST_F(TutorialManagerTest, HidingRestoresTheTimeOnlyWhenItWasFrozen) {
    Time::SetTimeScale(0.25f);
    tutorial->HideTutorial();
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    tutorial->Stop();
    tutorial->HideTutorial();
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TutorialManagerTest, ContinuingSlowFromAFreezeGivesAQuarterAndOtherwiseOnlyUnpauses) {
    tutorial->Stop();
    tutorial->Continue(true);
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    EXPECT_FALSE(tutorial->paused);
    Time::SetTimeScale(1);
    tutorial->paused = true;
    tutorial->Continue(true);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_FALSE(tutorial->paused);
}

TEST_F(TutorialManagerTest, TheFlightsSecondStepSlowsToAFifthThenRunsAgain) {
    tutorial->PlayTutorial(State::STATE_FLYING, 1, 0);
    EXPECT_EQ(tutorial->DescText(), "HOLD FINGER ON SCREEN.\nCONTROL POSITION.\nKEEP IT STABLE");
    // Eased down over 0.5 s, held 1 s, eased up over 1 s: well within 600 frames at those speeds.
    float lowest = 1;
    for (int frame = 0; frame < 600; ++frame) {
        engine->RunFrame();
        lowest = std::min(lowest, Time::TimeScale());
    }
    EXPECT_FLOAT_EQ(lowest, 0.2f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(TutorialManagerTest, TheTutorialHasEndedOnceTheLandingInstructionShowed) {
    tutorial->PlayTutorial(State::STATE_FLYING, 1, 0);
    EXPECT_FALSE(tutorial->IsTutorialEnded());
    tutorial->PlayTutorial(State::STATE_LANDING, 0, 0);
    EXPECT_EQ(tutorial->DescText(), "TAP OR DOUBLE TAP TO LAND");
    EXPECT_TRUE(tutorial->IsTutorialEnded());
}

struct TipCase {
    float angle;
    bool good;
    int sprite;
    float turn;     // about z, degrees
    float lengthY;  // the tip's y scale
};

// Limits -25 and 50: an arrow's length is 0.25 + 0.25 x angle / the limit on its side.
const TipCase TipCases[] = {
    {0, true, 0, 0, 0.25f},    {1.9f, true, 0, 0, 0.25f},   {-3, false, 1, 0, 0.28f},  // 0.25 + 0.25 x 3 / 25
    {2, false, 1, 180, 0.26f},                                                         // 0.25 + 0.25 x 2 / 50
    {-25, false, 1, 0, 0.5f},  {25, false, 1, 180, 0.375f},
};

TEST_F(TutorialManagerTest, TheFlightTipTicksInsideTheOpenBandAndPointsOutsideIt) {
    auto* tip = GameObject::Find("Tips")->GetComponent<TipControllerFlight>();
    tip->TurnOn();
    for (const TipCase& c : TipCases) {
        tip->GetFlightAngleTip(c.angle, -25, 50);
        const Transform& sign = *GameObject::Find("Tips")->transform.Children()[0];
        EXPECT_EQ(tip->IsGood(), c.good) << c.angle;
        EXPECT_EQ(tip->CurrentSprite(), c.sprite) << c.angle;
        EXPECT_NEAR(sign.LocalEulerAngles().z, c.turn, 1e-3f) << c.angle;
        EXPECT_NEAR(sign.LocalScale().y, c.lengthY, 1e-4f) << c.angle;
    }
    tip->TurnOff();
    EXPECT_EQ(tip->CurrentSprite(), -1);
    EXPECT_EQ(GameObject::Find("Tips")->transform.LocalScale(), glm::vec3(0));
}

}  // namespace
