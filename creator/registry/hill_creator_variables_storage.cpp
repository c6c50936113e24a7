/*
 * Keeps one process-wide map from property key to reader and writer, and ties the panel cells to
 * it. SetVariables empties the map and sends the whole table through Register, which stores each
 * entry, wires its cell and, for an index entry, goes on to register the selected element's
 * entries. Later edits arrive through ChangeVariable, which converts the value to the kind the
 * getter returns and hands it to the setter. A change to an index cell runs ShowSelectedElement
 * again, so the panel follows the element now chosen.
 */
#include "creator/registry/hill_creator_variables_storage.h"

#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "hill/venue/hill_opened.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A cell holds its two buttons directly or inside one wrapper.
GameObject* CellContainer(GameObject& cell) {
    // The first child decides: if it carries a PropertyValueControl the buttons sit directly in
    // the cell, otherwise that child is taken as the wrapper.
    const auto& children = cell.transform.Children();
    if (children.empty()) return &cell;
    GameObject& first = children.front()->Owner();
    return first.GetComponent<PropertyValueControl>() ? &cell : &first;
}

// Whole numbers past 2^24 are no longer exact in the float the control sends, and a value past
// the int range would not convert at all.
int WholeNumber(float value) {
    // The clamp must come before the cast, and trunc drops the fraction toward zero: 2.9 gives 2
    // and -2.9 gives -2. NaN would pass through the clamp, so callers have to rule it out first.
    return static_cast<int>(std::trunc(std::clamp(value, -HCMP::MaxExactInteger, HCMP::MaxExactInteger)));
}

}  // namespace

// The map is emptied before the checks, so with no venue, no hills or no current hill it stays
// empty instead of keeping entries of an earlier venue.
void HillCreatorVariablesStorage::SetVariables() {
    MyDict = {};
    const HillComplexData* venue = OpenVenue();
    if (!venue || venue->hills.empty() || !CurrentHill()) return;
    Register(AllHillCreatorEntries());
    // Must follow Register, because the pickers read their slot entries from the registry.
    if (RegistryHooks* hooks = Hooks()) hooks->RefreshItemPickers();
}

void HillCreatorVariablesStorage::Register(const RegistryEntries& entries) {
    for (const RegistryEntry& entry : entries) {
        // Stored before the cell is wired, since AddListener shows the entry's current value and
        // needs to find it under the key.
        SaveVariable(entry.key, entry.get, entry.set);
        // An entry without a cell or definition gets no control but can still be read and written
        // by key.
        if (!entry.cell.empty() && entry.definition) Wire(entry);
        // The panel of an element list shows the element its index entry holds.
        ShowSelectedElement(entry.selects);
    }
}

// Expects entry.definition to hold a value; Register checks that before calling.
void HillCreatorVariablesStorage::Wire(const RegistryEntry& entry) {
    Actions onClick;
    if (entry.onClick == ClickAction::BACKGROUND_COLORS_PRESET)
        onClick.push_back([self = Ref<HillCreatorVariablesStorage>(this)] {
            if (RegistryHooks* hooks = self ? self->Hooks() : nullptr) hooks->RefreshBackgroundColorsPreset();
        });
    AddButtonListenerShortened(entry.key, entry.cell, *entry.definition, onClick, {}, AfterChange(entry.selects));
}

// An index entry's change binds the element now stored.
HillCreatorVariablesStorage::Actions HillCreatorVariablesStorage::AfterChange(SelectedList selects) {
    if (selects == SelectedList::NONE) return {};
    // Captures which list is meant, not an index. If the stored index goes from 2 to 5, the action
    // reads 5 when it runs and binds that element.
    return {[self = Ref<HillCreatorVariablesStorage>(this), selects] {
        if (self) self->ShowSelectedElement(selects);
    }};
}

// The element's index is read from the current hill at the moment of the call.
void HillCreatorVariablesStorage::ShowSelectedElement(SelectedList selects) {
    const HillData* hill = HillOpened::current_hill();
    if (!hill) return;
    switch (selects) {
    case SelectedList::NONE: break;
    // The stored index goes on unchecked: the entries of an element outside its list read no value
    // and take none.
    case SelectedList::SIDE_SHAPE: AddSideShapeListeners(hill->inrun.side_shape_index); break;
    case SelectedList::STAIRS: AddStairsListeners(ItemParentType::INRUN, hill->inrun.stairs_index); break;
    case SelectedList::INRUN_FENCE: AddFenceListeners(ItemParentType::INRUN, hill->inrun.fence_index); break;
    case SelectedList::SLOPE_FENCE: AddFenceListeners(ItemParentType::SLOPE, hill->slope.fence_index); break;
    }
}

void HillCreatorVariablesStorage::SaveVariable(const PropertyKey& key, VariableReference::Getter getter,
                                               VariableReference::Setter setter) {
    // The old entry has to be erased first, because emplace leaves an existing key untouched.
    // Replacing a key is logged but still goes through.
    if (MyDict.erase(key) > 0) Log::Warning("DICTIONARY HAS THIS KEY!: " + ToString(key));
    MyDict.emplace(key, VariableReference(std::move(getter), std::move(setter)));
}

void HillCreatorVariablesStorage::AddButtonListenerShortened(const PropertyKey& _key, std::string_view button_name,
                                                             HCMP::PropertiesType _type,
                                                             const Actions& additional_actions,
                                                             const Actions& additional_actions_on_end,
                                                             const Actions& _onValueChangedMine) {
    AddButtonListenerShortened(_key, button_name, HCMP::Get(_type), additional_actions, additional_actions_on_end,
                               _onValueChangedMine);
}

