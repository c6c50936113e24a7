/*
 * Builds the INRUN entries from three records of the current hill: the in-run and its two columns.
 * The rows name data members directly, and ToEntries pairs each table with the function that
 * supplies its record. The profile points and the lengths have functions of their own, so each
 * group can take its own place in the registration order.
 */
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"
#include "foundation/settings/global_variables.h"

namespace {

using I = ItemType;
using K = HCMP::PropertiesType;
using P = HCMP::DefaultProperties;
using R = InRunProperties;
using C = ColumnProperties;

// These functions supply the record for ToEntries, so a table's row type must match the part it is
// paired with: R with InRun, C with either column.
constexpr auto InRun = PartOfCurrentHill<&HillData::inrun>;
constexpr auto Column1 = PartOfCurrentHill<&HillData::column1>;
constexpr auto Column2 = PartOfCurrentHill<&HillData::column2>;

// Neither length is marked HASHED, unlike the gate length and the track below.
const FieldRow<R> LengthRows[] = {
    {I::START_LENGTH, "START_LENGTH", Preset(P::NO_LIMITS_ABOVE_0), &R::startLength},
    {I::TABLE_LENGTH, "TABLE_LENGTH", Preset(P::NO_LIMITS_ABOVE_0), &R::tableLength},
};

// Element indices start at 0, hence the limit of count minus one: four stairs would allow 0 to 3.
// In the index rows the plain false fills the HASHED position, so that the SelectedList after it
// lands in its own field.
const FieldRow<R> InRunRows[] = {
    {I::GATE_LENGTH, "GateValue", Kind(K::GATE_LENGTH), &R::gate_length, HASHED},
    {I::GATE_DEPTH, "GateDepthValue", Kind(K::GATE_DEPTH), &R::gate_depth},
    {I::TRACK_TYPE, "InRunTrackValue", Kind(K::INRUN_TRACK), &R::track, HASHED},
    {I::TRACK_LOOK, "InRunTrackLookValue", Kind(K::INRUN_TRACK_LOOK), &R::track_look},
    {I::SHAPE_TOP, "InRunShapeTopValue", Kind(K::INRUN_TOP_SHAPE), &R::top_shape},
    {I::SHAPE_BASE, "InRunBaseShapeValue", Kind(K::INRUN_BASE_SHAPE), &R::base_shape},
    {I::SHAPE_SIDE_INDEX, "InRunShapeSideIndexValue", IndexUpTo(GlobalVariables::ShapeSidesCount - 1),
     &R::side_shape_index, false, SelectedList::SIDE_SHAPE},
    {I::STAIRS_INDEX, "StairsIndexValue", IndexUpTo(GlobalVariables::StairsCount - 1), &R::stairs_index, false,
     SelectedList::STAIRS},
    {I::DEPTH, "InRunDepthValue", Kind(K::INRUN_DEPTH), &R::depth},
};

const FieldRow<C> Column1Rows[] = {
    {I::COLUMN_1_QUANTITY, "Column1QuantityValue", Kind(K::COLUMN1_QUANTITY), &C::quantity},
    {I::COLUMN_1_DEPTH, "Column1DepthValue", Kind(K::COLUMN1_DEPTH), &C::depth},
    {I::COLUMN_1_SPACING, "Column1SpacingValue", Kind(K::COLUMN1_SPACING), &C::spacing},
};

// Both column tables use the same members and the same parent. Only the separate COLUMN_1 and
// COLUMN_2 items keep their keys apart; a shared item would let the second column replace the
// first.
const FieldRow<C> Column2Rows[] = {
    {I::COLUMN_2_QUANTITY, "Column2QuantityValue", Kind(K::COLUMN2_QUANTITY), &C::quantity},
    {I::COLUMN_2_DEPTH, "Column2DepthValue", Kind(K::COLUMN2_DEPTH), &C::depth},
    {I::COLUMN_2_SPACING, "Column2SpacingValue", Kind(K::COLUMN2_SPACING), &C::spacing},
};

// A separate table because these rows are registered after the columns, although they belong to
// the in-run record.
const FieldRow<R> FenceAndFlagRows[] = {
    {I::FENCE_INDEX, "FenceIndexValue", Kind(K::FENCE_INDEX), &R::fence_index, false, SelectedList::INRUN_FENCE},
    {I::INRUN_FLAG_ENABLED, "INRUN_FLAG_ENABLEDValue", Kind(K::ENABLED), &R::flag_enabled},
};

}  // namespace

RegistryEntries InRunPointEntries() {
    // Gives eight entries, x and y of four points. The prefix makes cell names such as
    // InRun0XValue.
    return ProfilePointEntries(ItemParentType::INRUN, "InRun", &HillConstruction::bezier_in_run_v);
}

RegistryEntries InRunLengthEntries() { return ToEntries<R>(LengthRows, ItemParentType::INRUN, InRun); }

RegistryEntries InRunEntries() {
    // The order of these calls is the registration order, as each Append adds to the end.
    RegistryEntries entries = ToEntries<R>(InRunRows, ItemParentType::INRUN, InRun);
    Append(entries, ToEntries<C>(Column1Rows, ItemParentType::INRUN, Column1));
    Append(entries, ToEntries<C>(Column2Rows, ItemParentType::INRUN, Column2));
    Append(entries, ToEntries<R>(FenceAndFlagRows, ItemParentType::INRUN, InRun));
    return entries;
}
