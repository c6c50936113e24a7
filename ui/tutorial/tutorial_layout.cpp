#include "ui/tutorial/tutorial_layout.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "ui/tutorial/tip_controller_flight.h"
#include "ui/tutorial/tip_controller_take_off.h"
#include "ui/tutorial/tutorial_manager.h"

namespace {

constexpr float Margin = 48;
// Low on the screen, above the heads-up display's bottom row, clear of the jumper whom the camera
// keeps in the upper half; in landscape no wider than a line of the longest instruction.
constexpr float CardBottom = Margin + 150 + 24;
constexpr float CardHeight = 280;
constexpr float LandscapeCardWidth = 1400;
constexpr float AccentHeight = 12;
constexpr float PopTime = 0.2f;
constexpr float TipSize = 240;

glm::vec4 Card() {
    return ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                     : ThemeController::white);
}

UiAnimationState Scale(const char* name, float from, float to) {
    UiAnimationState state{name, PopTime, false, {}};
    state.tracks.push_back({"", UiAnimatedProperty::SCALE, {{0, glm::vec3(from)}, {PopTime, glm::vec3(to)}}});
    return state;
}

// The take-off tip: the distance in large figures over the bar its indicator runs along, on a
// dark plate so that it reads over snow and sky alike; its message above it.
void BuildTakeOffTip(UiNode canvas) {
    constexpr float Inset = TipControllerTakeOff::BarInset;
    const glm::vec4 white(1);
    UiNode tip = canvas.Node(TipControllerTakeOff::ObjectName).Anchor({0, 0}).Pivot({0.5f, 1});
    tip.Size(TipControllerTakeOff::tipWidth + 2 * Inset, 150);
    tip.Image("Plate", glm::vec4(0, 0, 0, 0.55f)).Stretch();
    tip.Image("Bar", white).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Inset, 16).Position(0, 28);
    // The take-off edge's place on the bar: the indicator reaching it says "now".
    tip.Image("Edge", ColorsLibrary::FromPacked(ColorsLibrary::green))
        .Anchor({0, 0})
        .Pivot({0.5f, 0})
        .Size(8, 40)
        .Position(Inset + TipControllerTakeOff::IndicatorX(0).value_or(0), 16);
    tip.Image("Indicator", ColorsLibrary::FromPacked(ColorsLibrary::yellow))
        .Anchor({0, 0})
        .Pivot({0.5f, 0})
        .Size(16, 48)
        .Position(Inset, 12);
    UiNode value = tip.Label("Value", "", 52).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 76).Color(white);
    value.Get<Text>()->font = Font::Bold();
    UiNode message = tip.Image("Message", glm::vec4(0, 0, 0, 0.55f)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0});
    message.Size(0, 112).Position(0, 12).Scale(0);
    message.Label("Desc", "", 40).Stretch(16, 0, 16, 0).Color(white);
    tip.Scale(0);
    tip.Object()->AddComponent<TipControllerTakeOff>();
}

}  // namespace

namespace TutorialLayout {

UiNode Build() {
    UiNode canvas = UiNode::OrientedCanvas(TutorialManager::ObjectName, 95, GlobalVariables::IsOrientationPortrait());

    const bool portrait = GlobalVariables::IsOrientationPortrait();
    UiNode card = canvas.Image("Objects", Card()).Pivot({0.5f, 0}).Position(0, CardBottom).Scale(0);
    if (portrait)
        card.Anchors({0, 0}, {1, 0}).Size(-2 * Margin, CardHeight);
    else
        card.Anchor({0.5f, 0}).Size(LandscapeCardWidth, CardHeight);
    card.Image("Accent", ColorsLibrary::FromPacked(ColorsLibrary::green))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, AccentHeight);
    UiNode desc = card.Label("Desc", "", 64)
                      .Anchors({0, 0}, {1, 1})
                      .Stretch(Margin, Margin / 2, Margin, Margin / 2 + AccentHeight)
                      .Color(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
    desc.Get<Text>()->font = Font::Bold();
    // The instructions come while the game time stands still.
    auto* animator = card.Object()->AddComponent<UiAnimator>();
    animator->unscaledTime = true;
    for (const char* state :
         {"Instruction1", "Instruction2", "Instruction3", "InstructionNew7", "Instruction4", "Instruction5"})
        animator->AddState(Scale(state, 0, 1));
    animator->AddState(Scale("HideInstruction", 1, 0));

    UiNode tips = canvas.Node("Tips").Anchor({0.5f, 0.5f}).Size(TipSize, TipSize).Scale(0);
    tips.Label("Tip", "", TipSize).Anchors({0, 0}, {1, 1}).Stretch();
    tips.Object()->AddComponent<TipControllerFlight>();
    BuildTakeOffTip(canvas);
    canvas.Object()->AddComponent<TutorialManager>();
    return canvas;
}

}  // namespace TutorialLayout
