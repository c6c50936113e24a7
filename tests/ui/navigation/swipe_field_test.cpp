// The swipe field: what counts as a swipe and a tap, page turns by injected touches, and the
// taps it passes through to marked buttons beneath it.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "tests/ui/ui_fixture.h"
#include "ui/buttons/pass_es.h"
#include "ui/navigation/gestures_detector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Swipe = GesturesDetector::Swipe;

TEST(SwipeRecognition, NeedsSpeedDistanceAHorizontalDirectionAndTime) {
    struct Case {
        glm::vec2 move;
        double seconds;
        Swipe expected;
    };
    // An eighth of a 1080 px wide screen is 135 px.
    const Case cases[] = {
        {{200, 0}, 0.5, Swipe::NONE},     // 400 px/s
        {{200, 0}, 0.3, Swipe::RIGHT},    // 667 px/s
        {{-200, 0}, 0.3, Swipe::LEFT},    //
        {{120, 0}, 0.1, Swipe::NONE},     // fast but short
        {{200, 200}, 0.2, Swipe::NONE},   // 45 degrees
        {{200, 100}, 0.2, Swipe::RIGHT},  // 26.6 degrees
        {{200, 0}, 0.0, Swipe::NONE},     // no time between press and release
        {{200, 0}, -0.1, Swipe::NONE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GesturesDetector::Recognize({500, 500}, glm::vec2(500) + c.move, c.seconds, 135), c.expected)
            << c.move.x << "," << c.move.y << " in " << c.seconds;
}

class SwipeFieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = UiNode::Canvas("Canvas");
        under = canvas.Button("Under", "UNDER").Size(400, 200);
        under.Get<Button>()->onClick.AddListener([this] { ++underTaps; });
        UiNode field = canvas.Image("Field", glm::vec4(0)).Stretch();
        detector = field.Object()->AddComponent<GesturesDetector>();
        detector->onSwipe = [this](bool up) { turns.push_back(up); };
        field.Object()->AddComponent<PassES>();
        engine->RunFrames(2);
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        Input::InjectTouch(0, TouchPhase::BEGAN, from);
        engine->RunFrame();
        for (int f = 1; f <= frames; ++f) {
            Input::InjectTouch(0, TouchPhase::MOVED, from + (to - from) * (static_cast<float>(f) / frames));
            engine->RunFrame();
        }
        Input::InjectTouch(0, TouchPhase::ENDED, to);
        engine->RunFrame();
    }

    UiNode canvas{nullptr}, under{nullptr};
    GesturesDetector* detector = nullptr;
    std::vector<bool> turns;
    int underTaps = 0;
};

TEST_F(SwipeFieldTest, AQuickSwipeTurnsThePageEvenWhileTheGameIsFrozen) {
    Time::SetTimeScale(0);
    Drag({800, 960}, {300, 960}, 8);
    Drag({300, 960}, {800, 960}, 8);
    // Slow: 500 px over 90 frames (1.5 s).
    Drag({800, 960}, {300, 960}, 90);
    EXPECT_EQ(turns, (std::vector<bool>{true, false}));
}

TEST_F(SwipeFieldTest, AQuickTapReachesAMarkedButtonUnderTheFieldOnce) {
    under.Object()->AddComponent<PassClickToMe>();
    Drag({540, 960}, {540, 960}, 0);
    EXPECT_TRUE(detector->IsClick());
    EXPECT_EQ(underTaps, 1);
    // Held past 0.12 s: not a tap.
    Drag({540, 960}, {540, 960}, 9);
    EXPECT_FALSE(detector->IsClick());
    EXPECT_EQ(underTaps, 1);
    // Lifted 30 px away from where it pressed: not a tap either.
    Drag({540, 960}, {540, 990}, 0);
    EXPECT_FALSE(detector->IsClick());
    EXPECT_EQ(underTaps, 1);
    // Unmarked, the button under the field still gets a quick tap.
    Destroy(under.Get<PassClickToMe>());
    engine->RunFrame();
    Drag({540, 960}, {540, 960}, 0);
    EXPECT_EQ(underTaps, 2);
}

}  // namespace
