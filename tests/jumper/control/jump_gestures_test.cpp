#include "jumper/control/jump_gestures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const glm::vec2 Screen(1080, 1920);  // smaller side 1080: swipes of 67.5 / 135 px, 500 / 2000 px/s

// Drives the gestures frame by frame with up to two fingers and records what they ask for.
struct Hand {
    JumpGestures gestures{Screen};
    std::vector<std::string> events;
    std::array<bool, 2> down{false, false};
    std::array<glm::vec2, 2> at{glm::vec2(-1000), glm::vec2(-1000)};
    float frameTime = 0;  // the length of each frame; 0 reads every edge at its very moment

    Hand() {
        gestures.Reset(Screen);
        JumpGestures::Actions a;
        a.preBounce = [this] { events.push_back("prebounce"); };
        a.bounce = [this](bool good) { events.push_back(good ? "bounce good" : "bounce weak"); };
        a.hint = [this](std::string_view h) { events.push_back(std::string(h)); };
        a.steer = [this](float v) { events.push_back("steer " + std::to_string(static_cast<int>(v))); };
        a.land = [this] { events.push_back("land"); };
        a.landSafe = [this] { events.push_back("land safe"); };
        gestures.SetActions(a);
    }

    GestureFrame Frame(float t) const {
        GestureFrame f;
        f.now = t;
        f.frameTime = frameTime;
        for (int i = 0; i < 2; ++i)
            if (down[i]) f.fingers[i].position = at[i];
        int last = down[1] ? 1 : 0;
        f.lastTouchIndex = last;
        f.lastTouchPosition = at[last];
        return f;
    }
    // As the jumper's control reads a frame: the touches, then the take-off's time limit.
    void TakeOff(GestureFrame f) {
        gestures.TakeOffFrame(f);
        gestures.Tick(f.now);
    }
    void Press(int finger, float t, glm::vec2 p = {500, 500}) {
        down[finger] = true;
        at[finger] = p;
        GestureFrame f = Frame(t);
        f.fingers[finger].pressed = true;
        TakeOff(f);
    }
    void Move(int finger, float t, glm::vec2 p) {
        at[finger] = p;
        TakeOff(Frame(t));
    }
    void Lift(int finger, float t) {
        GestureFrame f = Frame(t);
        f.fingers[finger].lifted = true;
        f.fingers[finger].position = at[finger];
        down[finger] = false;
        TakeOff(f);
    }
    void Swipe(glm::vec2 from, glm::vec2 to, float seconds) {
        Press(0, 0, from);
        Move(0, seconds / 2, (from + to) * 0.5f);
        at[0] = to;
        Lift(0, seconds);
    }

    // The flight: one pointer.
    void Pointer(float t, glm::vec2 p, bool pressed, bool released, State state) {
        GestureFrame f;
        f.now = t;
        f.pointerPosition = p;
        f.pointerPressed = pressed;
        f.pointerReleased = released;
        gestures.FlightFrame(f, state);
    }
    void Tap(float t, State state, glm::vec2 move = {0, 0}) {
        Pointer(t, {300, 300}, true, false, state);
        Pointer(t + 0.05f, glm::vec2(300, 300) + move, false, true, state);
    }
};

using Events = std::vector<std::string>;

TEST(JumpGestures, TwoFingerTakeOffWindows) {
    struct Case {
        const char* name;
        float secondPress;  // after the first finger
        float firstLift;
        float secondLift;
        Events expected;
    };
    const Case cases[] = {
        {"together", 0.02f, 0.1f, 0.12f, {"prebounce", "bounce good"}},
        {"presses 0.03 apart", 0.03f, 0.1f, 0.12f, {"prebounce", "bounce weak"}},
        {"lifts 0.03 apart", 0.02f, 0.1f, 0.13f, {"prebounce", "bounce weak"}},
        {"second lift first", 0.01f, 0.12f, 0.1f, {"prebounce", "bounce good"}},
        // Held 0.3 s: the late take-off 0.25 s after the gesture began already happened.
        {"held too long", 0.02f, 0.3f, 0.31f, {"prebounce", "bounce weak"}},
        {"second finger 0.6 s later", 0.6f, 0.7f, 0.71f, {}},
    };
    for (const Case& c : cases) {
        Hand h;
        h.Press(0, 0);
        h.Press(1, c.secondPress);
        float t = c.secondPress;
        float lastLift = std::max(c.firstLift, c.secondLift);
        bool firstDone = false;
        bool secondDone = false;
        while (t < lastLift + 0.5f) {
            t += 0.01f;
            if (!firstDone && t >= c.firstLift - 1e-4f) {
                h.Lift(0, c.firstLift);
                firstDone = true;
            } else if (!secondDone && t >= c.secondLift - 1e-4f) {
                h.Lift(1, c.secondLift);
                secondDone = true;
            } else {
                h.TakeOff(h.Frame(t));
            }
        }
        EXPECT_EQ(h.events, c.expected) << c.name;
    }
}

