/*
 * Answers two questions about a randomize section, which registry keys it holds and what it is
 * called, from one constant table of rows. A lookup finds the row by its section value, and the
 * key list is then built anew from the row's group and items. The look of the whole hill has no
 * row of its own: its keys are collected by asking for ten sections in turn and dropping two keys
 * at the end.
 */
#include "creator/properties/hcmp.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Section = HCMP::PropertiesSection;
using I = ItemType;

// A row does not own its items: an initializer_list only points at an array. That array lives as
// long as the program here because the rows are initialized at namespace scope; a row filled
// inside a function could be left pointing at a dead array.
struct SectionRow {
    Section section;
    const char* name;
    ItemParentType parent;
    std::initializer_list<ItemType> items;
};

// Shared by the in-run and the slope fence rows, whose keys then differ only in their group. An
// item added here joins both sections and the hill look.
constexpr std::initializer_list<ItemType> FenceItems = {
    I::FENCE_SIDE,           I::FENCE_POSITION_Y_START, I::FENCE_POSITION_Y_END, I::FENCE_POSITION_Z_START,
    I::FENCE_POSITION_Z_END, I::FENCE_HEIGHT_START,     I::FENCE_HEIGHT_END,     I::FENCE_DEPTH_START,
    I::FENCE_DEPTH_END,      I::FENCE_MATERIAL};

// Every key of a section is under one group, with index 0. The bounce coefficient and the wind
// influence are kept under HILL by the registry and no indicators density is registered, so
// these three keys match no entry; they stay in their sections, which randomize skips them by.
const SectionRow Sections[] = {
    {Section::INRUN_CONFIG,
     "IN-RUN CONFIG",
     ItemParentType::INRUN,
     {I::GATE_LENGTH, I::GATE_DEPTH, I::TRACK_TYPE, I::TRACK_LOOK, I::WIND_INFLUENCE, I::BOUNCE_COEFF}},
    {Section::INRUN_BASIC_LOOK, "IN-RUN LOOK", ItemParentType::INRUN, {I::SHAPE_TOP, I::SHAPE_BASE, I::DEPTH}},
    {Section::INRUN_SIDE_SHAPE,
     "IN-RUN SIDE SHAPE",
     ItemParentType::INRUN,
     {I::SHAPE_SIDE_SIDE, I::SHAPE_SIDE_LINE, I::SHAPE_SIDE_SHAPES, I::SHAPE_SIDE_QUANTITY, I::SHAPE_SIDE_HEIGHT_START,
      I::SHAPE_SIDE_HEIGHT_END, I::SHAPE_SIDE_POSITION_Y_START, I::SHAPE_SIDE_POSITION_Y_END,
      I::SHAPE_SIDE_POSITION_Z_START, I::SHAPE_SIDE_POSITION_Z_END, I::SHAPE_SIDE_DEPTH_START, I::SHAPE_SIDE_DEPTH_END,
      I::SHAPE_SIDE_MATERIAL}},
    {Section::INRUN_COLUMNS_1,
     "IN-RUN COLUMN 1",
     ItemParentType::INRUN,
     {I::COLUMN_1_QUANTITY, I::COLUMN_1_DEPTH, I::COLUMN_1_SPACING}},
    {Section::INRUN_COLUMNS_2,
     "IN-RUN COLUMN 2",
     ItemParentType::INRUN,
     {I::COLUMN_2_QUANTITY, I::COLUMN_2_DEPTH, I::COLUMN_2_SPACING}},
    {Section::INRUN_FENCE, "IN-RUN FENCE", ItemParentType::INRUN, FenceItems},
    {Section::INRUN_STAIRS,
     "IN-RUN STAIRS",
     ItemParentType::INRUN,
     {I::STAIRS_TYPE, I::STAIRS_SIDE, I::STAIRS_POSITION_Y_START, I::STAIRS_POSITION_Y_END, I::STAIRS_POSITION_Z_START,
      I::STAIRS_POSITION_Z_END, I::STAIRS_HEIGHT_START, I::STAIRS_DEPTH_START, I::STAIRS_MATERIAL}},
    {Section::SLOPE_CONFIG, "SLOPE CONFIG", ItemParentType::SLOPE, {I::DEPTH_MIN, I::DEPTH_MAX}},
    {Section::SLOPE_INDICATORS,
     "SLOPE INDICATORS",
     ItemParentType::SLOPE,
     {I::INDICATORS_DENSITY, I::INDICATORS_POSITION_Y, I::INDICATORS_POSITION_Z, I::INDICATORS_SIZE}},
    {Section::SLOPE_FENCE, "SLOPE FENCE", ItemParentType::SLOPE, FenceItems},
};

// The hill's look: every section from 2 to 11 but the gate length and the track type, which
// change how the hill jumps.
constexpr Section LookSections[] = {Section::INRUN_BASIC_LOOK, Section::INRUN_CONFIG,    Section::SLOPE_CONFIG,
                                    Section::SLOPE_INDICATORS, Section::INRUN_FENCE,     Section::SLOPE_FENCE,
                                    Section::INRUN_SIDE_SHAPE, Section::INRUN_COLUMNS_1, Section::INRUN_COLUMNS_2,
                                    Section::INRUN_STAIRS};

// Gives null for ALL, for ALL_LOOK and for a value outside the enum, so callers must test the
// result. A found row stays valid for the whole run.
const SectionRow* Find(Section section) {
    for (const SectionRow& row : Sections)
        if (row.section == section) return &row;
    return nullptr;
}

// A key that is not in the list leaves it unchanged.
void RemoveFirst(std::vector<PropertyKey>& keys, PropertyKey key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found != keys.end()) keys.erase(found);
}

}  // namespace

std::vector<PropertyKey> HCMP::GetPropertiesSection(PropertiesSection type) {
    std::vector<PropertyKey> keys;
    // Handled before the lookup, since ALL_LOOK has no row and would come out empty. The recursion
    // is one level deep; it would never end if LookSections named ALL_LOOK itself.
    if (type == Section::ALL_LOOK) {
        for (Section part : LookSections) {
            const std::vector<PropertyKey> more = GetPropertiesSection(part);
            keys.insert(keys.end(), more.begin(), more.end());
        }
        // One removal per key is enough, as both come from INRUN_CONFIG alone: the ten sections
        // give 63 keys, and 61 remain.
        RemoveFirst(keys, {ItemParentType::INRUN, I::GATE_LENGTH, 0});
        RemoveFirst(keys, {ItemParentType::INRUN, I::TRACK_TYPE, 0});
        return keys;
    }
    // SLOPE_CONFIG, for example, gives the two keys {SLOPE, DEPTH_MIN, 0} and {SLOPE, DEPTH_MAX,
    // 0}, in row order.
    if (const SectionRow* row = Find(type))
        for (ItemType item : row->items) keys.push_back({row->parent, item, 0});
    return keys;
}

std::string HCMP::GetSectionName(PropertiesSection section) {
    if (section == Section::ALL_LOOK) return "HILL LOOK";
    const SectionRow* row = Find(section);
    return row ? row->name : "ALL PROPERTIES";
}
