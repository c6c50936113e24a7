/*
 * Covers the animator, slider, colour picker, text fitting and the text overlay. Several tests
 * listen to a widget's event, change the widget by a tap or a call, and compare the recorded
 * reports with its state, so both missing and doubled notifications are caught. The tests that tap
 * run a frame beforehand, which gives the widget its place on the screen. The animator is moved by
 * Advance where exact times matter and by frames to show that game time drives it; the overlay
 * collects labels that are gone after one build or one frame.
 */
#include "ui_test_support.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_overlay.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_draw_lists.h"

#include <string>
#include <vector>

namespace {

class WidgetTest : public UiTest {};

// The SCALE track acts on the dialog itself, the other two on its child Panel. Each track runs
// from time 0 to 0.5, the length of the state.
UiAnimationState ShowDialog() {
    UiAnimationState s;
    s.name = "ShowDialog";
    s.length = 0.5f;
    s.tracks.push_back({"", UiAnimatedProperty::SCALE, {{0, glm::vec3(0)}, {0.5f, glm::vec3(1)}}});
    s.tracks.push_back({"Panel", UiAnimatedProperty::ALPHA, {{0, glm::vec3(0)}, {0.5f, glm::vec3(1)}}});
    s.tracks.push_back({"Panel", UiAnimatedProperty::ANCHORED_POSITION, {{0, {0, -200, 0}}, {0.5f, {0, 0, 0}}}});
    return s;
}

TEST_F(WidgetTest, AnimatorPlaysFromTheStartAndReportsTheEndOnce) {
    UiNode canvas = UiNode::Canvas("CanvasDialog");
    UiNode dialog = canvas.Node("Dialog");
    UiNode panel = dialog.Image("Panel");
    auto* animator = dialog.Object()->AddComponent<UiAnimator>();
    animator->AddState(ShowDialog());
    UiAnimationState hide{
        "HideDialog", 0.25f, false, {{"", UiAnimatedProperty::SCALE, {{0, glm::vec3(1)}, {0.25f, glm::vec3(0)}}}}};
    animator->AddState(hide);
    std::vector<std::string> ended;
    animator->stateEnded.Add([&](const std::string& name) { ended.push_back(name); });

    EXPECT_EQ(animator->GetCurrentStateName(0), "");
    EXPECT_FALSE(animator->Play("NoSuchState"));
    ASSERT_TRUE(animator->Play("ShowDialog"));
    // Play applies the first keys at once, so the dialog is not left at full size until the next
    // advance.
    EXPECT_EQ(dialog.Object()->transform.LocalScale(), glm::vec3(0));
    // Halfway through 0.5 the values lie halfway between their keys: alpha at 0.5, and y, which
    // goes from -200 to 0, at -100.
    animator->Advance(0.25f);
    EXPECT_NEAR(panel.Get<CanvasGroup>()->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(panel.Rect().AnchoredPosition().y, -100, 1e-3);
    EXPECT_TRUE(animator->IsInState("ShowDialog"));
    EXPECT_TRUE(ended.empty());
    animator->Advance(0.3f);
    // 0.25 + 0.3 is already past the end, so this further step must not report it again. The state
    // stays current and holds its last values.
    animator->Advance(1.0f);
    EXPECT_EQ(ended, (std::vector<std::string>{"ShowDialog"}));
    EXPECT_EQ(dialog.Object()->transform.LocalScale(), glm::vec3(1));
    EXPECT_EQ(animator->GetCurrentStateName(0), "ShowDialog");

    // Playing again restarts at the first frame, and frames advance it on game time.
    animator->Play("ShowDialog");
    EXPECT_EQ(panel.Get<CanvasGroup>()->alpha, 0);
    // Cuts off the ShowDialog just restarted, which therefore reports no second end.
    animator->Play("HideDialog");
    Frame(30);
    EXPECT_EQ(ended, (std::vector<std::string>{"ShowDialog", "HideDialog"}));
    EXPECT_EQ(dialog.Object()->transform.LocalScale(), glm::vec3(0));
}

TEST_F(WidgetTest, SliderFollowsThePressAndClampsWholeNumbers) {
    UiNode canvas = UiNode::Canvas("Canvas");
    auto* slider = canvas.Slider("Slider", 0, 10, 2).Size(1000, 80).Get<Slider>();
    slider->wholeNumbers = true;
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Frame();
    // The slider starts at 540 - 500 = 40, so x 800 is 760 of 1000 along: 7.6 of 10, rounded to 8.
    Tap({540 + 260, 960});  // 76% along
    EXPECT_EQ(slider->Value(), 8);
    slider->SetValue(42);
    EXPECT_EQ(slider->Value(), 10);
    // The call with 42 is reported as 10: listeners get the clamped value.
    EXPECT_EQ(values, (std::vector<float>{8, 10}));
    EXPECT_NEAR(canvas.Find("Slider/Fill Area/Fill").Rect().AnchorMax().x, 1, 1e-6);
}

TEST_F(WidgetTest, ColorPickerReportsTheColourUnderTheFinger) {
    UiNode canvas = UiNode::Canvas("Canvas");
    auto* picker = canvas.ColorPicker("Picker").Get<ColorPicker>();
    std::vector<glm::vec4> reported;
    picker->onColorChanged.AddListener([&](glm::vec4 c) { reported.push_back(c); });
    picker->SetColorWithoutNotify({1, 0, 0, 1});
    Frame();
    EXPECT_TRUE(reported.empty());
    // The field spans x 220..740, y 700..1220 on screen: its middle is half saturation, half value.
    Tap({220 + 260, 700 + 260});
    ASSERT_EQ(reported.size(), 1u);
    // Red at half saturation and half value: r = 0.5 and g = 0.5 * (1 - 0.5) = 0.25.
    EXPECT_NEAR(reported[0].r, 0.5f, 0.01f);
    EXPECT_NEAR(reported[0].g, 0.25f, 0.01f);
    // The hue bar (x 780..860) at one third is green.
    Tap({820, 700 + 520.0f / 3});
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_GT(reported[1].g, reported[1].r);
    EXPECT_NEAR(picker->Hsv().x, 1 / 3.0f, 0.01f);

    // White and black have no hue of their own, and black no saturation either, yet the round trip
    // must bring them back.
    struct Case {
        glm::vec3 rgb;
    } cases[] = {{{1, 0, 0}}, {{0.2f, 0.7f, 0.3f}}, {{0.1f, 0.1f, 0.9f}}, {{1, 1, 1}}, {{0, 0, 0}}};
    for (const Case& c : cases) {
        const glm::vec3 back = HsvToRgb(RgbToHsv(c.rgb));
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5);
    }
}

// Saturation 1.13 and value 1.5: a colour no picker makes, but a stored one can hold.
TEST_F(WidgetTest, AColourPastTheRangeKeepsTheFieldsHandleAtItsEdge) {
    UiNode picker = UiNode::Canvas("Canvas").ColorPicker("Picker");
    picker.Get<ColorPicker>()->SetColorWithoutNotify({1.5f, -0.2f, 0, 1});
    const RectTransform& handle = picker.Find("SaturationValue/Handle").Rect();
    // Saturation and value become the handle's anchors, and RectTransform asserts that anchors lie
    // in the parent, so both are held at 1.
    EXPECT_EQ(handle.AnchorMin(), glm::vec2(1));
    EXPECT_EQ(handle.AnchorMax(), glm::vec2(1));
}

TEST_F(WidgetTest, LabelPreferredHeightGrowsWithWrappedLines) {
    UiNode canvas = UiNode::Canvas("Canvas");
    auto* label =
        canvas.Label("Message", "THE WIND IS TOO STRONG, THE JUMP IS POSTPONED", 48).Size(2000, 100).Get<Text>();
    Canvas::ForceUpdateCanvases();
    const float oneLine = label->PreferredHeight();
    // No layout follows: the preferred height is worked out from the new width when it is asked
    // for. More than 2.5 times one line means at least three lines.
    label->Rect().SetSizeDelta({400, 100});
    EXPECT_GT(label->PreferredHeight(), oneLine * 2.5f);
    EXPECT_GT(label->PreferredWidth(), 400);
}

TEST_F(WidgetTest, ALabelFittedOnOneLineShrinksToItsWidthButNotBelowTheFloor) {
    UiNode canvas = UiNode::Canvas("Canvas");
    auto* label = canvas.Label("Name", "MAXIMILIAN OBERSTALLER", 40).Size(460, 100).Get<Text>();
    label->FitOnOneLine(460, 26);
    EXPECT_FALSE(label->wrap);
    EXPECT_LE(label->PreferredWidth(), 460);
    EXPECT_LT(label->fontSize, 40);
    // The fit writes fontSize, so each try starts again from 40. At a width of 50 the name does
    // not fit even at 26, and the floor wins over the width.
    label->fontSize = 40;
    label->FitOnOneLine(50, 26);
    EXPECT_EQ(label->fontSize, 26);
    label->fontSize = 40;
    label->SetText("MAX");
    label->FitOnOneLine(460, 26);
    EXPECT_EQ(label->fontSize, 40);
}

TEST_F(WidgetTest, TextOverlayDrawsForOneFrameDeepestOnTop) {
    TextOverlay::Label({100, 100}, {400, 50}, "BACK", {nullptr, 30, glm::vec4(1)}, 1, 5);
    TextOverlay::Label({100, 100}, {400, 50}, "FRONT", {nullptr, 30, {1, 0, 0, 1}}, 0.5f, 1);
    TextOverlay::Label({100, 100}, {400, 50}, "GONE", {nullptr, 30, glm::vec4(1)}, 0, 9);
    // Each letter makes one quad, so FRONT gives quads 0 to 4 and BACK 5 to 8. The greater depth
    // is added later and so lies on top.
    UiMesh mesh;
    TextOverlay& overlay = UiModule::Get().Overlay();
    overlay.BuildAndClear(mesh);
    // "FRONT" (depth 1) first, "BACK" (depth 5) over it; the invisible label adds nothing.
    ASSERT_EQ(mesh.quads.size(), 9u);
    // The label's opacity multiplies the alpha of its colour: 1 * 0.5.
    EXPECT_EQ(mesh.quads[0].color, glm::vec4(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh.quads[8].color, glm::vec4(1));
    // Text hangs from the top of its box.
    EXPECT_NEAR(mesh.quads[0].corners[1].y, 150, 12);
    EXPECT_GE(mesh.quads[0].corners[0].x, 100);
    EXPECT_TRUE(overlay.Entries().empty());
}

// Without a renderer a frame draws nothing, yet this frame's labels are still gone by the next.
TEST_F(WidgetTest, AHeadlessFrameForgetsItsOverlayLabels) {
    TextOverlay::Label({100, 100}, {400, 50}, "ONCE", {nullptr, 30, glm::vec4(1)}, 1, 5);
    ASSERT_EQ(UiModule::Get().Overlay().Entries().size(), 1u);
    Frame();
    EXPECT_TRUE(UiModule::Get().Overlay().Entries().empty());
}

}  // namespace