// A slow device shows each press and lift at the end of the frame it came in: a quick tap of both
// fingers reads a whole frame long, and presses a moment apart can fall in two frames.
TEST(JumpGestures, OnLongFramesAQuickTwoFingerTapIsTheTapItWas) {
    struct Case {
        const char* name;
        float frame;
        int pressFrames;  // the frames the two presses came in: 1 together, 2 one after the other
        int liftFrame;    // the frame both lifts came in, after the last press
        Events expected;
    };
    const Case cases[] = {
        {"0.34 s frames, the lift in the next", 0.34f, 1, 1, {"prebounce", "bounce good"}},
        {"0.1 s frames, presses across two", 0.1f, 2, 1, {"prebounce", "bounce good"}},
        // Three frames of 0.1 s: at least 0.2 s held, still within the take-off's quarter second.
        {"0.1 s frames, held three", 0.1f, 1, 3, {"prebounce", "bounce good"}},
        // Four frames: at least 0.3 s held, so the late take-off came first.
        {"0.1 s frames, held four", 0.1f, 1, 4, {"prebounce", "bounce weak"}},
    };
    for (const Case& c : cases) {
        Hand h;
        h.frameTime = c.frame;
        float t = c.frame;
        h.down = {true, c.pressFrames == 1};
        h.at = {glm::vec2(400, 800), c.pressFrames == 1 ? glm::vec2(680, 800) : glm::vec2(-1000)};
        GestureFrame first = h.Frame(t);
        first.fingers[0].pressed = true;
        first.fingers[1].pressed = c.pressFrames == 1;
        h.TakeOff(first);
        if (c.pressFrames == 2) {
            t += c.frame;
            h.Press(1, t, {680, 800});
        }
        for (int i = 1; i < c.liftFrame; ++i) h.TakeOff(h.Frame(t += c.frame));
        GestureFrame lift = h.Frame(t += c.frame);
        for (int i = 0; i < 2; ++i) {
            lift.fingers[i].lifted = true;
            lift.fingers[i].position = h.at[i];
        }
        h.TakeOff(lift);
        EXPECT_EQ(h.events, c.expected) << c.name;
    }
}

TEST(JumpGestures, UpwardSwipeTakeOff) {
    const float s6 = 1080.0f / 6;  // 180 px
    struct Case {
        const char* name;
        glm::vec2 vector;
        float speed;
        Events expected;
    };
    const float off35 = 35 * 3.14159265f / 180;
    const Case cases[] = {
        {"fast and long", {0, s6}, 2500, {"prebounce", "bounce good"}},
        // Long enough for the pre-check, which starts the movement before the lift is judged.
        {"slow", {0, s6}, 1500, {"prebounce", "TOO SLOW SWIPE", "bounce weak"}},
        {"short", {0, 100}, 2500, {"TOO SHORT SWIPE", "prebounce", "bounce weak"}},
        {"slow and short", {0, 100}, 1000, {"TOO SLOW AND TOO SHORT SWIPE", "prebounce", "bounce weak"}},
        {"35 degrees off vertical", {s6 * std::sin(off35), s6 * std::cos(off35)}, 2500, {}},
        {"downward", {0, -s6}, 2500, {}},
        {"too slow to count", {0, s6}, 400, {}},
    };
    for (const Case& c : cases) {
        Hand h;
        glm::vec2 from(500, 500);
        h.Swipe(from, from + c.vector, glm::length(c.vector) / c.speed);
        EXPECT_EQ(h.events, c.expected) << c.name;
    }
}

