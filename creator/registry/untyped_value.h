// UntypedValue: the untyped value a registry entry reads and writes. The kind an entry's reader
// returns is the kind of the property, and the registry's change path converts by it. Empty
// (std::monostate) means the property has no value now, e.g. no venue is open.
#pragma once

#include "hill/records/data_model.h"
#include "hill/records/prefab_parameters.h"
#include "hill/records/terrain_properties.h"

#include <string>
#include <variant>

using UntypedValue =
    std::variant<std::monostate, float, int, DataModel::Countries, std::string, TerrainObjectSlot, PrefabParameters>;

// What became of a write into a property. Everything but CHANGED leaves the property as it was
// (CONFIRMATION_ASKED until the player says yes).
enum class ChangeOutcome {
    CHANGED = 0,
    // No entry under the key.
    MISSING_KEY,
    // The property's kind (a list of texts, a record, no value) cannot take the given value.
    UNCHANGEABLE_KIND,
    // The value itself was refused (not a finite number, another kind than the property's).
    REFUSED,
    // The change would remove something, and the player is asked first.
    CONFIRMATION_ASKED
};
