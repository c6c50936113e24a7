/*
 * Builds the hint line once and replays it for each message. Install lays out the canvas, its two
 * labels and an animator with an "on" and an "off" state; ShowTxtMessageToUser then finds the
 * strip by name, swaps the text and restarts the "on" state, which also hides the line at its end.
 * Nothing is queued, so a new message replaces the one on screen.
 */
#include "ui/tutorial/hints_manager.h"

#include "engine/core/game_object.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/require_theming.h"

#include <string>

namespace {

constexpr int SortingOrder = 26000;
// Seconds at speed 1: in, readable, faded out.
constexpr float InTime = 0.15f;
constexpr float HoldUntil = 2.0f;
constexpr float OutUntil = 2.5f;

UiAnimationState TurnOn() {
    // Alpha does the visible fade from 2.0 to 2.5 s, while the scale stays at 1 until 2.49 s and
    // drops to 0 at the end, so the strip does not shrink as it fades. At speed 2 the whole run
    // takes 1.25 s.
    UiAnimationState state{HintsManager::TurnOnState, OutUntil, false, {}};
    state.tracks.push_back(
        {"",
         UiAnimatedProperty::SCALE,
         {{0, glm::vec3(0)}, {InTime, glm::vec3(1)}, {OutUntil - 0.01f, glm::vec3(1)}, {OutUntil, glm::vec3(0)}}});
    state.tracks.push_back(
        {"", UiAnimatedProperty::ALPHA, {{0, glm::vec3(1)}, {HoldUntil, glm::vec3(1)}, {OutUntil, glm::vec3(0)}}});
    return state;
}

UiAnimationState TurnOff() {
    UiAnimationState state{HintsManager::TurnOffState, 0.1f, false, {}};
    // Both keys are zero, so the strip vanishes at once; the next turn-on starts its own alpha at
    // 1.
    state.tracks.push_back({"", UiAnimatedProperty::SCALE, {{0, glm::vec3(0)}, {0.1f, glm::vec3(0)}}});
    return state;
}

Text* Label(GameObject& rewind, const char* name) {
    GameObject* part = rewind.FindChild(name);
    return part ? part->GetComponent<Text>() : nullptr;
}

}  // namespace

HintsManager& HintsManager::Install(GameObject& hints) {
    UiNode canvas = UiNode::Canvas(CanvasName, SortingOrder, &hints);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    // A grey that stands off the light and the dark screens alike.
    UiNode rewind = canvas.Image(RewindName, glm::vec4(0.22f, 0.22f, 0.22f, 0.94f))
                        .Anchors({0, 0}, {1, 0})
                        .Pivot({0.5f, 0})
                        .Position(0, 260)
                        .Size(-96, 260)
                        .Scale(0);
    rewind.Label("HintQuality", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-40, 60).Color(glm::vec4(1));
    UiNode escape = rewind.Label("HintEscape", "", 64).Stretch(20, 10, 20, 10).Color(glm::vec4(1));
    escape.Get<Text>()->font = Font::Bold();
    auto* animator = rewind.Object()->AddComponent<UiAnimator>();
    // Unscaled time lets the hint run out while the tutorial or a pause holds the game clock.
    animator->unscaledTime = true;
    animator->AddState(TurnOn());
    animator->AddState(TurnOff());
    return *hints.AddComponent<HintsManager>();
}

HintsManager* HintsManager::Find() { return GameObject::FindObjectOfType<HintsManager>(); }

bool HintsManager::HintsOn() { return GlobalVariables::GetSettings(SettingsType::HINTS_ON) != 0; }

void HintsManager::ShowTxtMessageToUser(std::string_view message, float _speed, int _fontSize) {
    // The stored setting is read on every call, so switching hints off takes effect without
    // rebuilding anything.
    if (!HintsOn()) return;
    GameObject* rewind = GameObject::Find(RewindName);
    if (!rewind) return;
    if (Text* quality = Label(*rewind, "HintQuality")) quality->SetText("");
    if (Text* escape = Label(*rewind, "HintEscape")) {
        escape->SetText(std::string(message));
        escape->fontSize = static_cast<float>(_fontSize);
    }
    if (auto* animator = rewind->GetComponent<UiAnimator>()) {
        // The speed stays on the animator after this message, so it is set anew before each play.
        animator->speed = _speed;
        animator->Play(TurnOnState);
    }
}