void HillCreatorVariablesStorage::AddButtonListenerShortened(const PropertyKey& _key, std::string_view button_name,
                                                             const HCMP::HCMProperty& _prop_type,
                                                             const Actions& additional_actions,
                                                             const Actions& additional_actions_on_end,
                                                             const Actions& _onValueChangedMine) {
    // A missing cell costs only its wiring; the entry itself is already registered and stays
    // usable by key.
    GameObject* cell = GameObject::Find(button_name);
    if (!cell) {
        Log::Error(" ZLE  " + std::string(button_name) + "  NOT FOUND");
        return;
    }
    GameObject* container = CellContainer(*cell);
    // Both buttons get the same key, definition and actions and differ only in direction. A button
    // that is missing or has no control is skipped, and the other is still wired.
    for (const auto& [child, isUp] : {std::pair{"Value+", true}, std::pair{"Value-", false}}) {
        GameObject* button = container->FindChild(child);
        PropertyValueControl* control = button ? button->GetComponent<PropertyValueControl>() : nullptr;
        if (control)
            control->AddListener(_key, isUp, HCM, _prop_type, additional_actions, additional_actions_on_end,
                                 _onValueChangedMine);
    }
}

// The kind to write is taken from what the getter returns now. An entry that currently reads
// empty, such as a profile point when the hill has no such curve, therefore answers
// UNCHANGEABLE_KIND.
ChangeOutcome HillCreatorVariablesStorage::ChangeVariable(const PropertyKey& key, float value) {
    const VariableReference* entry = Find(key);
    if (!entry) return ChangeOutcome::MISSING_KEY;
    const UntypedValue current = entry->Get();
    if (std::holds_alternative<std::string>(current)) return entry->Set(FormatFloat(value));
    const bool number = std::holds_alternative<float>(current) || std::holds_alternative<int>(current) ||
                        std::holds_alternative<DataModel::Countries>(current);
    if (!number) return ChangeOutcome::UNCHANGEABLE_KIND;
    // Stops NaN and infinity ahead of the integer and country conversions below.
    if (!std::isfinite(value)) return ChangeOutcome::REFUSED;
    if (std::holds_alternative<float>(current)) return entry->Set(value);
    if (std::holds_alternative<int>(current)) return entry->Set(WholeNumber(value));
    // A code outside the list of countries names none.
    const int code = std::clamp(WholeNumber(value), 0, DataModel::CountriesValues - 1);
    // With the clamp above, -3.7 becomes -3 and then code 0, and anything from CountriesValues
    // upward becomes the last country.
    return entry->Set(static_cast<DataModel::Countries>(code));
}

// Text is never parsed as a number: sent to a numeric property it changes nothing and answers
// UNCHANGEABLE_KIND.
ChangeOutcome HillCreatorVariablesStorage::ChangeVariable(const PropertyKey& key, std::string_view value) {
    const VariableReference* entry = Find(key);
    if (!entry) return ChangeOutcome::MISSING_KEY;
    if (!std::holds_alternative<std::string>(entry->Get())) return ChangeOutcome::UNCHANGEABLE_KIND;
    return entry->Set(std::string(value));
}

// The pointer aims into MyDict. It survives later insertions, but not SaveVariable on the same
// key, SetVariables or Reset, so use it at once and don't keep it.
const VariableReference* HillCreatorVariablesStorage::Find(const PropertyKey& key) {
    const auto found = MyDict.find(key);
    return found == MyDict.end() ? nullptr : &found->second;
}

UntypedValue HillCreatorVariablesStorage::GetValue(const PropertyKey& key) {
    const VariableReference* entry = Find(key);
    return entry ? entry->Get() : UntypedValue();
}

// Goes through the value controls instead of ChangeVariable, because their after-change actions
// are what bind the element panel. If no control holds the index key, nothing changes.
void HillCreatorVariablesStorage::OpenPropertiesOfIndex(ItemParentType itemParentType, ItemType itemType,
                                                        int indexValueToSet) {
    if (itemType == ItemType::SHAPE_SIDE_INDEX || itemType == ItemType::FENCE_INDEX ||
        itemType == ItemType::STAIRS_INDEX)
        SetValueOfProperty(static_cast<float>(indexValueToSet), {itemParentType, itemType, 0});
}

void HillCreatorVariablesStorage::SetValueOfProperty(float value, const PropertyKey& key) {
    // A control not wired yet has no key and never matches. When both buttons of a cell match, the
    // same value is simply applied twice.
    for (PropertyValueControl* control : GameObject::FindObjectsOfType<PropertyValueControl>())
        if (control->GetKey() == key) control->SetFieldValue(value);
}

// The colour hook runs last, when the element's entries are already in place.
void HillCreatorVariablesStorage::AddSideShapeListeners(int index) {
    Register(SideShapeEntries(index));
    if (RegistryHooks* hooks = Hooks()) hooks->RefreshElementColor(SideShapeColorCell(), index);
}

void HillCreatorVariablesStorage::AddStairsListeners(ItemParentType kind, int i) {
    Register(StairsEntries(kind, i));
    if (RegistryHooks* hooks = Hooks()) hooks->RefreshElementColor(StairsColorCell(kind), i);
}

void HillCreatorVariablesStorage::AddFenceListeners(ItemParentType kind, int i) {
    Register(FenceEntries(kind, i));
    if (RegistryHooks* hooks = Hooks()) hooks->RefreshElementColor(FenceColorCell(kind), i);
}

RegistryHooks* HillCreatorVariablesStorage::Hooks() const { return GetGameObject().GetComponent<RegistryHooks>(); }

// The map is static, so this empties it for every instance. Wired controls keep their keys, and
// ChangeVariable then answers MISSING_KEY for them.
void HillCreatorVariablesStorage::Reset() { MyDict = {}; }
