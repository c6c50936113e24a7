#include "ui/tutorial/tutorial_layout.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "ui/tutorial/tip_controller_flight.h"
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
    canvas.Object()->AddComponent<TutorialManager>();
    return canvas;
}

}  // namespace TutorialLayout