TEST(JumpGestures, SwipePreCheckStartsTheTakeOffMovementEarly) {
    Hand h;
    h.Press(0, 0, {500, 500});
    h.Move(0, 0.05f, {500, 630});  // 130 px at 2600 px/s: recognised while still moving
    EXPECT_EQ(h.events, Events{"prebounce"});
    h.Move(0, 0.07f, {500, 690});
    h.Lift(0, 0.07f);
    EXPECT_EQ(h.events, (Events{"prebounce", "bounce good"}));
}

// A gesture made before the jumper is within reach of the take-off window is judged as usual,
// but its movement and take-off come on the first frame within reach; a movement never finished
// then takes off weak a take-off duration later.
TEST(JumpGestures, AnEarlyTakeOffWaitsUntilWithinReach) {
    Hand swiped;
    swiped.gestures.SetWithinReach(false, 0);
    swiped.Swipe({500, 500}, {500, 900}, 0.1f);  // 4000 px/s over 400 px: good
    EXPECT_TRUE(swiped.events.empty());
    EXPECT_TRUE(swiped.gestures.Bounced());
    swiped.gestures.SetWithinReach(false, 0.3f);
    EXPECT_TRUE(swiped.events.empty());
    swiped.gestures.SetWithinReach(true, 0.4f);
    EXPECT_EQ(swiped.events, (Events{"prebounce", "bounce good"}));
    swiped.gestures.SetWithinReach(true, 0.5f);
    EXPECT_EQ(swiped.events.size(), 2u) << "given once";

    Hand held;
    held.gestures.SetWithinReach(false, 0);
    held.Press(0, 0);
    held.Press(1, 0.01f);  // two fingers together, still held
    EXPECT_TRUE(held.events.empty());
    held.gestures.SetWithinReach(true, 0.5f);
    held.gestures.Tick(0.7f);
    EXPECT_EQ(held.events, Events{"prebounce"});
    held.gestures.Tick(0.75f);
    EXPECT_EQ(held.events, (Events{"prebounce", "bounce weak"}));
}

TEST(JumpGestures, OneTakeOffPerAttemptAndResetForgetsIt) {
    Hand h;
    h.Swipe({500, 500}, {500, 700}, 0.05f);
    h.Swipe({500, 500}, {500, 700}, 0.05f);
    EXPECT_EQ(h.events, (Events{"prebounce", "bounce good"}));
    EXPECT_TRUE(h.gestures.Bounced());
    h.gestures.Reset(Screen);
    EXPECT_FALSE(h.gestures.Bounced());
    // A reset also drops the late take-off of the previous attempt.
    h.events.clear();
    h.Press(0, 10);
    h.Press(1, 10.01f);
    h.gestures.Reset(Screen);
    h.TakeOff(h.Frame(11));
    EXPECT_EQ(h.events, Events{"prebounce"});
}

TEST(JumpGestures, TutorialGateHoldsTheTakeOff) {
    Hand h;
    h.gestures.SetTakeOffAllowed(false);
    h.Press(0, 0);
    h.Press(1, 0.01f);
    h.TakeOff(h.Frame(0.5f));
    EXPECT_TRUE(h.events.empty());
}

// In the tutorial a weak take-off, or one before the tutorial asks for it, gives no impulse; the
// learner's next gesture is judged on its own, and a good one takes off.
TEST(JumpGestures, TheTutorialIgnoresAWeakTakeOffAndWaitsForAGoodOne) {
    const auto twoFingers = [](Hand& h, float t, float spread) {
        h.Press(0, t);
        h.Press(1, t + spread);
        h.Lift(0, t + 0.1f);
        h.Lift(1, t + 0.1f + spread);
    };
    Hand h;
    h.gestures.SetTutorial(true);
    twoFingers(h, 0, 0.03f);  // 0.03 s apart: weak
    EXPECT_EQ(h.events, Events{"prebounce"});
    EXPECT_FALSE(h.gestures.Bounced());
    h.TakeOff(h.Frame(0.5f));  // the late take-off of the weak gesture is not given either
    EXPECT_FALSE(h.gestures.Bounced());
    twoFingers(h, 1, 0);
    EXPECT_EQ(h.events, (Events{"prebounce", "bounce good"}));

    Hand early;
    early.gestures.SetTutorial(true);
    early.gestures.SetTakeOffAllowed(false);
    early.Swipe({540, 1500}, {540, 1000}, 0.1f);  // 5000 px/s, 500 px: good, but not asked for yet
    EXPECT_TRUE(early.events.empty());
    EXPECT_FALSE(early.gestures.Bounced());
}

