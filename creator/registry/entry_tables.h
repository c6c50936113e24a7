// The registry's entry tables, each in the order it is registered: the venue and its terrain,
// the current hill's placement and physics, its in-run, its landing slope, and the editable
// fields of one element of the side-shape, stairs and fence lists.
#pragma once

#include "creator/registry/registry_entry.h"
#include "hill/records/hill_construction.h"

#include <optional>

// The venue group, the 10 forest and 99 object slots included.
RegistryEntries VenueEntries();
// The hill group up to the last air density, and the in-run physics version registered last.
RegistryEntries HillEntries();
RegistryEntries InRunPhysicsVersionEntry();
// The in-run's profile points, its start and table lengths, and the rest of its group.
RegistryEntries InRunPointEntries();
RegistryEntries InRunLengthEntries();
RegistryEntries InRunEntries();
// The four points of a profile curve under `parent`, shown by the cells cellPrefix + digit + "X"
// or "Y" + "Value".
RegistryEntries ProfilePointEntries(ItemParentType parent, const char* cellPrefix,
                                    std::optional<BezierPoints> HillConstruction::*profile);
// The K point and HS, the landing slope's profile points, and the rest of its group.
RegistryEntries SlopeSizeEntries();
RegistryEntries SlopePointEntries();
RegistryEntries SlopeEntries();

// Every entry of the venue and its current hill, in registration order, without the element
// entries that follow each index entry.
RegistryEntries AllHillCreatorEntries();

// The fields of one element, bound to that element of the current hill's list. `kind` is INRUN
// or SLOPE for stairs and fences; an element outside its list reads no value and takes none.
RegistryEntries SideShapeEntries(int index);
RegistryEntries StairsEntries(ItemParentType kind, int index);
RegistryEntries FenceEntries(ItemParentType kind, int index);
// The colour cell of each element list.
const char* SideShapeColorCell();
const char* StairsColorCell(ItemParentType kind);
const char* FenceColorCell(ItemParentType kind);
