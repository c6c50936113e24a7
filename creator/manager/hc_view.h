// HCView and ViewTypeEnum: the creator's screens and how much of the venue it builds.
#pragma once

// The creator's screens, each shown on its own canvas.
enum class HCView {
    HILL = 0,
    HILL_PARAMETERS = 1,
    WIND_TEST = 2,
    TEMPLATE = 3,
    SIMULATION = 4,
    COPLEX_PARAMETERS = 5,
    TERRAIN_ARRANGE = 6,
    TERRAIN_SHAPER = 7,
    ERROR_VIEW = 8,
};
inline constexpr int HCViewCount = 9;

// How much of the venue the loader builds in the creator.
enum class ViewTypeEnum {
    HILL = 0,
    COMPLEX = 1,
    COMPLEX_TERRAIN = 2,
};
inline constexpr int ViewTypeCount = 3;
