/*
 * Builds the strip as a fixed frame with a card that moves inside it, then adds the animator and
 * the MessagesManager that plays its states. The manager finds the card's parts and the states by
 * name, so the node names here and the paths there must agree. The cycle runs hidden, show, hide
 * and back to hidden; that last step is made here, by the stateEnded handler.
 */
#include "ui/banners/banner_template.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "ui/banners/messages_manager.h"

namespace {

constexpr float Margin = 48;
// Must stay well under the 0.6 s that MessagesManager::HideNow waits: RunMessage gives up its turn
// if the card is not hidden by then.
constexpr float Slide = 0.35f;

glm::vec4 Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// Moves and fades the card together, from the first key at 0 to the last at length. Key values
// have three components: a position uses x and y, an alpha only x.
UiAnimationState Move(const char* name, float length, glm::vec2 from, glm::vec2 to, float alphaFrom, float alphaTo) {
    UiAnimationState state{name, length, false, {}};
    state.tracks.push_back(
        {"InformationDialog", UiAnimatedProperty::ANCHORED_POSITION, {{0, {from, 0}}, {length, {to, 0}}}});
    state.tracks.push_back(
        {"InformationDialog", UiAnimatedProperty::ALPHA, {{0, {alphaFrom, 0, 0}}, {length, {alphaTo, 0, 0}}}});
    return state;
}

}  // namespace

UiNode BuildBanner(UiNode parent, float height, float fontSize) {
    // Above the parent's top edge, where the card waits between messages.
    const glm::vec2 away{0, height + Margin + 40};
    // At the default height of 220 the strip lies 48 to 268 below the parent's top. The lift of
    // 220 + 48 + 40 = 308 puts the card's lower edge 40 above it.
    UiNode banner =
        parent.Node("Banner").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -Margin).Size(-2 * Margin, height);
    UiNode card = banner.Node("InformationDialog").Stretch();
    UiNode background = card.Image("Background");
    background.Stretch();
    background.Object()->AddComponent<ImageOnClick>();
    // The text lies over the picture, so it must let taps through to the ImageOnClick there.
    card.Node("Objects").Stretch(40, 16, 40, 16).Label("Text", "", fontSize).Stretch().Get<Text>()->raycastTarget =
        false;
    auto* animator = banner.Object()->AddComponent<UiAnimator>();
    // Start and end are equal, so this state simply holds the card away and transparent.
    animator->AddState(Move(MessagesManager::HiddenState, 0.01f, away, away, 0, 0));
    animator->AddState(Move(MessagesManager::ShowState, Slide, away, {0, 0}, 0, 1));
    animator->AddState(Move(MessagesManager::HideState, Slide, {0, 0}, away, 1, 0));
    animator->entryState = MessagesManager::HiddenState;
    animator->stateEnded.Add([animator](const std::string& state) {
        // Without this step the card would stay in the hide state and RunMessage, which requires
        // the hidden one, would show no further message.
        if (state == MessagesManager::HideState) animator->Play(MessagesManager::HiddenState);
    });
    // The text colours of this strip are deeper (light theme) and paler (dark theme) shades of the
    // priorities' own hues, so that every message reads against its background at 4.5 : 1 or more.
    auto* manager = banner.Object()->AddComponent<MessagesManager>();
    // Set before Start runs, which in dark mode copies the _dark values over the others. The
    // backgrounds keep the component's defaults.
    manager->font_default = Rgb(80, 80, 80), manager->font_default_dark = Rgb(200, 200, 200);
    manager->font_important = Rgb(20, 110, 100), manager->font_important_dark = Rgb(160, 235, 225);
    manager->font_very_important = Rgb(140, 70, 20), manager->font_very_important_dark = Rgb(255, 215, 180);
    manager->font_priority = Rgb(160, 30, 30), manager->font_priority_dark = Rgb(255, 210, 210);
    return banner;
}
