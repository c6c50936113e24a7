// Area terrain/maps: the venue's generated terrain.
// TerrainMapGenerator: the terrain generator's component on the object made from the
// TERRAIN_GENERATOR template. The venue builder runs it from its build phase once the hills are
// built. Until the terrain generation itself exists it only remembers what it was asked for,
// so a venue builds without terrain.
#pragma once

#include "engine/core/component.h"
#include "hill/venue/initialization_phase.h"

#include <optional>

class TerrainMapGenerator : public Component {
public:
    void Generate(InitializationPhase startingPhase, bool loadAllObjects);

    std::optional<InitializationPhase> lastStartingPhase;
    bool lastLoadAllObjects = false;
};
