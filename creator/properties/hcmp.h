// Area creator/properties: the definitions of the creator's editable values: limits, steps, display patterns, flags and the randomize sections.
// HCMP: every +/- cell of the hill creator is bounded and shown by one definition from these
// read-only tables. The registry hands a definition to a cell when it wires it, the value
// control reads it on every step, typed entry and display, and the randomize command asks for
// the keys and the name of a section.
#pragma once

#include "creator/registry/property_key.h"
#include "presentation/cameras/hill_creator_live_view_camera.h"

#include <map>
#include <string>
#include <vector>

class HCMP {
public:
    // Presets shared by many cells.
    enum class DefaultProperties {
        DEFAULT = 0,
        DEFAULT_EXTENDED = 1,
        ENABLED = 2,
        INDEX = 3,
        MATERIAL = 4,
        SIDE = 5,
        NO_LIMITS = 6,
        NO_LIMITS_ABOVE_0 = 7,
        DEFAULT_INT_ABOVE_0 = 8,
        NO_LIMITS_INT = 9,
        NO_LIMITS_INT_ABOVE_0 = 10
    };

    // Kinds of property with a definition of their own.
    enum class PropertiesType {
        LIFT_MIN = 0,
        LIFT_MAX,
        DRAG_MIN,
        DRAG_MAX,
        BOUNCE,
        K_POINT,
        HILL_SIZE,
        BACKGROUND,
        GRAVITY_X,
        GRAVITY_Y,
        SKIS_ANGLE = 10,
        AIR_DENSITY_0,
        AIR_DENSITY_1,
        AIR_DENSITY_2,
        AIR_DENSITY_3,
        AIR_DENSITY_4,
        GATE_LENGTH,
        GATE_DEPTH,
        LOCATION,
        INRUN_TRACK,
        INRUN_WIND_INFLUENCE = 20,
        INRUN_TOP_SHAPE,
        INRUN_SIDE_SHAPE,
        INRUN_SIDE_SHAPE_QUANTITY,
        INRUN_SIDE_SHAPE_LINE,
        INRUN_SIDE_SHAPE_HEIGHT,
        INRUN_SIDE_SHAPE_DEPTH,
        INRUN_SIDE_SHAPE_POSITION,
        INRUN_DEPTH,
        INRUN_BASE_SHAPE,
        COLUMN1_QUANTITY = 30,
        COLUMN1_DEPTH,
        COLUMN1_SPACING,
        COLUMN1_COLOR,
        COLUMN2_QUANTITY,
        COLUMN2_DEPTH,
        COLUMN2_SPACING,
        COLUMN2_COLOR,
        INRUN_COLOR,
        INRUN_FENCE_SIDE,
        INRUN_FENCE_POSITION = 40,
        INRUN_FENCE_HEIGHT,
        INRUN_FENCE_DEPTH,
        INRUN_FENCE_COLOR,
        SLOPE_DEPTH_MIN,
        SLOPE_DEPTH_MAX,
        SLOPE_INDICATORS_DENSITY,
        SLOPE_FENCE_SIDE,
        SLOPE_FENCE_POSITION,
        SLOPE_FENCE_HEIGHT,
        SLOPE_FENCE_DEPTH = 50,
        SLOPE_FENCE_COLOR,
        DEFAULT,
        BACKGROUND_PRESET,
        BACKGROUND_0_COLOR,
        BACKGROUND_1_COLOR,
        BACKGROUND_2_COLOR,
        BACKGROUND_3_COLOR,
        BACKGROUND_4_COLOR,
        AIR_DENSITY_5,
        AIR_DENSITY_6 = 60,
        AIR_DENSITY_7,
        AIR_DENSITY_8,
        INRUN_FENCE_START_OFFSET,
        INRUN_FENCE_END_OFFSET,
        SLOPE_FENCE_START_OFFSET,
        SLOPE_FENCE_END_OFFSET,
        POSITION_X,
        POSITION_Y,
        POSITION_Z,
        ROTATION_X = 70,
        ROTATION_Y,
        ROTATION_Z,
        ENABLED,
        HILLS_COUNT,
        DEFAULT_EXTENDED,
        COMPLEX_HILL_COUNT,
        FENCE_INDEX,
        ENABLED_GENERAL,
        INRUN_TRACK_LOOK,
        STAIRS_DEPTH = 80,
        INRUN_SIDE_SHAPES_DEPTH,
        INDICATORS_Y_POS,
        INDICATORS_Z_POS,
        INDICATORS_SIZE,
        STAIRS_HEIGHT,
        DEFAULT_EXTENDED_999,
        TERRAIN_SURFACE_LINE_TYPE,
        TERRAIN_SIZE_MULTIPLIER,
        TERRAIN_COLOR_SET,
        FOREST_DENSITY = 90,
        FOREST_COLOR_SET,
        FOREST_PREFAB_TYPE,
        FOREST_PREFAB_NUMBER,
        SLOPE_HEIGHT,
        TERRAIN_ADJUST,
        INRUN_FENCE_POSITION_EXTENDED,
        TERRAIN_RESOLUTION_STRECH_MULTIPLIER,
        TERRAIN_SLOPE_WIDTH,
        SLOPE_INDICATORS_TYPE,
        SLOPE_LINES_TYPE = 100,
        SLOPE_INDICATORS_START,
        SLOPE_INDICATORS_END,
        SLOPE_INDICATORS_SPACING,
        SLOPE_LINES_DENSITY,
        SLOPE_LINE_POS_Z_START,
        SLOPE_LINE_POS_Z_END,
        SLOPE_FENCE_ALIGN,
        DEFAULT_EXTENDED_9999 = 108
    };

