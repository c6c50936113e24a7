/*
 * Builds the SLOPE entries from two records of the current hill: its construction, for the sizes
 * and profile points, and its slope, for the rest. Most rows bind straight to a data member. The
 * two depths go through the record's own getters and setters instead, so that its limits apply to
 * each write.
 */
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"

namespace {

using I = ItemType;
using K = HCMP::PropertiesType;
using P = HCMP::DefaultProperties;
using S = SlopeProperties;

constexpr auto Construction = PartOfCurrentHill<&HillData::construction>;
constexpr auto Slope = PartOfCurrentHill<&HillData::slope>;

// The slope record keeps both depths within 0.1..1120, after the cell's own limits.
UntypedValue GetDepthMin(S& s) { return s.depth_min(); }
UntypedValue GetDepthMax(S& s) { return s.depth_max(); }
// The setter to call is a template argument, so one function serves both depths. CHANGED means
// that the setter ran; the depth then stored may differ from the value given, because the record
// applies its limits.
template <void (S::*Set)(float)>
ChangeOutcome SetDepth(S& s, const UntypedValue& value) {
    // Accepts a float only; any other kind is refused before the record is touched.
    const float* depth = std::get_if<float>(&value);
    if (!depth) return ChangeOutcome::REFUSED;
    (s.*Set)(*depth);
    return ChangeOutcome::CHANGED;
}

// The K point and HS belong to the construction but are edited here; the hash leaves them out.
const FieldRow<HillConstruction> SizeRows[] = {
    {I::K_POINT, "K_PointValue", Kind(K::K_POINT), &HillConstruction::k_point},
    {I::HILL_SIZE, "Hill_SizeValue", Kind(K::HILL_SIZE), &HillConstruction::hill_size},
};

// No row here is marked HASHED, so these edits leave the hill hash alone, while the slope's
// profile points do enter it. FENCE_INDEX also exists under INRUN; the parent in the key tells the
// two apart and SLOPE_FENCE selects this list.
const FieldRow<S> SlopeRows[] = {
    {I::HEIGHT, "SlopeHeightValue", Kind(K::SLOPE_HEIGHT), &S::height},
    {I::INDICATORS_ENABLED, "SlopeIndicatorsEnabledValue", Preset(P::ENABLED), &S::indicators_enabled},
    {I::INDICATORS_TYPE, "SlopeIndicatorsTypeValue", Kind(K::SLOPE_INDICATORS_TYPE), &S::indicatorsType},
    {I::LINES_TYPE, "SlopeLinesTypeValue", Kind(K::SLOPE_LINES_TYPE), &S::lines_type},
    {I::LINES_DENSITY, "SlopeLinesDensityValue", Kind(K::SLOPE_LINES_DENSITY), &S::linesDensity},
    {I::INDICATORS_START, "SlopeIndiStartValue", Kind(K::SLOPE_INDICATORS_START), &S::indicatorsStart},
    {I::INDICATORS_END, "SlopeIndiEndValue", Kind(K::SLOPE_INDICATORS_END), &S::indicatorsEnd},
    {I::INDICATORS_SPACING, "SlopeIndiSpacingValue", Kind(K::SLOPE_INDICATORS_SPACING), &S::indicatorsSpacing},
    {I::INDICATORS_POSITION_Y, "SlopeIndicatorsPositionYValue", Kind(K::INDICATORS_Y_POS), &S::indicators_position_y},
    {I::INDICATORS_POSITION_Z, "SlopeIndicatorsPositionZValue", Kind(K::INDICATORS_Z_POS), &S::indicators_position_z},
    {I::INDICATORS_SIZE, "SlopeIndicatorsSizeValue", Kind(K::INDICATORS_SIZE), &S::indicators_size},
    {I::DEPTH_MIN, "SlopeDepthMinValue", Kind(K::SLOPE_DEPTH_MIN), Custom<S>{GetDepthMin, SetDepth<&S::set_depth_min>}},
    {I::DEPTH_MAX, "SlopeDepthMaxValue", Kind(K::SLOPE_DEPTH_MAX), Custom<S>{GetDepthMax, SetDepth<&S::set_depth_max>}},
    {I::LINE_POS_Z_START, "SlopelinePosZStartValue", Kind(K::SLOPE_LINE_POS_Z_START), &S::linePosZStart},
    {I::LINE_POS_Z_END, "SlopelinePosZEndValue", Kind(K::SLOPE_LINE_POS_Z_END), &S::linePosZEnd},
    {I::LINES_ENABLED, "SlopeLinesEnabledValue", Preset(P::ENABLED), &S::lines_enabled},
    {I::TERRAIN_ADJUST, "SlopeTerrainAdjustValue", Kind(K::TERRAIN_ADJUST), &S::terrain_adjust},
    {I::TERRAIN_SLOPE_WIDTH, "TERRAIN_SLOPE_WIDTHValue", Kind(K::TERRAIN_SLOPE_WIDTH), &S::terrain_width},
    {I::FENCE_INDEX, "SlopeFenceIndexValue", Kind(K::FENCE_INDEX), &S::fence_index, false, SelectedList::SLOPE_FENCE},
};

}  // namespace

// The rows are typed on HillConstruction, so they need Construction as their source even though
// their keys have the parent SLOPE.
RegistryEntries SlopeSizeEntries() {
    return ToEntries<HillConstruction>(SizeRows, ItemParentType::SLOPE, Construction);
}

// The point items are the same ones the in-run uses, and only the parent keeps the keys distinct.
// Element 2, the end of the curve, gets the items POINT_0_X + 4 and + 5 and the cells Slope3XValue
// and Slope3YValue.
RegistryEntries SlopePointEntries() {
    return ProfilePointEntries(ItemParentType::SLOPE, "Slope", &HillConstruction::bezier_slope_v);
}

// The fence index is the last row, so the entries of its selected fence are registered after all
// other slope fields.
RegistryEntries SlopeEntries() { return ToEntries<S>(SlopeRows, ItemParentType::SLOPE, Slope); }
