#include "terrain/terrain_state.h"

#include "terrain/maps/height_map_generator_extender.h"

void ResetTerrainState() { HeightMapGeneratorExtender::Reset(); }
