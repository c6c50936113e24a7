// VenueTerrain: fills a venue's terrain object once its hills are built: the generated terrain
// from the load phase on, the skirts around every hill, and the layers the hills' lighting
// expects. The play scene's venue hooks call it.
#pragma once

#include "hill/venue/initialization_phase.h"

class GameObject;

class VenueTerrain {
public:
    static void Build(GameObject& terrain, InitializationPhase startingPhase);
};