TEST(JumpGestures, LandingTaps) {
    struct Case {
        const char* name;
        float secondTapAfter;  // < 0: no second tap
        glm::vec2 firstMove;
        Events expected;
    };
    const Case cases[] = {
        {"one tap", -1, {0, 0}, {"land"}},
        {"two taps 0.4 s apart", 0.4f, {0, 0}, {"land", "land safe"}},
        {"two taps 0.6 s apart", 0.6f, {0, 0}, {"land"}},
        {"moved 34 px", -1, {34, -34}, {"land"}},
        {"moved 35 px", -1, {0, 35}, {}},
    };
    for (const Case& c : cases) {
        Hand h;
        h.Tap(1, State::STATE_FLYING, c.firstMove);
        State after = h.events.empty() ? State::STATE_FLYING : State::STATE_LANDING;
        if (c.secondTapAfter >= 0) h.Tap(1 + c.secondTapAfter, after);
        EXPECT_EQ(h.events, c.expected) << c.name;
    }
    // A third tap changes nothing, and no tap lands before the flight.
    Hand h;
    h.Tap(1, State::STATE_FLYING);
    h.Tap(1.2f, State::STATE_LANDING);
    h.Tap(1.3f, State::STATE_LANDING);
    h.Tap(2, State::STATE_BOUNCE);
    EXPECT_EQ(h.events, (Events{"land", "land safe"}));
}

TEST(JumpGestures, SteeringSwipes) {
    Hand h;
    h.Swipe({500, 500}, {500, 700}, 0.05f);  // the take-off enables steering
    h.events.clear();
    h.Pointer(1.0f, {300, 300}, true, false, State::STATE_FLYING);
    h.Pointer(1.02f, {300, 350}, false, false, State::STATE_FLYING);   // up 50: +10
    h.Pointer(1.04f, {305, 330}, false, false, State::STATE_FLYING);   // down 20, 14 degrees off vertical: -4
    h.Pointer(1.06f, {345, 330}, false, false, State::STATE_FLYING);   // sideways: nothing
    h.Pointer(1.08f, {345, 380}, false, false, State::STATE_LANDING);  // in the landing posture: nothing
    h.Pointer(1.10f, {345, 380}, false, true, State::STATE_FLYING);    // a swipe is no landing tap
    EXPECT_EQ(h.events, (Events{"steer 10", "steer -4"}));

    Hand early;
    early.Pointer(1.0f, {300, 300}, true, false, State::STATE_FLYING);
    early.Pointer(1.02f, {300, 350}, false, false, State::STATE_FLYING);
    EXPECT_TRUE(early.events.empty());
}

TEST(JumpGestures, StepLocalAngle) {
    EXPECT_FLOAT_EQ(JumpGestures::StepLocalAngle(0, 15, 10, true, 1), 7.5f);
    EXPECT_FLOAT_EQ(JumpGestures::StepLocalAngle(0, 15, 10, true, 2), 15);
    EXPECT_FLOAT_EQ(JumpGestures::StepLocalAngle(0, 15, 10, false, 2), 10);
    EXPECT_FLOAT_EQ(JumpGestures::StepLocalAngle(30, 15, 10, true, 1), 35);     // 15 + 35 = 50
    EXPECT_FLOAT_EQ(JumpGestures::StepLocalAngle(-30, 15, -20, true, 1), -40);  // 15 - 40 = -25
}

TEST(JumpGestures, GateTapIsAnyFingerLifted) {
    GestureFrame f;
    EXPECT_FALSE(JumpGestures::GateTap(f));
    f.fingers[1].lifted = true;
    EXPECT_TRUE(JumpGestures::GateTap(f));
}

}  // namespace
