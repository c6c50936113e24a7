// PropertyValueControl: what the registry needs of one button of a property cell ("Value+" or
// "Value-"). The creator's +/- control implements it; the registry wires cells through
// AddListener and applies values to every shown control of a key through SetFieldValue.
#pragma once

#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"

#include <functional>
#include <vector>

class HillCreatorManager;

class PropertyValueControl {
public:
    // Parameterless actions; an empty list stands for none.
    using Actions = std::vector<std::function<void()>>;

    // Binds the control to `_key` with its definition and shows the entry's current value.
    // `additional_actions` run on a click of either button, `additional_actions_on_end_edit` when
    // the cell's typing ends, `_onValueChangedMine` after every change of the value.
    virtual void AddListener(const PropertyKey& _key, bool _isUp, HillCreatorManager* _HCM,
                             const HCMP::HCMProperty& _property_type, const Actions& additional_actions,
                             const Actions& additional_actions_on_end_edit, const Actions& _onValueChangedMine) = 0;
    virtual PropertyKey GetKey() const = 0;
    // Applies `value` as if the player had set it: writes it through the registry and runs the
    // cell's after-change actions.
    virtual void SetFieldValue(float value) = 0;

protected:
    ~PropertyValueControl() = default;
};
