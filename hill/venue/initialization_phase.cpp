/*
 * Gives each load phase its enumerator's spelling as a string literal, so the pointer stays valid
 * for the whole run and is not freed.
 */
#include "hill/venue/initialization_phase.h"

const char* InitializationPhaseName(InitializationPhase phase) {
    switch (phase) {
    case InitializationPhase::CLEAN: return "CLEAN";
    case InitializationPhase::CLEAR_OLD: return "CLEAR_OLD";
    case InitializationPhase::INITIALIZE_HILLS: return "INITIALIZE_HILLS";
    case InitializationPhase::INITIALIZE_TERRAIN: return "INITIALIZE_TERRAIN";
    case InitializationPhase::INITIALZIE_TERRAIN_FOREST: return "INITIALZIE_TERRAIN_FOREST";
    case InitializationPhase::INITIALIZE_TERRAIN_FREE_OBJECTS: return "INITIALIZE_TERRAIN_FREE_OBJECTS";
    case InitializationPhase::ENDED: return "ENDED";
    }
    // Reached by a value outside the enumerators, such as a cast 7.
    return "UNKNOWN";
}
