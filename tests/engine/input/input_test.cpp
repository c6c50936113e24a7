/*
 * Drives the input module with injected events and reads the state back through the static
 * queries. Injected events wait until the engine runs a frame, so each test injects, runs a frame
 * and then looks. Presses, releases, text and wheel steps show for one frame, while held buttons,
 * keys and touches last until they end. When one frame brings two changes of the same finger or
 * key, the later change waits for the next frame so that neither is lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture with its own engine, and the module is added before the first event
// is injected.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine.AddModule<InputModule>(); }
    Engine engine;
};

TEST_F(InputTest, InjectedTouchWalksThroughItsPhasesOneFrameLater) {
    Input::InjectTouch(3, TouchPhase::BEGAN, {100, 200});
    // The touch is still waiting here; a query between the injection and the frame sees the old
    // state.
    EXPECT_EQ(Input::TouchCount(), 0);
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);

    Input::InjectTouch(3, TouchPhase::STATIONARY, {100, 200});
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::STATIONARY);

    Input::InjectTouch(3, TouchPhase::MOVED, {110, 230});
    engine.RunFrame();
    Touch moved = Input::GetTouch(0);
    EXPECT_EQ(moved.phase, TouchPhase::MOVED);
    EXPECT_EQ(moved.position, glm::vec2(110, 230));
    EXPECT_EQ(moved.deltaPosition, glm::vec2(10, 30));
    // The time runs from the last change of position, not from the last event. The touch began two
    // frames before this one and the stationary event between did not restart it, so at 60 frames
    // a second it is 2/60.
    EXPECT_NEAR(moved.deltaTime, 2.0f / 60.0f, 1e-4f);

    Input::InjectTouch(3, TouchPhase::ENDED, {110, 230});
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    // An ended touch stays listed for the one frame that reports its end, and the next frame
    // removes it.
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsItsBeginning) {
    Input::InjectTouch(0, TouchPhase::BEGAN, {5, 5});
    // Both events arrive before a frame runs. Applying them together would show only the end, and
    // code that waits for BEGAN would miss the tap.
    Input::InjectTouch(0, TouchPhase::ENDED, {5, 5});
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::BEGAN);
    engine.RunFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    // A second tap at the same place soon after counts as a double tap.
    Input::InjectTouch(0, TouchPhase::BEGAN, {8, 6});
    engine.RunFrames(2);
    // The second tap is 3 and 1 off the first in x and y, so the places need not match exactly to
    // be counted together.
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

// Button 0 acts as finger 0 and button 1 as finger 1, so code that reads touches can be used with
// a mouse. The button queries go on working beside the touches.
TEST_F(InputTest, MouseButtonsStandInForTwoFingers) {
    Input::InjectMouseButton(0, true, {50, 60});
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::InjectMouseMove({70, 60});
    Input::InjectMouseButton(1, true, {70, 60});
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::MOVED);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::BEGAN);
    // The press is reported only in its first frame, though the button is still held in this one.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectMouseButton(0, false, {70, 60});
    Input::InjectMouseButton(1, false, {70, 60});
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::ENDED);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::ENDED);
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
    // The pointer keeps its last position after the buttons are released and the touches are gone.
    EXPECT_EQ(Input::MousePosition(), glm::vec2(70, 60));
}

// The press while finger 7 is down adds no second touch, but the button itself still reads as
// held.
TEST_F(InputTest, MouseIsNoFingerWhileARealTouchIsDown) {
    Input::InjectTouch(7, TouchPhase::BEGAN, {1, 1});
    engine.RunFrame();
    Input::InjectMouseButton(0, true, {9, 9});
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, KeysTextAndWheelLastOneFrame) {
    Input::InjectKey(KeyCode::ESCAPE, true);
    Input::InjectText("ż");
    Input::InjectText("a");
    Input::InjectMouseScroll({0, 2});
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_TRUE(Input::GetKey(KeyCode::ESCAPE));
    EXPECT_TRUE(Input::AnyKeyDown());
    // Texts injected in one frame are joined in their order, and a letter of several bytes stays
    // whole.
    EXPECT_EQ(Input::InputString(), "ża");
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 2));
    // A wheel is a mouse's: the pointer counts as present from it on.
    EXPECT_TRUE(Input::MousePresent());

    // The key was held, so the release comes first and is the change this frame shows; the press
    // behind it has to wait.
    Input::InjectKey(KeyCode::ESCAPE, false);
    Input::InjectKey(KeyCode::ESCAPE, true);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_EQ(Input::InputString(), "");
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 0));
    // The press that came after the release shows on the next frame.
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LEFT_CONTROL));
}

// A lost focus may mean that the real releases never arrive, so whatever is down must end by
// itself, or a key would stay held.
TEST_F(InputTest, LosingTheFocusCancelsTouchesAndReleasesKeys) {
    Input::InjectTouch(4, TouchPhase::BEGAN, {1, 1});
    Input::InjectKey(KeyCode::W, true);
    Input::InjectMouseButton(2, true, {0, 0});
    engine.RunFrame();
    PlatformEvent focus;
    focus.kind = PlatformEvent::Kind::FOCUS_LOST;
    // The event goes straight into the platform's queue and, like the injected ones, takes effect
    // with the next frame.
    PlatformEvents::Push(focus);
    engine.RunFrame();
    // The touch is reported as CANCELED, not ENDED, so it can be told from a finger that was
    // lifted. It stays listed for this one frame and is gone after the next.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::CANCELED);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(2));
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
