// JumpGestures: reads the player's touches during a jump and turns them into the jump's actions:
// the push-off tap at the gate, the take-off (two fingers pressed and lifted together, or a fast
// upward swipe), steering swipes in flight and the landing taps (one for a telemark, a second
// within half a second for a two-legged landing). A plain class fed one frame of touches at a
// time, so the gesture windows can be tested directly; the player's MovementControl owns one and
// turns its actions into state changes, animation and sound.
#pragma once

#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string_view>

// One frame of the touches as the gestures read them. A finger that is not down reads as not
// pressed, not lifted and at (-1000, -1000); a cancelled touch is no lift.
struct GestureFrame {
    struct Finger {
        bool pressed = false;  // touch began this frame
        bool lifted = false;   // touch ended this frame
        glm::vec2 position{-1000.0f, -1000.0f};
    };

    float now = 0;  // game clock, s
    // Game seconds the frame spans: a press or lift it shows came at some moment within them.
    float frameTime = 0;
    std::array<Finger, 2> fingers;
    int lastTouchIndex = 0;  // the index of the last touch down (touch count - 1)
    glm::vec2 lastTouchPosition{-1000.0f, -1000.0f};
    // The pointer (finger 0 or 1, or a mouse button) for the flight gestures.
    bool pointerPressed = false;
    bool pointerReleased = false;
    glm::vec2 pointerPosition{0.0f};
};

class JumpGestures {
public:
    static constexpr float mAngleRange = 30.0f;
    static constexpr float TwoFingerPressWindow = 0.5f;
    static constexpr float TwoFingerGoodSpread = 0.025f;
    static constexpr float LandingTapMaxMove = 35.0f;
    static constexpr float SecondLandingTapWindow = 0.5f;

    // What the gestures ask of the jump. Unset actions are skipped.
    struct Actions {
        std::function<void()> preBounce;               // take-off movement begins
        std::function<void(bool goodEnough)> bounce;   // take-off, once per attempt
        std::function<void(std::string_view)> hint;    // advice on a weak swipe
        std::function<void(float swipeVector)> steer;  // flying angle step, positive up
        std::function<void()> land;                    // first landing tap: telemark
        std::function<void()> landSafe;                // second tap in time: two-legged
    };

    // `screenSize` in pixels gives the first thresholds (from the screen height).
    explicit JumpGestures(glm::vec2 screenSize);

    void SetActions(Actions a) { actions = std::move(a); }
    // A new attempt: every gesture forgotten, thresholds from the smaller screen side.
    void Reset(glm::vec2 screenSize);
    void RefreshGesturesDistances(glm::vec2 screenSize);
    // The tutorial's gates; both open outside the tutorial.
    void SetTakeOffAllowed(bool allowed) { takeOffAllowed = allowed; }
    // In the tutorial a take-off that is not good enough, or not yet asked for, is used up without
    // an impulse: the learner swipes again while the card waits.
    void SetTutorial(bool on) { tutorial = on; }
    void SetLandingAllowed(bool allowed) { landingAllowed = allowed; }
    // Whether the jumper is near enough to the take-off window to take off. A take-off gesture
    // made before is read as usual, but its movement and its take-off wait for the first frame
    // within reach: a take-off a little early is an early, weak take-off, never a spring off the
    // in-run's curve.
    void SetWithinReach(bool within, float now);
    void SetHintsEnabled(bool enabled) { hintsEnabled = enabled; }

    // At the gate: finger 0 or 1 lifted this frame.
    static bool GateTap(const GestureFrame& frame);
    // In SLIDE, INAIR and PREBOUNCE before the take-off.
    void TakeOffFrame(const GestureFrame& frame);
    // In BOUNCE, FLYING and LANDING.
    void FlightFrame(const GestureFrame& frame, State state);
    // A take-off movement not finished within TakeOffDuration still takes off, as not good enough.
    // Called after the frame's touches, so that a lift in the frame that passes the limit still
    // finishes the gesture it belongs to.
    void Tick(float now);

    // The steering step on the local flying angle: a user swipe scaled by the sensitivity, the sum
    // with the base angle kept within the flying-angle limits.
    static float StepLocalAngle(float local, float base, float swipeVector, bool isUserTouch, float sensitivity);

    bool Bounced() const { return bounced; }
    bool BounceGoodEnough() const { return bounceGoodEnough; }
    bool TakeOffStarted() const { return takeOffStarted; }

private:
    void SwipePreCheck(const GestureFrame& frame);
    void SwipeTest(const GestureFrame& frame, int touchIndex, bool isPreCheck);
    void TwoFingerCheck();
    void PreBounceAnim(float now);
    void BounceNew(bool goodEnough);
    // The gesture is forgotten, so the next one is judged on its own.
    void ConsumeTakeOff();
    void SwipeStep(State state);
    void LandingCheck(const GestureFrame& frame, State state);
    void Land(float now, State state);

    Actions actions;
    float mMinSwipeDist = 0;
    float mMinSwipeDistGreat = 0;
    float mMinSwipeDistBounceRecognition = 0;
    float mMinVelocity = 0;
    float mMinVelocityGreat = 0;
    glm::vec2 mStartPosition{0.0f};
    glm::vec2 mInititalPosition{0.0f};
    glm::vec2 mMidPosition{0.0f};
    glm::vec2 endPosition{0.0f};
    float mSwipeStartTime = 0;
    float mSecondButtonStartTime = 0;
    float t0startTime = 0;
    float t1startTime = 0;
    float t0endTime = 0;
    float t1endTime = 0;
    // The lengths of the frames that showed those presses and lifts.
    float t0startFrame = 0;
    float t1startFrame = 0;
    float t0endFrame = 0;
    float t1endFrame = 0;
    bool takeOffStarted = false;
    bool BouncedPrebounce = false;
    bool bounced = false;
    bool bounceGoodEnough = false;
    bool trackMovementTakeOff = false;
    bool trackMovementFlight = false;
    bool trackFlightEnabled = false;
    bool isLandingPress = false;
    bool landedSafe = false;
    float startTime = 0;
    float lateBounceAt = 0;
    bool lateBouncePending = false;
    bool withinReach = true;
    // What an early gesture left to give once within reach.
    bool heldPreBounce = false;
    bool heldBounce = false;
    bool takeOffAllowed = true;
    bool tutorial = false;
    bool landingAllowed = true;
    bool hintsEnabled = true;
};