    // Groups of registry keys that the randomize command works on.
    enum class PropertiesSection {
        ALL = 0,
        ALL_LOOK = 1,
        INRUN_CONFIG = 2,
        INRUN_BASIC_LOOK = 3,
        INRUN_SIDE_SHAPE = 4,
        INRUN_COLUMNS_1 = 5,
        INRUN_COLUMNS_2 = 6,
        INRUN_FENCE = 7,
        INRUN_STAIRS = 8,
        SLOPE_CONFIG = 9,
        SLOPE_INDICATORS = 10,
        SLOPE_FENCE = 11
    };

    enum class Hash { ON = 0, OFF = 1 };

    // One definition, copied wherever it goes and never changed once the tables are built.
    struct HCMProperty {
        // Shown by name (a named list or ON/OFF) instead of as a formatted number.
        bool isSpecialType = false;
        // Custom numeric pattern: "0" a digit always shown, "#" one shown when significant,
        // ";" between the positive, negative and zero patterns, anything else literal.
        std::string valueFormat = "0.00";
        float min = 0;
        float max = 0;
        float changeStep = 0;
        // Stepping past an end wraps to the other end.
        bool overlap = false;
        // Rounded to a whole number (halves to even) before it is stepped, clamped and stored.
        bool isInt = false;
        // Every refresh hands the value to the creator's blocking rule, which shows or hides the
        // cells that depend on it.
        bool block = false;
        // Whether the value takes part in the hill hash; descriptive, no operation branches on it.
        Hash calculateHash = Hash::OFF;
        HillCreatorLiveViewCamera::CameraView live_cam_view = HillCreatorLiveViewCamera::CameraView::INRUN_THRESHOLD;
        // The preset whose value names a special cell uses when the property has no list of its own.
        DefaultProperties my_property_type = DefaultProperties::DEFAULT;

        HCMProperty() = default;
        HCMProperty(bool isSpecialType, std::string valueFormat, float min, float max, float changeStep, bool overlap,
                    bool isInt, Hash calcHash, bool block, HillCreatorLiveViewCamera::CameraView live_cam_view,
                    DefaultProperties my_property_type);

        friend bool operator==(const HCMProperty&, const HCMProperty&) = default;
    };

    static constexpr float XS = 0.5f;
    static constexpr float XD = 1;
    static constexpr float depth_very_small = 1;
    static constexpr float depth_small = 5;
    static constexpr float depth_mid_low = 7;
    static constexpr float depth_mid = 50;
    static constexpr float depth_big = 250;

    // The highest value a whole-number property without limits takes: every whole number up to
    // it is exact in a float, so a step of 1 always moves the value.
    static constexpr float MaxExactInteger = 16777216;

    // The three tables, built on first use.
    static const std::map<DefaultProperties, HCMProperty>& HCMPropertiesDefault();
    static const std::map<ItemType, HCMProperty>& HCMPropertiesNew();
    static const std::map<PropertiesType, HCMProperty>& HCMProperties();

    // A copy of one row. A key without a row is a programming error.
    static HCMProperty Get(DefaultProperties preset);
    static HCMProperty Get(ItemType item);
    static HCMProperty Get(PropertiesType kind);

    // A new list of the section's keys, owned by the caller; ALL and values outside 1..11 give
    // an empty list.
    static std::vector<PropertyKey> GetPropertiesSection(PropertiesSection type);
    // The section's display name; ALL and values outside 1..11 give "ALL PROPERTIES".
    static std::string GetSectionName(PropertiesSection section);
};
