// HillLimits: the fixed sizes of the hill model and the bounds of what sizes memory or loops.
// Every venue read from a file has its counts, list lengths and map sizes brought inside these
// bounds (ClampSizes), so that a crafted file cannot make the builders allocate or loop without
// bound; every other value is kept as the file has it.
#pragma once

#include "foundation/settings/global_variables.h"

struct HillComplexData;
struct HillData;

struct HillLimits {
    static constexpr int FencesCount = GlobalVariables::FencesCount;
    static constexpr int ShapeSidesCount = GlobalVariables::ShapeSidesCount;
    static constexpr int StairsCount = GlobalVariables::StairsCount;
    static constexpr int MaximumBezierPoints = GlobalVariables::MaximumBezierPoints;
    static constexpr float DefaultAirDensity = GlobalVariables::DefaultAirDensity;
    static constexpr int ForestPrefabsCount = 10;
    static constexpr int ObjectsPrefabsCount = 99;

    static constexpr int MaxHillsInVenue = 9;
    static constexpr int MaxColumns = GlobalVariables::inrun_base_columns;
    static constexpr int MaxSideShapesQuantity = GlobalVariables::inrun_shapes_sides_quantity;
    static constexpr int MaxTerrainSizeMultiplier = 5;
    static constexpr int MaxTerrainStretchMultiplier = 3;
    static constexpr int MaxIndicatorDistance = 9999;
    static constexpr int MaxSlopeColors = 6;
    // The flight takes nine air densities and its default for a list of any other length; one
    // more than nine is kept so that an overlong list still reads as overlong.
    static constexpr int MaxAirDensities = 10;

    static void ClampSizes(HillComplexData& venue);
    static void ClampSizes(HillData& hill);
};
