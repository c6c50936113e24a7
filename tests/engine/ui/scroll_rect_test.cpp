/*
 * Tests a scroll view by its content's anchored y, which is 0 at the top of the list and 2000 -
 * 1000 = 1000 at the bottom. The movement tests set a velocity or a position and call Step with a
 * chosen time, so no frame rate enters into them; the drag test feeds touches through whole frames
 * instead. Where a test depends on a movement type it sets it before the first step, because the
 * type decides what happens at the edges.
 */
#include "ui_test_support.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

#include <cmath>

namespace {

// A vertical list: an 800 x 1000 view over 10 rows of 200 (2000 units of content).
class ScrollTest : public UiTest {
protected:
    ScrollTest() {
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode view = canvas.ScrollView("Scroll View").Size(800, 1000);
        content = view.Find("Viewport/Content");
        for (int i = 0; i < 10; ++i) content.Image("Row").Size(0, 200);
        scroll = view.Get<ScrollRect>();
        Canvas::ForceUpdateCanvases();
    }
    float Y() const { return content.Rect().AnchoredPosition().y; }

    UiNode content{nullptr};
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollTest, NormalisedPositionRunsFromTheBottom) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Y(), 1000, 1e-3);
    // A quarter of the way up from the bottom: (1 - 0.25) * 1000 = 750.
    scroll->SetNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(Y(), 750, 1e-3);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0.25f, 1e-5);
}

TEST_F(ScrollTest, InertiaSlowsByTheDecelerationRate) {
    scroll->movementType = MovementType::UNRESTRICTED;
    scroll->SetVelocity({0, 1000});
    // The step slows the velocity first and then moves by the result: 1000 * 0.135^0.5 = 367, and
    // 367 * 0.5 = 184.
    scroll->Step(0.5f);
    const float expected = 1000 * std::pow(0.135f, 0.5f);
    EXPECT_NEAR(scroll->Velocity().y, expected, 0.5);
    EXPECT_NEAR(Y(), expected * 0.5f, 0.5);
    for (int i = 0; i < 200; ++i) scroll->Step(0.05f);
    // Decay alone would still leave a tiny remainder after these 10 seconds, so the exact zero
    // shows that a very small velocity is cut off.
    EXPECT_EQ(scroll->Velocity().y, 0);

    scroll->inertia = false;
    scroll->SetVelocity({0, 500});
    const float before = Y();
    scroll->Step(0.1f);
    EXPECT_EQ(Y(), before);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
}

TEST_F(ScrollTest, ClampedStopsAtTheEdgeAndLosesItsSpeed) {
    scroll->movementType = MovementType::CLAMPED;
    scroll->SetVelocity({0, 5000});
    for (int i = 0; i < 60; ++i) scroll->Step(1 / 60.0f);
    EXPECT_NEAR(Y(), 1000, 1e-3);
    EXPECT_EQ(scroll->Velocity().y, 0);
    scroll->SetVelocity({0, -5000});
    for (int i = 0; i < 60; ++i) scroll->Step(1 / 60.0f);
    EXPECT_NEAR(Y(), 0, 1e-3);
}

TEST_F(ScrollTest, ElasticSpringsBackFromPastTheEdge) {
    scroll->movementType = MovementType::ELASTIC;
    content.Rect().SetAnchoredPosition({0, -300});
    for (int i = 0; i < 30; ++i) scroll->Step(1 / 60.0f);
    EXPECT_GT(Y(), -30);
    for (int i = 0; i < 120; ++i) scroll->Step(1 / 60.0f);
    EXPECT_NEAR(Y(), 0, 1);
}

TEST_F(ScrollTest, DragMovesTheContentAndFlingKeepsGoing) {
    Drag({540, 800}, {540, 1100}, 5);
    const float released = Y();
    EXPECT_NEAR(released, 300, 40);
    EXPECT_GT(scroll->Velocity().y, 100);
    Frame(10);
    EXPECT_GT(Y(), released);
    // Dragging down past the top pulls less than the finger moved. (The drag starts where the finger
    // is once it has passed the threshold.)
    scroll->StopMovement();
    content.Rect().SetAnchoredPosition({0, 0});
    Input::InjectTouch(0, TouchPhase::BEGAN, {540, 1200});
    Frame();
    // These 10 pixels only pass the drag threshold. The drag is measured from 1190, so the next
    // move counts as 1190 - 790 = 400.
    Input::InjectTouch(0, TouchPhase::MOVED, {540, 1190});
    Frame();
    Input::InjectTouch(0, TouchPhase::MOVED, {540, 790});
    Frame();
    EXPECT_NEAR(Y(), -RubberDelta(400, 1000), 1e-3);
    EXPECT_GT(Y(), -200);
    Input::InjectTouch(0, TouchPhase::ENDED, {540, 790});
    Frame(120);
    EXPECT_NEAR(Y(), 0, 1);
}

}  // namespace
