// The registry's entry tables, each in the order it is registered: the venue and its terrain,
// the current hill's placement and physics, its in-run, its landing slope, and the editable
// fields of one element of the side-shape, stairs and fence lists.
#pragma once

#include "creator/registry/entry_spec.h"
#include "hill/records/hill_construction.h"

#include <optional>

// The venue group, the 10 forest and 99 object slots included.
EntrySpecs VenueEntries();
// The hill group up to the last air density, and the in-run physics version registered last.
EntrySpecs HillEntries();
EntrySpecs InRunPhysicsVersionEntry();
// The in-run's profile points, its start and table lengths, and the rest of its group.
EntrySpecs InRunPointEntries();
EntrySpecs InRunLengthEntries();
EntrySpecs InRunEntries();
// The four points of a profile curve under `parent`, shown by the cells cellPrefix + digit + "X"
// or "Y" + "Value".
EntrySpecs ProfilePointEntries(ItemParentType parent, const char* cellPrefix,
                               std::optional<BezierPoints> HillConstruction::*profile);
// The K point and HS, the landing slope's profile points, and the rest of its group.
EntrySpecs SlopeSizeEntries();
EntrySpecs SlopePointEntries();
EntrySpecs SlopeEntries();

// Every entry of the venue and its current hill, in registration order, without the element
// entries that follow each index entry.
EntrySpecs AllHillCreatorEntries();

// The fields of one element, bound to that element of the current hill's list. `kind` is INRUN
// or SLOPE for stairs and fences; an element outside its list reads no value and takes none.
EntrySpecs SideShapeEntries(int index);
EntrySpecs StairsEntries(ItemParentType kind, int index);
EntrySpecs FenceEntries(ItemParentType kind, int index);
// The colour cell of each element list.
const char* SideShapeColorCell();
const char* StairsColorCell(ItemParentType kind);
const char* FenceColorCell(ItemParentType kind);
