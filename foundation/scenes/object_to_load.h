// ObjectToLoad: the shared templates that ObjectResource creates on demand.
#pragma once

enum class ObjectToLoad {
    DIALOG = 0,
    SCORES_MANAGER = 1,
    RESULTS_CANVAS = 2,
    HILL = 3,
    SKI_JUMPER = 4,
    SKI_JUMPER_SKIN_ONLY = 5,
    FLAG = 6,
    LOADING_SCREEN = 7,
    TERRAIN_GENERATOR = 8,
    COUNT
};
