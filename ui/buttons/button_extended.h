// Area ui/buttons: button behaviours (held buttons that repeat) and input field wrappers.
// ButtonExtended: a hold-to-repeat button whose action gets a step multiplier that grows while it
// is held (the +/- cells of the hill creator's properties). A press runs the action once; after
// `step_trigger_time` it repeats every frame, and with `stepping` the multiplier grows by one
// every 2 s up to `maximumStep`. A control built on it hears when the repetition starts.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_handlers.h"

#include <functional>

class ButtonExtended : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerEnterHandler,
                       public PointerExitHandler {
public:
    // Which pointer events start and end a press.
    enum class Mode { DOWN_UP = 0, ENTER_EXIT = 1, BOTH = 2 };
    static constexpr int MaximumStep = 10;
    static constexpr float StepPeriod = 2;

    Mode button_type = Mode::BOTH;
    float step_trigger_time = 0;
    bool clicked = false;
    std::function<void(int)> onClick;
    int stepMult = 1;
    bool stepping = false;
    int maximumStep = MaximumStep;

    void AddListener(std::function<void(int)> _onClick, bool _stepping);
    int GetStepMult() const { return stepMult; }

    void Update() override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;

protected:
    // The press has lasted `step_trigger_time`: from the next frame on the action repeats.
    virtual void OnRepeatStart() {}

private:
    bool StartsOnDown() const { return button_type != Mode::ENTER_EXIT; }
    bool StartsOnEnter() const { return button_type != Mode::DOWN_UP; }
    void OnDown();
    void OnUp();
    void StepUp();

    // A touch sends enter and down together; in mode BOTH that is one press, not two.
    bool pressed = false;
};
