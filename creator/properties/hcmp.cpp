/*
 * Defines how each numeric property of the creator may be edited: its limits, step, display
 * pattern, flags and live camera view. The definitions are written as compact rows in three
 * arrays, keyed by preset, by item type and by property kind. On first use each array is expanded
 * through Make into its own map, which then stays unchanged for the rest of the run. The Get
 * overloads pick the map from the enum type of their argument and return a copy, so a caller may
 * adjust its property without touching the shared definition.
 */
#include "creator/properties/hcmp.h"

#include "engine/core/assert.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/custom_xml_serialization.h"
#include "presentation/parallax/color_presets.h"

#include <initializer_list>

namespace {

using CameraView = HillCreatorLiveViewCamera::CameraView;
using Default = HCMP::DefaultProperties;
using Kind = HCMP::PropertiesType;

// The flags of a table row, combined with |.
enum Flag : unsigned { NONE = 0, NAMED = 1, WRAP = 2, INT = 4, BLOCK = 8 };

// Rows are filled by position, so a new field means editing all three arrays. In each row the
// pattern shows at least as many decimals as the step has, such as "0.00" with 0.01; a coarser
// pattern would hide single steps. Rows flagged INT have a step of 1, but a step of 1 does not
// imply INT: SKIS_ANGLE and NO_LIMITS_INT go without it. The flags are a plain unsigned because
// combining two Flag values with | gives a number, not a Flag.
struct Row {
    float min;
    float max;
    float step;
    const char* pattern;
    unsigned flags;
    HCMP::Hash hash;
    CameraView camera;
    Default type;
};

// Splits the flags into the separate booleans of the property, whose order differs from the row's.
// NAMED | WRAP | INT is 1 + 2 + 4 = 7, so isSpecialType, overlap and isInt become true, while 7 &
// 8 is 0 and block stays false. A plain INT row holds 4 and sets isInt alone.
HCMP::HCMProperty Make(const Row& r) {
    return {
        (r.flags & NAMED) != 0, r.pattern, r.min, r.max, r.step, (r.flags & WRAP) != 0, (r.flags & INT) != 0, r.hash,
        (r.flags & BLOCK) != 0, r.camera,  r.type};
}

constexpr HCMP::Hash ON = HCMP::Hash::ON;
constexpr HCMP::Hash OFF = HCMP::Hash::OFF;
// The view used by every preset and item row, and by the kinds that name no other part of the
// hill.
constexpr CameraView THRESHOLD = CameraView::INRUN_THRESHOLD;

// The preset is the map key, while the row's last field is what the finished property reports as
// its type. They differ for two presets: NO_LIMITS_INT reports NO_LIMITS, and
// NO_LIMITS_INT_ABOVE_0 reports NO_LIMITS_ABOVE_0. Code that reads my_property_type therefore
// can't tell these from their fractional counterparts.
struct PresetRow {
    Default preset;
    Row row;
};

// The float presets without limits stop where the hill file's reader does, so that every value
// typed in the creator is saved into a venue that reads again. NO_LIMITS_INT is not whole-number:
// typed fractions stay until the registry converts them for an integer field. Both whole-number
// presets without limits stop at the largest whole number a float still holds exactly, so no
// typed value overflows an integer field or loses its step.
const PresetRow PresetRows[] = {
    {Default::DEFAULT, {0.01f, 99.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {Default::DEFAULT_EXTENDED, {-99.99f, 99.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT_EXTENDED}},
    {Default::ENABLED, {0, 1, 1, "0", NAMED | WRAP | INT | BLOCK, OFF, THRESHOLD, Default::ENABLED}},
    {Default::INDEX, {0, 99, 1, "0", INT, OFF, THRESHOLD, Default::INDEX}},
    {Default::MATERIAL, {0, 5, 1, "0", NAMED | INT, OFF, THRESHOLD, Default::MATERIAL}},
    {Default::SIDE, {0, 2, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::SIDE}},
    {Default::NO_LIMITS,
     {-xml_io::MaxHillFloat, xml_io::MaxHillFloat, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::NO_LIMITS}},
    {Default::NO_LIMITS_ABOVE_0,
     {0, xml_io::MaxHillFloat, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::NO_LIMITS_ABOVE_0}},
    {Default::DEFAULT_INT_ABOVE_0, {0, 99999, 1, "0", INT, OFF, THRESHOLD, Default::DEFAULT_INT_ABOVE_0}},
    {Default::NO_LIMITS_INT,
     {-HCMP::MaxExactInteger, HCMP::MaxExactInteger, 1, "0", NONE, OFF, THRESHOLD, Default::NO_LIMITS}},
    {Default::NO_LIMITS_INT_ABOVE_0,
     {0, HCMP::MaxExactInteger, 1, "0", INT, OFF, THRESHOLD, Default::NO_LIMITS_ABOVE_0}},
};

// An initializer_list doesn't own its elements. These lists are written directly in a static
// array, so their elements live as long as the array; a row built in a function and returned or
// stored would be left pointing at elements that are gone.
struct ItemRow {
    std::initializer_list<ItemType> items;
    Row row;
};

// The offset rows also serve the offsets of side shapes and stairs.
const ItemRow ItemRows[] = {
    {{ItemType::FENCE_OFFSET_START, ItemType::FENCE_OFFSET_END},
     {-999, 999, 0.1f, "0.0# m", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{ItemType::STAIRS_TYPE}, {0, 1, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{ItemType::INRUN_PHYSICS_VERSION}, {0, 1, 1, "0", NAMED | INT, OFF, THRESHOLD, Default::DEFAULT}},
};

// Every row here reports Default::DEFAULT as its type, even the one for DEFAULT_EXTENDED, so a
// kind can't be recovered from the finished property. Limits belong to the whole row: to change
// one kind alone, take it out of the list and give it its own row. Where a limit comes from a
// count, the first value matters: BACKGROUND starts at 1 and ends at the count, FENCE_INDEX starts
// at 0 and ends one below it.
struct KindRow {
    std::initializer_list<Kind> kinds;
    Row row;
};

// Tied to the enum entry rather than to a number, so renumbering is followed. A preset placed
// after P21 stays out of reach until this line names it.
constexpr float BackgroundPresetsMax = static_cast<float>(ColorPreset::P21);

// Kinds with identical definitions share a row. The colours (edited with colour cells), the
// fence heights (they use DEFAULT) and COMPLEX_HILL_COUNT have none.
const KindRow KindRows[] = {
    {{Kind::DEFAULT}, {0.01f, 99.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::DEFAULT_EXTENDED}, {-99.99f, 99.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::DEFAULT_EXTENDED_999, Kind::POSITION_X, Kind::POSITION_Y, Kind::POSITION_Z},
     {-999.99f, 999.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::DEFAULT_EXTENDED_9999}, {-9999.99f, 9999.99f, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::ROTATION_X, Kind::ROTATION_Y, Kind::ROTATION_Z},
     {-360, 360, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::HILLS_COUNT}, {1, 9, 1, "0", INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::ENABLED}, {0, 1, 1, "0", WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::ENABLED_GENERAL}, {0, 1, 1, "0", NAMED | INT | BLOCK, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::K_POINT, Kind::HILL_SIZE}, {1, 999, 1, "0", INT, OFF, CameraView::SLOPE_HS, Default::DEFAULT}},
    {{Kind::LIFT_MIN, Kind::LIFT_MAX, Kind::DRAG_MIN, Kind::DRAG_MAX, Kind::BOUNCE, Kind::AIR_DENSITY_0,
      Kind::AIR_DENSITY_1, Kind::AIR_DENSITY_2, Kind::AIR_DENSITY_3, Kind::AIR_DENSITY_4, Kind::AIR_DENSITY_5,
      Kind::AIR_DENSITY_6, Kind::AIR_DENSITY_7, Kind::AIR_DENSITY_8},
     {0.01f, 9.99f, 0.01f, "0.00", NONE, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::GRAVITY_X, Kind::GRAVITY_Y}, {-19.99f, 19.99f, 0.01f, "0.00", NONE, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::SKIS_ANGLE}, {-20, 20, 1, "+#;-#;0", NONE, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::BACKGROUND}, {1, GlobalVariables::backrounds_count, 1, "0", INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::BACKGROUND_PRESET}, {0, BackgroundPresetsMax, 1, "0", INT | BLOCK, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::LOCATION},
     {0, GlobalVariables::CountriesCount, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::GATE_LENGTH}, {0, 20, 0.1f, "0.0# m", NONE, ON, CameraView::GATE_DOWNWARDS, Default::DEFAULT}},
    {{Kind::GATE_DEPTH}, {0, 1, 0.1f, "#x0.0", NONE, OFF, CameraView::GATE_DOWNWARDS, Default::DEFAULT}},
    {{Kind::INRUN_TRACK},
     {0, GlobalVariables::inrun_tracks_count, 1, "0", NAMED | WRAP | INT, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_TRACK_LOOK},
     {0, GlobalVariables::inrun_tracks_looks_count, 1, "0", NAMED | WRAP | INT, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_WIND_INFLUENCE}, {0.1f, 2, 0.1f, "#x0.0", NONE, ON, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_TOP_SHAPE},
     {0, GlobalVariables::inrun_shapes, 1, "0", WRAP | INT, OFF, CameraView::INRUN_TOP, Default::DEFAULT}},
    {{Kind::INRUN_BASE_SHAPE},
     {0, GlobalVariables::inrun_base_types, 1, "0", NAMED | WRAP | INT, OFF, CameraView::INRUN_BASE, Default::DEFAULT}},
    {{Kind::INRUN_DEPTH}, {0.1f, HCMP::depth_mid_low, 0.1f, "0.0", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE},
     {0, GlobalVariables::inrun_shapes_sides, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE_QUANTITY},
     {1, GlobalVariables::inrun_shapes_sides_quantity, 1, "0", WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE_LINE},
     {0, GlobalVariables::inrun_shapes_sides_lines, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE_HEIGHT}, {0.1f, 2, 0.1f, "0.0", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE_DEPTH}, {0.01f, 5, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPE_POSITION}, {-3, 2, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_SIDE_SHAPES_DEPTH}, {0.01f, 3, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::COLUMN1_QUANTITY, Kind::COLUMN2_QUANTITY},
     {0, GlobalVariables::inrun_base_columns, 1, "0", INT | BLOCK, OFF, CameraView::COLUMNS, Default::DEFAULT}},
    {{Kind::COLUMN1_DEPTH, Kind::COLUMN2_DEPTH},
     {0.1f, HCMP::depth_mid_low, 0.1f, "0.0", NONE, OFF, CameraView::COLUMNS, Default::DEFAULT}},
    {{Kind::COLUMN1_SPACING, Kind::COLUMN2_SPACING},
     {0.01f, 19.9f, 0.01f, "0.00", NONE, OFF, CameraView::COLUMNS, Default::DEFAULT}},
    {{Kind::INRUN_FENCE_SIDE},
     {0, GlobalVariables::fence_sides, 1, "0", NAMED | WRAP | INT | BLOCK, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::SLOPE_FENCE_SIDE},
     {0, GlobalVariables::fence_sides, 1, "0", NAMED | WRAP | INT | BLOCK, OFF, CameraView::SLOPE_HS,
      Default::DEFAULT}},
    {{Kind::INRUN_FENCE_POSITION}, {-9.99f, 9.99f, 0.01f, "#x0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::SLOPE_FENCE_POSITION}, {-9.99f, 9.99f, 0.01f, "#x0.00", NONE, OFF, CameraView::SLOPE_HS, Default::DEFAULT}},
    {{Kind::INRUN_FENCE_POSITION_EXTENDED},
     {-99.99f, 99.99f, 0.01f, "#x00.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_FENCE_START_OFFSET}, {-999, 999, 0.1f, "0.0# m", NONE, OFF, CameraView::INRUN_TOP, Default::DEFAULT}},
    {{Kind::INRUN_FENCE_END_OFFSET, Kind::SLOPE_FENCE_START_OFFSET, Kind::SLOPE_FENCE_END_OFFSET},
     {-999, 999, 0.1f, "0.0# m", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INRUN_FENCE_DEPTH}, {0.01f, 10, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::SLOPE_FENCE_DEPTH}, {0.01f, 10, 0.01f, "0.00", NONE, OFF, CameraView::SLOPE_HS, Default::DEFAULT}},
    {{Kind::FENCE_INDEX}, {0, GlobalVariables::FencesCount - 1, 1, "0", INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::STAIRS_HEIGHT, Kind::INDICATORS_SIZE}, {0.01f, 2, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::STAIRS_DEPTH}, {0.1f, HCMP::depth_mid_low, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INDICATORS_Y_POS}, {-5, 1, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::INDICATORS_Z_POS}, {-99, 1, 0.01f, "0.00", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::SLOPE_DEPTH_MIN}, {0.1f, 150, 0.1f, "0.0", NONE, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_DEPTH_MAX}, {0.1f, 200, 0.1f, "0.0", NONE, OFF, CameraView::SLOPE_HS, Default::DEFAULT}},
    {{Kind::SLOPE_HEIGHT, Kind::TERRAIN_SLOPE_WIDTH},
     {0, 100, 0.01f, "0.00", NONE, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::TERRAIN_ADJUST}, {-100, 100, 0.01f, "0.00", NONE, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_INDICATORS_START}, {0, 99, 1, "0", INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_INDICATORS_END}, {0, 9999, 1, "0", INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_INDICATORS_SPACING}, {1, 100, 1, "0", INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_INDICATORS_TYPE}, {0, 5, 1, "0", NAMED | INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_LINES_TYPE}, {0, 1, 1, "0", NAMED | INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_LINES_DENSITY},
     {0, GlobalVariables::slope_lines_densities, 1, "0", NAMED | INT, OFF, CameraView::SLOPE_MID, Default::DEFAULT}},
    {{Kind::SLOPE_LINE_POS_Z_START, Kind::SLOPE_LINE_POS_Z_END},
     {-99.99f, 99.99f, 0.01f, "0.00", NONE, OFF, CameraView::SLOPE_HS, Default::DEFAULT}},
    {{Kind::SLOPE_FENCE_ALIGN, Kind::TERRAIN_SURFACE_LINE_TYPE},
     {0, 1, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::TERRAIN_SIZE_MULTIPLIER}, {1, 5, 1, "#x0", INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::TERRAIN_RESOLUTION_STRECH_MULTIPLIER}, {1, 3, 1, "#x0", INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::TERRAIN_COLOR_SET, Kind::FOREST_COLOR_SET},
     {0, 5, 1, "0", NAMED | WRAP | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::FOREST_DENSITY}, {0, 99, 0.1f, "0.0", NONE, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::FOREST_PREFAB_TYPE}, {0, 2, 1, "0", NAMED | INT, OFF, THRESHOLD, Default::DEFAULT}},
    {{Kind::FOREST_PREFAB_NUMBER}, {0, 99, 1, "0", INT, OFF, THRESHOLD, Default::DEFAULT}},
};

template <typename K, typename V>
HCMP::HCMProperty Lookup(const std::map<K, V>& table, K key) {
    // Not every key has a definition: the item map holds just the four types listed in ItemRows,
    // and some kinds are left out on purpose. Asking for one of those is a caller's mistake and
    // stops here. Should the assertion not stop the program, at() throws std::out_of_range instead
    // of inventing an empty property.
    SKIJUMP_ASSERT(table.contains(key));
    return table.at(key);
}

}  // namespace

// The three floats stand side by side, as do overlap and isInt, so swapped arguments would still
// compile; Make is where their order has to match. The format is taken by value and moved into the
// member, which leaves the parameter unspecified for any code later added to the body.
HCMP::HCMProperty::HCMProperty(bool isSpecialType, std::string valueFormat, float min, float max, float changeStep,
                               bool overlap, bool isInt, Hash calcHash, bool block, CameraView live_cam_view,
                               DefaultProperties my_property_type)
    : isSpecialType(isSpecialType),
      valueFormat(std::move(valueFormat)),
      min(min),
      max(max),
      changeStep(changeStep),
      overlap(overlap),
      isInt(isInt),
      block(block),
      calculateHash(calcHash),
      live_cam_view(live_cam_view),
      my_property_type(my_property_type) {}

const std::map<HCMP::DefaultProperties, HCMP::HCMProperty>& HCMP::HCMPropertiesDefault() {
    static const std::map<DefaultProperties, HCMProperty> table = [] {
        std::map<DefaultProperties, HCMProperty> t;
        // emplace keeps the first entry for a key, so a second row for the same preset would be
        // ignored without a message.
        for (const PresetRow& r : PresetRows) t.emplace(r.preset, Make(r.row));
        return t;
    }();
    return table;
}

// Callers that can't be sure an item has a definition should look in this map before using Get,
// which expects the key to be there.
const std::map<ItemType, HCMP::HCMProperty>& HCMP::HCMPropertiesNew() {
    static const std::map<ItemType, HCMProperty> table = [] {
        std::map<ItemType, HCMProperty> t;
        for (const ItemRow& r : ItemRows)
            for (ItemType item : r.items) t.emplace(item, Make(r.row));
        return t;
    }();
    return table;
}

const std::map<HCMP::PropertiesType, HCMP::HCMProperty>& HCMP::HCMProperties() {
    static const std::map<PropertiesType, HCMProperty> table = [] {
        std::map<PropertiesType, HCMProperty> t;
        // One row becomes several independent entries: the row of DEFAULT_EXTENDED_999 also yields
        // POSITION_X, POSITION_Y and POSITION_Z, each with its own copy of the limits from -999.99
        // to 999.99. A kind listed in two rows would keep the definition of the earlier one.
        for (const KindRow& r : KindRows)
            for (PropertiesType kind : r.kinds) t.emplace(kind, Make(r.row));
        return t;
    }();
    return table;
}

// The enum type matters as much as the name. ENABLED as a preset is named, wraps and blocks, while
// ENABLED as a PropertiesType only wraps, though both run from 0 to 1 in whole steps.
HCMP::HCMProperty HCMP::Get(DefaultProperties preset) { return Lookup(HCMPropertiesDefault(), preset); }
HCMP::HCMProperty HCMP::Get(ItemType item) { return Lookup(HCMPropertiesNew(), item); }
HCMP::HCMProperty HCMP::Get(PropertiesType kind) { return Lookup(HCMProperties(), kind); }
