/*
 * Works out one selection state from the interactable, pressed and hovered flags and the event
 * system's current selection, then fades the target graphic's tint towards that state's colour.
 * The pointer handlers just set flags; Update reads them each frame through ApplyTint. Start
 * applies the first tint at once, so a control does not fade in.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_module.h"

#include <algorithm>

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Dropping the press keeps a control that is enabled again from coming back pressed. The hover
    // flag stays, so it can return highlighted.
    if (!value) pressed = false;
}

bool Selectable::IsInteractable() const { return interactable && IsActiveAndEnabled(); }

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetGameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) { targetGraphic = graphic; }

SelectionState Selectable::CurrentState() const {
    // The order of the tests is the priority: a control that is both pressed and hovered shows as
    // pressed, and one that is not interactable shows as disabled whatever else holds.
    if (!interactable) return SelectionState::DISABLED;
    if (pressed) return SelectionState::PRESSED;
    if (hovered) return SelectionState::HIGHLIGHTED;
    if (UiModule* ui = UiModule::Find(); ui && ui->Events().CurrentSelected() == &GetGameObject())
        return SelectionState::SELECTED;
    return SelectionState::NORMAL;
}

glm::vec4 Selectable::StateColor() const {
    glm::vec4 c = colors.normalColor;
    switch (CurrentState()) {
    case SelectionState::NORMAL: c = colors.normalColor; break;
    case SelectionState::HIGHLIGHTED: c = colors.highlightedColor; break;
    case SelectionState::PRESSED: c = colors.pressedColor; break;
    case SelectionState::SELECTED: c = colors.selectedColor; break;
    case SelectionState::DISABLED: c = colors.disabledColor; break;
    }
    return glm::clamp(c * colors.colorMultiplier, glm::vec4(0), glm::vec4(1));
}

void Selectable::ApplyTint(bool instant) {
    Graphic* g = TargetGraphic();
    if (!g) return;
    const glm::vec4 target = transition == SelectableTransition::NONE ? glm::vec4(1) : StateColor();
    // A new target restarts the fade from the tint now on the graphic, so a change halfway through
    // a fade does not jump.
    if (target != tintTo || !tintStarted) {
        tintFrom = tintStarted ? g->Tint() : target;
        tintTo = target;
        fadeTime = 0;
        tintStarted = true;
    }
    if (instant || colors.fadeDuration <= 0) fadeTime = colors.fadeDuration;
    // A duration of zero skips the division; otherwise 0.05 s into a 0.1 s fade gives 0.5.
    const float t = colors.fadeDuration <= 0 ? 1.0f : std::clamp(fadeTime / colors.fadeDuration, 0.0f, 1.0f);
    g->SetTint(glm::mix(tintFrom, tintTo, t));
}

void Selectable::Start() { ApplyTint(true); }

void Selectable::Update() {
    fadeTime += Time::UnscaledDeltaTime();
    ApplyTint(false);
}

void Selectable::OnDisable() {
    pressed = false;
    hovered = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed = true;
}
void Selectable::OnPointerUp(PointerEventData&) { pressed = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered = false; }
