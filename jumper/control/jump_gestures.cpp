/*
 * Recognises the take-off, steering and landing gestures from one frame of touches at a time and
 * calls the matching actions. A take-off passes through PreBounceAnim and then BounceNew, each
 * latched until Reset; a gesture made out of reach is held until SetWithinReach releases it. If
 * the movement starts but no take-off follows, Tick supplies a weak one at the deadline. In
 * flight, steering is measured between frames, while a landing tap is measured from the first
 * press.
 */
#include "jumper/control/jump_gestures.h"

#include "jumper/physics/jump_constants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks a touch edge not seen yet; comparisons with NaN are false, so it has to be tested with
// isnan.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// The unsigned angle between two vectors, degrees.
float AngleBetween(glm::vec2 a, glm::vec2 b) {
    float la = glm::length(a);
    float lb = glm::length(b);
    if (la == 0 || lb == 0) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float c = std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

// The shortest time there can have been between two touch edges seen at the ends of frames `a`
// and `b` long: on a slow device a quick two-finger tap shows its lift a whole frame after its
// press, and is judged by the shortest hold those frames allow.
float ShortestGap(float a, float aFrame, float b, float bFrame) {
    if (a == b) return 0;
    // The later edge may have come at the very start of its frame. A press seen at 1.0 s and a
    // lift at 1.3 s in a 0.1 s frame give 0.2 s.
    return std::max(0.0f, std::fabs(b - a) - (b > a ? bFrame : aFrame));
}

}  // namespace

JumpGestures::JumpGestures(glm::vec2 screenSize) {
    int height = static_cast<int>(screenSize.y);
    // The division is done in integers: heights of 1080 and 1081 both give 135.
    mMinSwipeDist = static_cast<float>(height / 8);
    mMinSwipeDistGreat = static_cast<float>(height / 4);
    mMinSwipeDistBounceRecognition = static_cast<float>(height / 8);
    mMinVelocity = 250;
    mMinVelocityGreat = 1000;
    t0startTime = t1startTime = t0endTime = t1endTime = NaN;
}

void JumpGestures::RefreshGesturesDistances(glm::vec2 screenSize) {
    // The smaller side makes the distances independent of orientation: 1080 gives 67.5, 135 and
    // 121.5 pixels.
    float s = std::min(screenSize.x, screenSize.y);
    mMinSwipeDist = s / 16;
    mMinSwipeDistGreat = s / 8;
    mMinSwipeDistBounceRecognition = s * 0.1125f;
    mMinVelocity = 500;
    mMinVelocityGreat = 2000;
}

// Clears the attempt but keeps the actions, the tutorial mode, the two permissions and the hint
// setting.
void JumpGestures::Reset(glm::vec2 screenSize) {
    RefreshGesturesDistances(screenSize);
    takeOffStarted = BouncedPrebounce = bounced = bounceGoodEnough = false;
    trackMovementTakeOff = trackMovementFlight = trackFlightEnabled = isLandingPress = false;
    landedSafe = false;
    lateBouncePending = false;
    withinReach = true;
    heldPreBounce = heldBounce = false;
    t0startTime = t1startTime = t0endTime = t1endTime = NaN;
}

bool JumpGestures::GateTap(const GestureFrame& frame) { return frame.fingers[0].lifted || frame.fingers[1].lifted; }

// Presses are handled before lifts, so a touch that begins has its start time and position before
// it is judged. Both fingers share one start position, and the latest press sets it.
void JumpGestures::TakeOffFrame(const GestureFrame& frame) {
    const auto& f0 = frame.fingers[0];
    const auto& f1 = frame.fingers[1];
    if (f0.pressed) {
        mStartPosition = f0.position;
        mSwipeStartTime = t0startTime = frame.now;
        t0startFrame = frame.frameTime;
        if (!std::isnan(t1startTime) && std::fabs(frame.now - t1startTime) < TwoFingerPressWindow)
            PreBounceAnim(frame.now);
        isLandingPress = false;
        trackMovementTakeOff = true;
    }
    if (f1.pressed) {
        mStartPosition = f1.position;
        mSecondButtonStartTime = t1startTime = frame.now;
        t1startFrame = frame.frameTime;
        // When both fingers land in the same frame, this check catches the pair, because finger
        // 0's time was stored just above.
        if (!std::isnan(t0startTime) && std::fabs(t0startTime - frame.now) < TwoFingerPressWindow)
            PreBounceAnim(frame.now);
        isLandingPress = false;
        trackMovementTakeOff = true;
        SwipePreCheck(frame);
    }
    // While a finger is held, the swipe is tested before it is lifted, so the movement can begin
    // during the swipe.
    if (!f0.pressed && !f1.pressed && trackMovementTakeOff) SwipePreCheck(frame);
    if (f0.lifted) {
        t0endTime = frame.now;
        t0endFrame = frame.frameTime;
        endPosition = f0.position;
        SwipeTest(frame, 0, false);
        TwoFingerCheck();
        trackMovementTakeOff = false;
    }
    if (f1.lifted) {
        t1endTime = frame.now;
        t1endFrame = frame.frameTime;
        endPosition = f1.position;
        SwipeTest(frame, 1, false);
        TwoFingerCheck();
        trackMovementTakeOff = false;
    }
    if (f0.lifted || f1.lifted) trackMovementFlight = false;
}

