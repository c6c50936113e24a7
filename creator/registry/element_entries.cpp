/*
 * Builds the registry entries of a single side shape, stairs or fence from constant row tables.
 * Each builder pairs its table with a finder for one list position, and ToEntries wraps the two
 * into accessors that run the finder again on every read and write. Entries can therefore be made
 * before the element exists; until it does, they read as empty and refuse changes. For the landing
 * slope the cell names are changed last, once the list of entries is complete.
 */
#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"

#include <vector>

namespace {

using I = ItemType;
using K = HCMP::PropertiesType;
using P = HCMP::DefaultProperties;
using Shape = SideShapeProperties;
using Stairs = StairsProperties;
using Fence = FenceProperties;

// The definition is chosen independently of the key, which is how the two offsets borrow the
// limits of the fence offsets. The member's type decides what a write accepts: a value of another
// type is refused, not converted.
const FieldRow<Shape> SideShapeRows[] = {
    {I::SHAPE_SIDE_ENABLED, "InRunShapeSideEnabledValue", Preset(P::ENABLED), &Shape::enabled},
    {I::SHAPE_SIDE_SIDE, "InRunShapeSideSideValue", Preset(P::SIDE), &Shape::side},
    {I::SHAPE_SIDE_LINE, "InRunShapeSideLineValue", Kind(K::INRUN_SIDE_SHAPE_LINE), &Shape::side_shape_line},
    {I::SHAPE_SIDE_SHAPES, "InRunShapeSideShapesValue", Kind(K::INRUN_SIDE_SHAPE), &Shape::side_shapes},
    {I::SHAPE_SIDE_QUANTITY, "InRunShapeSideQuantityValue", Kind(K::INRUN_SIDE_SHAPE_QUANTITY),
     &Shape::side_shapes_quantity},
    {I::SHAPE_SIDE_SHAPES_DEPTH, "InRunShapeSideShapesDepthValue", Kind(K::INRUN_SIDE_SHAPES_DEPTH),
     &Shape::side_shapes_depth},
    {I::SHAPE_SIDE_START_OFFSET, "InRunShapeSideOffsetStartValue", PerItem(I::FENCE_OFFSET_START),
     &Shape::offset_start},
    {I::SHAPE_SIDE_END_OFFSET, "InRunShapeSideOffsetEndValue", PerItem(I::FENCE_OFFSET_END), &Shape::offset_end},
    {I::SHAPE_SIDE_HEIGHT_START, "InRunShapeSideHeightStartValue", Kind(K::INRUN_SIDE_SHAPE_HEIGHT),
     &Shape::height_start},
    {I::SHAPE_SIDE_HEIGHT_END, "InRunShapeSideHeightEndValue", Kind(K::INRUN_SIDE_SHAPE_HEIGHT), &Shape::height_end},
    {I::SHAPE_SIDE_POSITION_Y_START, "InRunShapeSidePositionYStartValue", Kind(K::INRUN_SIDE_SHAPE_POSITION),
     &Shape::position_y_start},
    {I::SHAPE_SIDE_POSITION_Y_END, "InRunShapeSidePositionYEndValue", Kind(K::INRUN_SIDE_SHAPE_POSITION),
     &Shape::position_y_end},
    {I::SHAPE_SIDE_POSITION_Z_START, "InRunShapeSidePositionZStartValue", Kind(K::INRUN_SIDE_SHAPE_POSITION),
     &Shape::position_z_start},
    {I::SHAPE_SIDE_POSITION_Z_END, "InRunShapeSidePositionZEndValue", Kind(K::INRUN_SIDE_SHAPE_POSITION),
     &Shape::position_z_end},
    {I::SHAPE_SIDE_DEPTH_START, "InRunShapeSideDepthStartValue", Kind(K::INRUN_SIDE_SHAPE_DEPTH), &Shape::depth_start},
    {I::SHAPE_SIDE_DEPTH_END, "InRunShapeSideDepthEndValue", Kind(K::INRUN_SIDE_SHAPE_DEPTH), &Shape::depth_end},
};

// The only side-shape key that carries the element's index.
const FieldRow<Shape> SideShapeMaterialRows[] = {
    {I::SHAPE_SIDE_MATERIAL, "InRunShapeSideMaterialValue", Preset(P::MATERIAL), &Shape::material},
};

// Rows here, as in the other tables of this file, stop after the field, so they keep the defaults:
// outside the hill hash, selecting no list and with no click action.
const FieldRow<Stairs> StairsRows[] = {
    {I::STAIRS_ENABLED, "StairsEnabledValue", Preset(P::ENABLED), &Stairs::enabled},
    {I::STAIRS_TYPE, "StairsTypeValue", PerItem(I::STAIRS_TYPE), &Stairs::type},
    {I::STAIRS_SIDE, "StairsSideValue", Preset(P::SIDE), &Stairs::side},
    {I::STAIRS_POSITION_Y_START, "StairsPositionYStartValue", Kind(K::INRUN_FENCE_POSITION), &Stairs::position_y_start},
    {I::STAIRS_POSITION_Y_END, "StairsPositionYEndValue", Kind(K::INRUN_FENCE_POSITION), &Stairs::position_y_end},
    {I::STAIRS_POSITION_Z_START, "StairsPositionZStartValue", Kind(K::INRUN_FENCE_POSITION), &Stairs::position_z_start},
    {I::STAIRS_POSITION_Z_END, "StairsPositionZEndValue", Kind(K::INRUN_FENCE_POSITION), &Stairs::position_z_end},
    {I::STAIRS_OFFSET_START, "StairsStartOffsetValue", PerItem(I::FENCE_OFFSET_START), &Stairs::offset_start},
    {I::STAIRS_OFFSET_END, "StairsEndOffsetValue", PerItem(I::FENCE_OFFSET_END), &Stairs::offset_end},
    {I::STAIRS_HEIGHT_START, "StairsHeightStartValue", Kind(K::STAIRS_HEIGHT), &Stairs::height_start},
    {I::STAIRS_DEPTH_START, "StairsDepthStartValue", Kind(K::INRUN_FENCE_DEPTH), &Stairs::depth_start},
    {I::STAIRS_MATERIAL, "StairsMaterialValue", Preset(P::MATERIAL), &Stairs::material},
};

// Serves in-run and slope fences alike. The Y positions use the extended position definition while
// the Z positions use the plain one, so a change to either definition reaches only one axis; the
// plain one is also used by the stairs.
const FieldRow<Fence> FenceRows[] = {
    {I::FENCE_ENABLED, "FenceEnabledValue", Preset(P::ENABLED), &Fence::enabled},
    {I::FENCE_SIDE, "FenceSideValue", Preset(P::SIDE), &Fence::side},
    {I::FENCE_POSITION_Y_START, "FencePositionYStartValue", Kind(K::INRUN_FENCE_POSITION_EXTENDED),
     &Fence::position_y_start},
    {I::FENCE_POSITION_Y_END, "FencePositionYEndValue", Kind(K::INRUN_FENCE_POSITION_EXTENDED), &Fence::position_y_end},
    {I::FENCE_POSITION_Z_START, "FencePositionZStartValue", Kind(K::INRUN_FENCE_POSITION), &Fence::position_z_start},
    {I::FENCE_POSITION_Z_END, "FencePositionZEndValue", Kind(K::INRUN_FENCE_POSITION), &Fence::position_z_end},
    {I::FENCE_OFFSET_START, "FenceStartOffsetValue", PerItem(I::FENCE_OFFSET_START), &Fence::offset_start},
    {I::FENCE_OFFSET_END, "FenceEndOffsetValue", PerItem(I::FENCE_OFFSET_END), &Fence::offset_end},
    {I::FENCE_OFFSET_TOP_LEFT_Z, "FenceOffsetTopLeftZValue", Kind(K::DEFAULT_EXTENDED), &Fence::offset_top_left_z},
    {I::FENCE_OFFSET_TOP_RIGHT_Z, "FenceOffsetTopRightZValue", Kind(K::DEFAULT_EXTENDED), &Fence::offset_top_right_z},
    {I::FENCE_HEIGHT_START, "FenceHeightStartValue", Kind(K::DEFAULT), &Fence::height_start},
    {I::FENCE_HEIGHT_END, "FenceHeightEndValue", Kind(K::DEFAULT), &Fence::height_end},
    {I::FENCE_DEPTH_START, "FenceDepthStartValue", Kind(K::INRUN_FENCE_DEPTH), &Fence::depth_start},
    {I::FENCE_DEPTH_END, "FenceDepthEndValue", Kind(K::INRUN_FENCE_DEPTH), &Fence::depth_end},
    {I::FENCE_MATERIAL, "FenceMaterialValue", Preset(P::MATERIAL), &Fence::material},
};

// Only the landing slope's fences align to a line.
const FieldRow<Fence> SlopeFenceRows[] = {
    {I::FENCE_ALIGN, "FenceAlignValue", Kind(K::SLOPE_FENCE_ALIGN), &Fence::alignTo},
};

// The element `index` of a list of the current hill, found at each call so that an entry never
// outlives its element; an index outside the list finds nothing.
template <typename Element>
std::function<Element*()> ElementOf(std::vector<Element> InRunProperties::*inrunList,
                                    std::vector<Element> SlopeProperties::*slopeList, ItemParentType kind, int index) {
    // Everything is captured by value because the parameters are gone by the time the entry calls
    // this.
    return [=]() -> Element* {
        HillData* hill = CurrentHill();
        // A negative index has to be stopped here, as the size test below would let it through.
        if (!hill || index < 0) return nullptr;
        // The slope's list is used only when the caller supplied one; a null member pointer must
        // not be applied. Without it the in-run's list is read, even for the slope group.
        std::vector<Element>& list =
            kind == ItemParentType::SLOPE && slopeList ? hill->slope.*slopeList : hill->inrun.*inrunList;
        // With two elements, index 1 gives the second and index 2 gives null. The pointer holds
        // only until the list changes, so callers use it at once and do not keep it.
        return index < static_cast<int>(list.size()) ? &list[index] : nullptr;
    };
}

// Stairs and fence cells of the landing slope carry the prefix "Slope".
void PrefixSlopeCells(RegistryEntries& entries, ItemParentType kind) {
    // Only the cell name changes, "FenceSideValue" becoming "SlopeFenceSideValue"; the keys
    // already differ by their group. It must run once per list, since a second pass would add the
    // prefix again.
    if (kind != ItemParentType::SLOPE) return;
    for (RegistryEntry& entry : entries) entry.cell = "Slope" + entry.cell;
}

}  // namespace

