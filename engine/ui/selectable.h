// Selectable: what buttons, input fields and sliders share: whether the player can use them, and a
// colour set (normal, highlighted under the mouse, pressed, selected after a press, disabled) that
// tints the target graphic, fading over `fadeDuration` seconds of real time.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

class Graphic;

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };
// NONE leaves the target graphic untinted (a button recoloured by code keeps exactly its colour).
enum class SelectableTransition { NONE, COLOR_TINT };

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    ColorBlock colors;
    SelectableTransition transition = SelectableTransition::COLOR_TINT;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Interactable, active and enabled.
    bool IsInteractable() const;
    // The graphic the colours tint; by default the first graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentState() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    void ApplyTint(bool instant);
    glm::vec4 StateColor() const;

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    Ref<Graphic> targetGraphic;
    glm::vec4 tintFrom{1.0f};
    glm::vec4 tintTo{1.0f};
    float fadeTime = 0;
    bool tintStarted = false;
};
