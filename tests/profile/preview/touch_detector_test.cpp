// Turning the profile preview by dragging a finger: where the drag must begin, how far it turns,
// which finger it follows and how it ends.
#include "profile/preview/touch_detector.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_node.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

class PreviewTurning : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* jumper = GameObject::Create("PreviewJumper");
        GameObject::Create("Skin", jumper);
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode preview = canvas.Node("PreviewTouch").Anchor({0.5f, 0.5f}).Size(800, 600);
        preview.Image("TouchArea", glm::vec4(1, 1, 1, 0)).Stretch();
        preview.Object()->AddComponent<TouchDetector>();
        engine->RunFrames(2);
        turned = jumper;
    }
    float Yaw() const { return turned->transform.LocalEulerAngles().y; }
    void Touch(int finger, TouchPhase phase, glm::vec2 at) {
        Input::InjectTouch(finger, phase, at);
        engine->RunFrame();
    }

    GameObject* turned = nullptr;
    const glm::vec2 centre{540, 960};
};

TEST_F(PreviewTurning, ADragOfAHundredPixelsLeftTurnsFiftyDegrees) {
    Touch(0, TouchPhase::BEGAN, centre);
    for (int step = 1; step <= 4; ++step) Touch(0, TouchPhase::MOVED, centre - glm::vec2(25.0f * step, 0));
    EXPECT_NEAR(Yaw(), 50, 1e-3);
    Touch(0, TouchPhase::ENDED, centre - glm::vec2(100, 0));
    Touch(0, TouchPhase::BEGAN, centre);
    Touch(0, TouchPhase::MOVED, centre + glm::vec2(40, 0));
    EXPECT_NEAR(Yaw(), 30, 1e-3);
}

TEST_F(PreviewTurning, ATouchBeganOutsideTheAreaTurnsNothing) {
    const glm::vec2 outside{540, 100};
    Touch(0, TouchPhase::BEGAN, outside);
    Touch(0, TouchPhase::MOVED, outside - glm::vec2(200, 0));
    Touch(0, TouchPhase::MOVED, centre);
    EXPECT_NEAR(Yaw(), 0, 1e-3);
}

TEST_F(PreviewTurning, ASecondFingerLeadsWhileTheFirstDecidesTheEnd) {
    Touch(0, TouchPhase::BEGAN, centre);
    Touch(1, TouchPhase::BEGAN, centre + glm::vec2(0, 100));
    // The jump from the first finger to the second is the first step: 0 px across.
    Touch(1, TouchPhase::MOVED, centre + glm::vec2(-60, 100));
    EXPECT_NEAR(Yaw(), 30, 1e-3);
    Touch(0, TouchPhase::ENDED, centre);
    Touch(1, TouchPhase::MOVED, centre + glm::vec2(-300, 100));
    EXPECT_NEAR(Yaw(), 30, 1e-3);
}

TEST_F(PreviewTurning, ACancelledTouchEndsTheDragAndEmptyFramesChangeNothing) {
    Touch(0, TouchPhase::BEGAN, centre);
    Touch(0, TouchPhase::MOVED, centre - glm::vec2(20, 0));
    Touch(0, TouchPhase::CANCELED, centre - glm::vec2(20, 0));
    engine->RunFrames(3);
    EXPECT_NEAR(Yaw(), 10, 1e-3);
    // A finger put down outside the area afterwards is not the cancelled drag going on.
    Touch(1, TouchPhase::BEGAN, centre + glm::vec2(0, 500));
    Touch(1, TouchPhase::MOVED, centre + glm::vec2(-200, 500));
    EXPECT_NEAR(Yaw(), 10, 1e-3);
}

}  // namespace
