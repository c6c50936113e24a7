// InitializationPhase: where a venue rebuild starts: CLEAN clears the old scene first, phases up
// to INITIALIZE_HILLS rebuild the hills, and the terrain generator starts its own work from the
// phase it is given.
#pragma once

enum class InitializationPhase {
    CLEAN = 0,
    CLEAR_OLD = 1,
    INITIALIZE_HILLS = 2,
    INITIALIZE_TERRAIN = 3,
    INITIALZIE_TERRAIN_FOREST = 4,
    INITIALIZE_TERRAIN_FREE_OBJECTS = 5,
    ENDED = 6
};

const char* InitializationPhaseName(InitializationPhase phase);
