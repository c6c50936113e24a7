// RegistryEntry: one row of the registry's entry tables, ready to register: its key, the cell that
// shows it (if any) with the cell's definition, its reader and writer, and what the hill hash and
// the element panels make of it. The venue, hill, in-run, slope and element tables produce these;
// HillCreatorVariablesStorage registers them and wires their cells.
#pragma once

#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"
#include "creator/registry/variable_reference.h"

#include <optional>
#include <string>
#include <vector>

// The element list an index entry selects; after a change the registry binds that element's
// entries.
enum class SelectedList { NONE = 0, SIDE_SHAPE, STAIRS, INRUN_FENCE, SLOPE_FENCE };

// What a click on either button of the cell sets off besides the change.
enum class ClickAction { NONE = 0, BACKGROUND_COLORS_PRESET };

struct RegistryEntry {
    PropertyKey key;
    // The name of the cell's scene object; empty for entries that no cell shows.
    std::string cell;
    std::optional<HCMP::HCMProperty> definition;
    VariableReference::Getter get;
    VariableReference::Setter set;
    // Written values enter the hill hash, so the hill's simulated distances go stale.
    bool inHillHash = false;
    SelectedList selects = SelectedList::NONE;
    ClickAction onClick = ClickAction::NONE;
};

using RegistryEntries = std::vector<RegistryEntry>;