void JumpGestures::SwipePreCheck(const GestureFrame& frame) {
    mMidPosition = frame.lastTouchPosition;
    SwipeTest(frame, frame.lastTouchIndex, true);
}

void JumpGestures::SwipeTest(const GestureFrame& frame, int touchIndex, bool isPreCheck) {
    float start = touchIndex == 1 ? mSecondButtonStartTime : mSwipeStartTime;
    glm::vec2 v = (isPreCheck ? mMidPosition : endPosition) - mStartPosition;
    float length = glm::length(v);
    float speed = length / (frame.now - start);
    if (isPreCheck && length < mMinSwipeDistBounceRecognition) return;
    // Written as a negation so that a NaN speed, from 0 pixels in 0 seconds, is rejected too.
    if (!(speed > mMinVelocity && length > mMinSwipeDist)) return;
    float toX = AngleBetween(v, {1, 0});
    float toY = AngleBetween(v, {0, 1});
    bool clearOfHorizontal = toX >= mAngleRange && toX <= 180.0f - mAngleRange;
    // A swipe of (100, 300) lies about 18 degrees from straight up and passes; (200, 300) lies
    // about 34 degrees off and is dropped.
    if (!clearOfHorizontal || !(toY < mAngleRange)) return;

    // With a smaller side of 1080 after Reset, 200 pixels in 0.08 s is 2500 pixels a second and
    // good; in 0.2 s it is 1000, which still takes off but weakly.
    bool goodEnough = speed > mMinVelocityGreat && length > mMinSwipeDistGreat;
    if (!goodEnough && !isPreCheck && hintsEnabled && actions.hint) {
        bool slow = speed < mMinVelocityGreat;
        bool shortSwipe = length < mMinSwipeDistGreat;
        if (slow && shortSwipe)
            actions.hint("TOO SLOW AND TOO SHORT SWIPE");
        else if (slow)
            actions.hint("TOO SLOW SWIPE");
        else if (shortSwipe)
            actions.hint("TOO SHORT SWIPE");
    }
    if (isPreCheck) {
        PreBounceAnim(frame.now);
        return;
    }
    // A swipe too short for the pre-check can still pass at the lift, so the movement is started
    // here before the take-off.
    if (!BouncedPrebounce) PreBounceAnim(frame.now);
    BounceNew(goodEnough);
}

// Runs at each lift but judges nothing until both fingers have lifted; the hold limit is measured
// on finger 0.
void JumpGestures::TwoFingerCheck() {
    if (!takeOffStarted) return;
    if (std::isnan(t0endTime) || std::isnan(t1endTime)) return;
    if (!(ShortestGap(t0startTime, t0startFrame, t0endTime, t0endFrame) < JumpConstants::TakeOffDuration)) return;
    // Lifts 0.03 s apart, the later one seen in a 0.016 s frame, count as 0.014 s and stay inside
    // the 0.025 s spread.
    bool goodEnough = ShortestGap(t0endTime, t0endFrame, t1endTime, t1endFrame) < TwoFingerGoodSpread &&
                      ShortestGap(t0startTime, t0startFrame, t1startTime, t1startFrame) < TwoFingerGoodSpread;
    BounceNew(goodEnough);
}

void JumpGestures::PreBounceAnim(float now) {
    if (!takeOffAllowed || BouncedPrebounce) return;
    BouncedPrebounce = true;
    takeOffStarted = true;
    trackFlightEnabled = true;
    // Out of reach no deadline is started, so the wait cannot turn into a weak take-off by itself.
    if (!withinReach) {
        heldPreBounce = true;
        return;
    }
    if (actions.preBounce) actions.preBounce();
    lateBouncePending = true;
    lateBounceAt = now + JumpConstants::TakeOffDuration;
}

