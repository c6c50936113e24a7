/*
 * Builds the validation window's object tree in code and sets up the canvas it is drawn on. The
 * object names are a contract: WindowParts finds the parts by path, the animation tracks address
 * theirs by path, and SetAnimationColor looks up the dots by name. Texts, colours and button
 * places given here are starting values, which ValidationManager replaces when it opens an
 * outcome. The manager component goes on last, once the whole tree stands.
 */
#include "online/validation/validation_window_template.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "online/validation/validation_manager.h"
#include "online/validation/window_layout.h"
#include "presentation/themes/theme_controller.h"

#include <string>

namespace {

namespace L = ValidationLayout;

// Above the dialogs (32767), so that an outcome is never hidden behind a question.
constexpr int CanvasOrder = 32768;
// Has to reach past the last dot's fall, which ends at 0.7 + 0.3 = 1.0; the remaining 0.2 is a
// pause with all dots dim.
constexpr float DotPulse = 1.2f;

glm::vec4 Theme(uint32_t packed) { return ColorsLibrary::FromPacked(packed); }

void Bold(UiNode label) { label.Get<Text>()->font = Font::Bold(); }

// The title and description are children of the logo, so hiding the logo hides them too. Both hang
// from its bottom edge: the title spans 32 to 122 below it and the description 140 to 300. With
// that edge 190 above the middle, the block ends 110 below the middle.
void Visuals(UiNode holder) {
    UiNode visuals = holder.Node("Visuals").Size(0, 0).Position(0, L::VisualsY);
    UiNode logo =
        visuals.Image("Logo", Theme(ThemeController::GetTextColor())).Pivot({0.5f, 0}).Size(L::LogoSize, L::LogoSize);
    UiNode title =
        logo.Label("Text", "", L::TitleSize).Anchor({0.5f, 0}).Pivot({0.5f, 1}).Position(0, -32).Size(L::TextWidth, 90);
    Bold(title);
    logo.Label("Description", "", L::DescriptionSize, TextAnchor::UPPER_CENTER)
        .Anchor({0.5f, 0})
        .Pivot({0.5f, 1})
        .Position(0, -140)
        .Size(L::TextWidth, L::DescriptionHeight);
}

// Anchored to the middle of the bottom edge, so y is the height above that edge. Every button
// starts at x 0 in the secondary colour; the manager spreads and colours them later.
void RowButton(UiNode holder, const char* name, const char* label, float width, float height, float y) {
    UiNode button = holder.Button(name, label, Theme(ThemeController::GetSecondaryColor()), L::LabelSize)
                        .Anchor({0.5f, 0})
                        .Size(width, height)
                        .Position(0, y);
    Bold(button.Find("Text"));
}

// The names must match WindowParts::PathOf, which has no Button5. A renamed button would be found
// as null and then silently skipped. Buttons of one row overlap until the manager hides or moves
// them.
void Buttons(UiNode holder) {
    RowButton(holder, "Button1", "RETRY", L::PrimaryWidth, L::PrimaryHeight, L::PrimaryRowY);
    RowButton(holder, "Button2", "REPORT", L::RowButtonWidth, L::SecondaryHeight, L::SecondaryRowY);
    RowButton(holder, "Button3", "STORE", L::PrimaryWidth, L::PrimaryHeight, L::PrimaryRowY);
    RowButton(holder, "Button4", "SKIP", L::RowButtonWidth, L::SecondaryHeight, L::SecondaryRowY);
    RowButton(holder, "Button6", "PLAY OFFLINE", L::RowButtonWidth, L::SecondaryHeight, L::SecondaryRowY);
}

// Each dot brightens in its turn, a wave running left to right; the text stays.
UiAnimationState Connecting() {
    UiAnimationState state{ValidationManager::ConnectingState, DotPulse, true, {}};
    // A single key holds the text at full alpha. The track is needed because SetAnimationColor
    // leaves the text's group at alpha 0.
    state.tracks.push_back({"Anim/Text", UiAnimatedProperty::ALPHA, {{0, {1, 0, 0}}}});
    for (int dot = 0; dot < 3; ++dot) {
        // The peaks fall at 0.2, 0.45 and 0.7, so each dot starts to rise 0.05 after the one
        // before it has peaked.
        const float peak = 0.2f + 0.25f * static_cast<float>(dot);
        const std::string path = "Anim/dot (" + std::to_string(dot + 1) + ")";
        // Each dot rests at a quarter alpha, rises for 0.2 and falls for 0.3. It begins and ends
        // at the same value, so a repeat shows no jump. For the first dot the second key also lies
        // at 0, with an equal value.
        state.tracks.push_back({path,
                                UiAnimatedProperty::ALPHA,
                                {{0, {0.25f, 0, 0}},
                                 {peak - 0.2f, {0.25f, 0, 0}},
                                 {peak, {1, 0, 0}},
                                 {peak + 0.3f, {0.25f, 0, 0}},
                                 {DotPulse, {0.25f, 0, 0}}}});
    }
    return state;
}

void Animation(UiNode holder) {
    UiNode animation = holder.Node("Animation").Size(L::TextWidth, 200).Position(0, L::VisualsY - 40);
    animation.Object()->AddComponent<UiAnimator>()->AddState(Connecting());
    // The tracks' paths start at the animator's object, so this node has to be its direct child
    // and be named "Anim".
    UiNode anim = animation.Node("Anim").Stretch();
    Bold(anim.Label("Text", "CONNECTING", L::ConnectingTextSize).Size(L::TextWidth, 70).Position(0, 40));
    // The centres come out at -56, 0 and 56, which leaves a space one dot wide between neighbours.
    for (int dot = 0; dot < 3; ++dot)
        anim.Image("dot (" + std::to_string(dot + 1) + ")", glm::vec4(1), "Start/dot")
            .Size(L::DotSize, L::DotSize)
            .Position(static_cast<float>(dot - 1) * 2 * L::DotSize, -40);
}

}  // namespace

GameObject* BuildValidationWindowTemplate(GameObject* parent) {
    UiNode window(GameObject::Create(std::string(ValidationManager::TemplatePath) + "(Clone)", parent));
    window.Stretch();
    window.Image("Background", Theme(ThemeController::GetBackgroundColor())).Stretch();
    // Everything but the background goes under the holder, so the content can be hidden as a whole
    // while the background is switched separately.
    UiNode holder = window.Node("Holder").Stretch();
    Visuals(holder);
    Buttons(holder);
    Animation(holder);
    // Last, so that the window finds every part when it wakes.
    window.Object()->AddComponent<ValidationManager>();
    return window.Object();
}

void MakeValidationCanvas(GameObject& object) {
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>()->sortingOrder = CanvasOrder;
    auto* scaler = object.AddComponent<CanvasScaler>();
    // In landscape the reference becomes 1920 by 1080, which keeps 1080 on the short side;
    // otherwise the scaler's own default stands.
    if (Screen::Width() > Screen::Height()) scaler->referenceResolution = {1920, 1080};
}
