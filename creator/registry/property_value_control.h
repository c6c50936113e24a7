// PropertyValueControl: what the registry needs of one button of a property cell ("Value+" or
// "Value-"). The creator's +/- control implements it; the registry wires cells through
// AddListener and applies values to every shown control of a key through SetFieldValue.
#pragma once

#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"

#include <functional>
#include <optional>
#include <vector>

// The creator controller's side of a cell, handed through the registry to every control.
class CreatorCellsController;

class PropertyValueControl {
public:
    // Parameterless actions; an empty list stands for none.
    using Actions = std::vector<std::function<void()>>;

    // Binds the control to `key` with its definition and shows the entry's current value.
    // `additional_actions` run on a click of either button, `additional_actions_on_end_edit` when
    // the cell's typing ends, `_onValueChangedMine` after every change of the value.
    virtual void AddListener(PropertyKey key, bool _isUp, CreatorCellsController* _HCM, HCMP::HCMProperty _property,
                             Actions additional_actions, Actions additional_actions_on_end_edit,
                             Actions _onValueChangedMine) = 0;
    // The key the control is wired to; none before its first wiring.
    virtual std::optional<PropertyKey> GetKey() const = 0;
    // Applies `value` as if the player had set it: writes it through the registry and runs the
    // cell's after-change actions.
    virtual void SetFieldValue(float value) = 0;

protected:
    ~PropertyValueControl() = default;
};
