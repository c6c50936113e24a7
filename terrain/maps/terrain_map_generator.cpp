#include "terrain/maps/terrain_map_generator.h"

void TerrainMapGenerator::Generate(InitializationPhase startingPhase, bool loadAllObjects) {
    lastStartingPhase = startingPhase;
    lastLoadAllObjects = loadAllObjects;
}
