#include "ui/banners/banner_template.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "ui/banners/messages_manager.h"

namespace {

constexpr float Margin = 48;
constexpr float Height = 220;
// Above the screen's top edge, where the card waits between messages.
constexpr glm::vec2 Away{0, Height + Margin + 40};
constexpr float Slide = 0.35f;

UiAnimationState Move(const char* name, float length, glm::vec2 from, glm::vec2 to, float alphaFrom, float alphaTo) {
    UiAnimationState state{name, length, false, {}};
    state.tracks.push_back(
        {"InformationDialog", UiAnimatedProperty::ANCHORED_POSITION, {{0, {from, 0}}, {length, {to, 0}}}});
    state.tracks.push_back(
        {"InformationDialog", UiAnimatedProperty::ALPHA, {{0, {alphaFrom, 0, 0}}, {length, {alphaTo, 0, 0}}}});
    return state;
}

}  // namespace

UiNode BuildBanner(UiNode parent) {
    UiNode banner =
        parent.Node("Banner").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -Margin).Size(-2 * Margin, Height);
    UiNode card = banner.Node("InformationDialog").Stretch();
    UiNode background = card.Image("Background");
    background.Stretch();
    background.Object()->AddComponent<ImageOnClick>();
    card.Node("Objects").Stretch(40, 16, 40, 16).Label("Text", "", 38).Stretch().Get<Text>()->raycastTarget = false;
    auto* animator = banner.Object()->AddComponent<UiAnimator>();
    animator->AddState(Move(MessagesManager::HiddenState, 0.01f, Away, Away, 0, 0));
    animator->AddState(Move(MessagesManager::ShowState, Slide, Away, {0, 0}, 0, 1));
    animator->AddState(Move(MessagesManager::HideState, Slide, {0, 0}, Away, 1, 0));
    animator->entryState = MessagesManager::HiddenState;
    animator->stateEnded.Add([animator](const std::string& state) {
        if (state == MessagesManager::HideState) animator->Play(MessagesManager::HiddenState);
    });
    banner.Object()->AddComponent<MessagesManager>();
    return banner;
}