// Two calls with different indexes return the same keys except for the material, although their
// accessors reach different elements.
RegistryEntries SideShapeEntries(int index) {
    const auto shape = ElementOf<Shape>(&InRunProperties::side_shapes, nullptr, ItemParentType::INRUN, index);
    // No index is passed, so these keys get 0, while the finder still looks up the element at
    // `index`.
    RegistryEntries entries = ToEntries<Shape>(SideShapeRows, ItemParentType::INRUN, shape);
    Append(entries, ToEntries<Shape>(SideShapeMaterialRows, ItemParentType::INRUN, shape, index));
    return entries;
}

// Unlike for side shapes, the index goes into every key here, so the entries of several stairs
// stay distinct.
RegistryEntries StairsEntries(ItemParentType kind, int index) {
    const auto stairs = ElementOf<Stairs>(&InRunProperties::stairs, nullptr, kind, index);
    RegistryEntries entries = ToEntries<Stairs>(StairsRows, kind, stairs, index);
    PrefixSlopeCells(entries, kind);
    return entries;
}

RegistryEntries FenceEntries(ItemParentType kind, int index) {
    const auto fence = ElementOf<Fence>(&InRunProperties::fences, &SlopeProperties::fences, kind, index);
    RegistryEntries entries = ToEntries<Fence>(FenceRows, kind, fence, index);
    // Appended before the prefix is applied, so that the alignment cell becomes
    // "SlopeFenceAlignValue" like its neighbours.
    if (kind == ItemParentType::SLOPE) Append(entries, ToEntries<Fence>(SlopeFenceRows, kind, fence, index));
    PrefixSlopeCells(entries, kind);
    return entries;
}

const char* SideShapeColorCell() { return "ColorPickerSideShape"; }
// The slope's name has "Slope" in the middle, not in front, so it is spelled out here and cannot
// come from PrefixSlopeCells.
const char* StairsColorCell(ItemParentType kind) {
    return kind == ItemParentType::SLOPE ? "ColorPickerSlopeStairs" : "ColorPickerStairs";
}
// Any group other than SLOPE gets the in-run's cell.
const char* FenceColorCell(ItemParentType kind) {
    return kind == ItemParentType::SLOPE ? "ColorPickerSlopeFence" : "ColorPickerFence";
}
