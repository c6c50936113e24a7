// The animated button: the first press sinks it ("ClickOn") and arms it for good; the click lets
// it spring back ("ClickOff") while it is active; once armed, a finger sliding off and back on
// replays the two states. Every pointer event is logged with the button's name.
#include "ui/buttons/button_control.h"
#include "engine/ui/ui_animator.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/log_capture.h"

namespace {

constexpr glm::vec2 Centre{540, 960};
constexpr glm::vec2 Outside{540, 1600};

class ButtonControlTest : public UiTest {
protected:
    ButtonControlTest() {
        canvas = UiNode::Canvas("Canvas");
        button = canvas.Button("Plus", "+").Size(300, 200);
        control = ButtonControl::Equip(*button.Object());
        Frame();
    }
    std::string State() const { return button.Get<UiAnimator>()->GetCurrentStateName(); }
    float Scale() const { return button.Object()->transform.LocalScale().x; }

    UiNode canvas{nullptr};
    UiNode button{nullptr};
    ButtonControl* control = nullptr;
};

TEST_F(ButtonControlTest, APressSinksTheButtonAndTheClickLetsItSpringBack) {
    LogCapture log;
    Input::InjectTouch(0, TouchPhase::BEGAN, Centre);
    Frame(10);
    EXPECT_EQ(State(), "ClickOn");
    EXPECT_NEAR(Scale(), ButtonControl::PressedScale, 1e-4f);
    EXPECT_TRUE(control->clicked);
    Input::InjectTouch(0, TouchPhase::ENDED, Centre);
    Frame(10);
    EXPECT_EQ(State(), "ClickOff");
    EXPECT_NEAR(Scale(), 1, 1e-4f);
    EXPECT_TRUE(control->clicked) << "never cleared";
    for (const char* line :
         {"Plus Game Object OnPointerEnter!", "PlusGame Object Click in Progress", "PlusNo longer being clicked",
          "Plus Game Object Clicked!", "Plus Game Object OnPointerExit!"})
        EXPECT_TRUE(log.HasLine(line)) << line;
}

TEST_F(ButtonControlTest, OnceArmedAFingerSlidingOffAndBackReplaysTheStates) {
    Tap(Centre);
    control->SetButtonActive(false);
    Input::InjectTouch(0, TouchPhase::BEGAN, Centre);
    Frame(10);
    EXPECT_EQ(State(), "ClickOn") << "entering an armed button sinks it";
    Input::InjectTouch(0, TouchPhase::MOVED, Outside);
    Frame(10);
    EXPECT_EQ(State(), "ClickOff");
    EXPECT_NEAR(Scale(), 1, 1e-4f);
    Input::InjectTouch(0, TouchPhase::MOVED, Centre);
    Frame(10);
    EXPECT_EQ(State(), "ClickOn");
    // Inactive, the click itself plays nothing; leaving lets it spring back.
    Input::InjectTouch(0, TouchPhase::ENDED, Centre);
    Frame(10);
    EXPECT_EQ(State(), "ClickOff");
}

TEST_F(ButtonControlTest, AnUnarmedButtonIgnoresTheFingerPassingOver) {
    Input::InjectTouch(0, TouchPhase::BEGAN, Outside);
    Frame();
    Input::InjectTouch(0, TouchPhase::MOVED, Centre);
    Frame(5);
    EXPECT_EQ(State(), "");
    EXPECT_FALSE(control->clicked);
    Input::InjectTouch(0, TouchPhase::ENDED, Centre);
    Frame(2);
}

}  // namespace