void JumpGestures::SetWithinReach(bool within, float now) {
    // Only the change from outside to inside releases a held gesture; repeated calls with the same
    // value do nothing more.
    const bool reached = within && !withinReach;
    withinReach = within;
    if (!reached || !heldPreBounce) return;
    heldPreBounce = false;
    if (actions.preBounce) actions.preBounce();
    // The take-off gesture was already finished while waiting, so both actions run in this call,
    // movement first, and no deadline is needed.
    if (heldBounce) {
        heldBounce = false;
        if (actions.bounce) actions.bounce(bounceGoodEnough);
        return;
    }
    lateBouncePending = true;
    lateBounceAt = now + JumpConstants::TakeOffDuration;
}

void JumpGestures::Tick(float now) {
    if (lateBouncePending && now >= lateBounceAt) {
        lateBouncePending = false;
        BounceNew(false);
    }
}

// The single way to a take-off for swipes, two-finger taps and the deadline; whichever comes first
// wins and cancels the deadline.
void JumpGestures::BounceNew(bool goodEnough) {
    if (bounced) return;
    lateBouncePending = false;
    if (tutorial && (!goodEnough || !takeOffAllowed)) {
        // Returns before the latch is set, so a later gesture in the same attempt can still take
        // off.
        ConsumeTakeOff();
        return;
    }
    bounced = true;
    bounceGoodEnough = goodEnough;
    if (heldPreBounce) {
        heldBounce = true;
        return;
    }
    if (actions.bounce) actions.bounce(goodEnough);
}

void JumpGestures::ConsumeTakeOff() {
    // Without this, a lift from the used-up gesture could pair with one from the next.
    t0startTime = t1startTime = t0endTime = t1endTime = NaN;
    trackMovementTakeOff = false;
}

void JumpGestures::FlightFrame(const GestureFrame& frame, State state) {
    trackMovementTakeOff = false;
    if (frame.pointerPressed) {
        trackMovementFlight = true;
        mStartPosition = mInititalPosition = frame.pointerPosition;
        mSwipeStartTime = frame.now;
        isLandingPress = true;
    }
    if (trackMovementFlight) {
        endPosition = frame.pointerPosition;
        // Steering stays off until a take-off movement has begun in this attempt, though landing
        // taps are still read.
        if (trackFlightEnabled) SwipeStep(state);
        // Each frame measures only the movement since the previous one.
        mStartPosition = frame.pointerPosition;
        mSwipeStartTime = frame.now;
    }
    // Comes last because the check ends the tracking that the steering above depends on.
    if (frame.pointerReleased) LandingCheck(frame, state);
}

void JumpGestures::SwipeStep(State state) {
    glm::vec2 delta = endPosition - mStartPosition;
    float length = glm::length(delta);
    if (length == 0) return;
    float toX = AngleBetween(delta, {1, 0});
    if (toX < mAngleRange || toX > 180.0f - mAngleRange) return;
    bool up = AngleBetween(delta, {0, 1}) < mAngleRange;
    bool down = AngleBetween(delta, {0, -1}) < mAngleRange;
    if (!up && !down) return;
    if (state == State::STATE_LANDING) return;
    // A 50 pixel step up gives +10 and the same step down gives -10, before sensitivity.
    if (actions.steer) actions.steer(up ? length / 5 : -length / 5);
}

float JumpGestures::StepLocalAngle(float local, float base, float swipeVector, bool isUserTouch, float sensitivity) {
    if (isUserTouch) swipeVector *= sensitivity * 0.75f;
    // The limits apply to base plus local, so they are shifted by the base. A user step of 10 at
    // sensitivity 1 adds 7.5 before clamping.
    return std::clamp(local + swipeVector, JumpConstants::FlyingAngleMin - base, JumpConstants::FlyingAngleMax - base);
}

void JumpGestures::LandingCheck(const GestureFrame& frame, State state) {
    glm::vec2 moved = frame.pointerPosition - mInititalPosition;
    // Each axis is tested alone: 30 pixels across and 30 down still make a tap, 40 in one
    // direction does not.
    bool tap = std::fabs(moved.x) < LandingTapMaxMove && std::fabs(moved.y) < LandingTapMaxMove;
    bool inFlight = state == State::STATE_FLYING || state == State::STATE_LANDING;
    if (inFlight && isLandingPress && tap) Land(frame.now, state);
    isLandingPress = false;
    trackMovementFlight = false;
}

void JumpGestures::Land(float now, State state) {
    if (!landingAllowed) return;
    // The first tap stores its time and asks for the landing; a later one counts as the second
    // when the state passed in is already the landing state.
    if (state != State::STATE_LANDING) {
        startTime = now;
        if (actions.land) actions.land();
        return;
    }
    if (!landedSafe && now - startTime < SecondLandingTapWindow) {
        landedSafe = true;
        if (actions.landSafe) actions.landSafe();
    }
}
