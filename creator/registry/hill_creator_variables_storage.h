// HillCreatorVariablesStorage: the creator's registry of editable properties, on the scene object
// "HillCreator". Every property of the open venue, its terrain and its current hill has one key
// and one reader/writer pair, so a value control needs only the key to show, step and write a
// property. SetVariables fills the registry when the creator opens a venue and wires each cell of
// the property panels; the value controls write through ChangeVariable, the pickers and object
// tools through the entries' accessors.
#pragma once

#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"
#include "creator/registry/property_value_control.h"
#include "creator/registry/registry_entry.h"
#include "creator/registry/registry_hooks.h"
#include "creator/registry/variable_reference.h"
#include "engine/core/component.h"

#include <string_view>
#include <unordered_map>

class HillCreatorVariablesStorage : public Component {
public:
    using ItemParentType = ::ItemParentType;
    using ItemType = ::ItemType;
    using Actions = PropertyValueControl::Actions;

    // The registry proper, shared by the whole process; every SetVariables starts it afresh.
    static inline std::unordered_map<PropertyKey, VariableReference> MyDict;

    // Handed to every value control wired here; set by the creator controller, which lives on the
    // same scene object.
    CreatorCellsController* HCM = nullptr;

    // Builds the registry for the open venue and its current hill and wires the shown cells.
    // A venue without hills gets no registry.
    void SetVariables();

    // Registers one entry; a later registration under the same key replaces the earlier one.
    static void SaveVariable(const PropertyKey& key, VariableReference::Getter getter,
                             VariableReference::Setter setter);
    // Wires the cell named `button_name` to the entry `_key` with the definition of `_type`.
    void AddButtonListenerShortened(const PropertyKey& _key, std::string_view button_name, HCMP::PropertiesType _type,
                                    const Actions& additional_actions = {},
                                    const Actions& additional_actions_on_end = {},
                                    const Actions& _onValueChangedMine = {});
    void AddButtonListenerShortened(const PropertyKey& _key, std::string_view button_name,
                                    const HCMP::HCMProperty& _prop_type, const Actions& additional_actions = {},
                                    const Actions& additional_actions_on_end = {},
                                    const Actions& _onValueChangedMine = {});

    // Writes `value` into the property, converted to its kind: a float as it is, an integer or a
    // country truncated toward zero. It neither steps nor clamps to the definition; the value
    // control did that before.
    [[nodiscard]] static ChangeOutcome ChangeVariable(const PropertyKey& key, float value);
    // Writes a text into a text property.
    [[nodiscard]] static ChangeOutcome ChangeVariable(const PropertyKey& key, std::string_view value);
    // The entry under `key`, or null.
    static const VariableReference* Find(const PropertyKey& key);
    // The property's current value; empty when the key is not registered.
    static UntypedValue GetValue(const PropertyKey& key);

    // Selects element `indexValueToSet` of an element list by setting its index entry; any other
    // item does nothing.
    static void OpenPropertiesOfIndex(ItemParentType itemParentType, ItemType itemType, int indexValueToSet);
    // Applies `value` through every shown value control bound to `key`.
    static void SetValueOfProperty(float value, const PropertyKey& key);

    // Bind the element panels to one element of the current hill's lists.
    void AddSideShapeListeners(int index);
    void AddStairsListeners(ItemParentType kind, int i);
    void AddFenceListeners(ItemParentType kind, int i);

    // Registers the entries and wires the cells that have one.
    void Register(const RegistryEntries& entries);

    // An empty registry, as at program start.
    static void Reset();

private:
    void Wire(const RegistryEntry& entry);
    Actions AfterChange(SelectedList selects);
    void ShowSelectedElement(SelectedList selects);
    // The controller's and canvases' side of the wiring on this scene object; none in tests of
    // the registry alone.
    RegistryHooks* Hooks() const;
};
