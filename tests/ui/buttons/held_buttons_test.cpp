/*
 * Presses a button with injected touches and holds it over many frames to check how its click
 * repeats. The fixture puts one 300x200 button under the tapped centre, and each test adds the
 * component it checks. Hold() covers press, wait and release, so the tests only compare what their
 * listeners recorded.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/buttons/button_extended.h"
#include "ui/buttons/button_holdable.h"

#include <algorithm>
#include <vector>

namespace {

constexpr glm::vec2 Centre{540, 960};

class HeldButtonTest : public UiTest {
protected:
    HeldButtonTest() {
        canvas = UiNode::Canvas("Canvas");
        button = canvas.Button("Plus", "+").Size(300, 200);
        Frame();
    }
    // Presses the button's centre, keeps it pressed for `seconds` of game time and releases.
    void Hold(double seconds) {
        Input::InjectTouch(0, TouchPhase::BEGAN, Centre);
        Frame();
        // The deadline is taken after the press frame, so the finger stays down for at least
        // `seconds`, plus up to a frame.
        const double until = Time::GameTime() + seconds;
        while (Time::GameTime() < until) Frame();
        Input::InjectTouch(0, TouchPhase::ENDED, Centre);
        Frame(2);
    }

    UiNode canvas{nullptr};
    UiNode button{nullptr};
};

TEST_F(HeldButtonTest, AHoldableButtonRepeatsItsClickAfterTheWaitAndNeverFasterThanItsPause) {
    std::vector<double> runs;
    button.Get<Button>()->onClick.AddListener([&] { runs.push_back(Time::RealtimeSinceStartup()); });
    button.Object()->AddComponent<ButtonHoldable>();
    Frame();
    Hold(2);
    // Stops the test here if there are too few runs, since the next line reads runs[0] and
    // runs[1].
    ASSERT_GT(runs.size(), 10u);
    EXPECT_GE(runs[1] - runs[0], 0.5);
    for (size_t i = 2; i < runs.size(); ++i) EXPECT_GT(runs[i] - runs[i - 1], 0.05) << i;
    // The repetition ends with the release.
    const size_t held = runs.size();
    Frame(60);
    EXPECT_EQ(runs.size(), held);
}

TEST_F(HeldButtonTest, ATapOnAHoldableButtonRunsItsClickOnce) {
    int runs = 0;
    button.Get<Button>()->onClick.AddListener([&] { ++runs; });
    button.Object()->AddComponent<ButtonHoldable>();
    Frame();
    Tap(Centre);
    EXPECT_EQ(runs, 1);
}

TEST_F(HeldButtonTest, AnExtendedButtonRunsOncePerTapAndItsStepGrowsOnlyWhenStepping) {
    auto* extended = button.Object()->AddComponent<ButtonExtended>();
    extended->step_trigger_time = 0.5f;
    struct Case {
        double held;
        bool stepping;
        int largestStep;
    };
    // Released before the trigger; held 4.7 s: repeating from 0.5 s, steps at 2.5 s and 4.5 s.
    for (const Case c : {Case{0.2, true, 1}, Case{4.7, false, 1}, Case{4.7, true, 3}}) {
        int runs = 0, largest = 0;
        extended->AddListener(
            [&](int step) {
                ++runs;
                largest = std::max(largest, step);
            },
            c.stepping);
        Hold(c.held);
        // Only the short hold has an exact count; past the trigger the number of runs depends on
        // frame times.
        if (c.held < extended->step_trigger_time) {
            EXPECT_EQ(runs, 1);
        }
        EXPECT_EQ(largest, c.largestStep) << c.held << " " << c.stepping;
        // After each release the step is back at 1, even after the hold that reached 3.
        EXPECT_EQ(extended->GetStepMult(), 1);
    }
}

}  // namespace
