// Area creator/controls: the property cells of the creator's panels: the +/- value control, the colour cells and the lists that hold them.
// ButtonAdvanced: the plus or the minus button of one property cell. A press steps the value by
// the cell's definition, a hold repeats the step every frame from 0.5 s on with one more step per
// frame every 2 s from 2.5 s; typed text, a direct value and a random draw take the same path:
// rounded when whole, stepped (wrapping where the definition says), clamped, rounded to two
// decimals and written through the registry, which then shows the value as a number or a name.
//
// A cell is a parent object holding "Value+" and "Value-" with a `PropertyValue` record and
// whichever of a label, a text field and a background image it has. The registry wires both
// buttons with AddListener and is read and written by key; the creator controller and its live
// view are reached through the hooks of creator_cell_hooks.h.
#pragma once

#include "creator/controls/creator_cell_hooks.h"
#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"
#include "creator/registry/property_value_control.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/buttons/button_extended.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

class GameObject;
class PropertyValue;

class ButtonAdvanced : public ButtonExtended, public PropertyValueControl {
public:
    using Actions = PropertyValueControl::Actions;
    static constexpr float NoValue = std::numeric_limits<float>::quiet_NaN();
    static constexpr float RepeatAfter = 0.5f;
    static constexpr float TouchEndsAfter = 0.15f;
    static constexpr float HighlightSeconds = 0.75f;

    std::optional<HCMP::HCMProperty> property;
    bool isUp = true;
    Ref<CreatorCellsController> HCM;
    Ref<PropertyValue> VALUE;
    std::optional<PropertyKey> myKey;
    Actions onValueChangedMine;
    RoutineHandle reset_color = 0;

    ButtonAdvanced();

    void AddListener(PropertyKey key, bool _isUp, CreatorCellsController* _HCM, HCMP::HCMProperty _property,
                     Actions additional_actions = {}, Actions additional_actions_on_end_edit = {},
                     Actions _onValueChangedMine = {}) override;
    std::optional<PropertyKey> GetKey() const override { return myKey; }
    void SetFieldValue(float value) override;
    void Randomize();
    void RefeshButton();
    void RunButtonAction() { CallChangeMade(isUp, NoValue, false); }
    // A press that turned into a scroll of the list takes its step back: the value from before
    // the press returns. Only the control pressed in the current touch has one to give back.
    void RevertDefaultValue();
    // The one change path; false when the control is not wired or the registry refused the write.
    bool CallChangeMade(bool _isUp, float directValue, bool randomize_it);
    void NotTouchingPass();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

    // The text the cell shows for a value: its name for a special cell, else the number in the
    // definition's pattern.
    std::string DisplayText(float value) const;

protected:
    void OnRepeatStart() override;

private:
    GameObject* Cell() const;
    // The entry's value as the cell shows it; none without an entry.
    std::optional<float> ReadValue() const;
    CreatorCellsLiveView* LiveView() const;
    float NextValue(bool _isUp, float directValue, bool randomize_it) const;
    void Highlight();
    Routine ResetColor();
    void OnEndEdit(const std::string& text);
    void ShowInLiveView();
    void RequestRebuild();

    // Pressed, and the touch not yet handed back.
    bool revertible = false;
};
