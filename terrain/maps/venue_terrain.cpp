/*
 * Generates the terrain, assigns layers to it, then adds the skirts. The order matters: the pass
 * over the whole object comes first, so the named layers set afterwards replace its choice.
 */
#include "terrain/maps/venue_terrain.h"

#include "engine/core/game_object.h"
#include "hill/build/mesh_lightning_helper.h"
#include "terrain/maps/terrain_map_generator.h"
#include "terrain/skirts/tg_help1.h"

void VenueTerrain::Build(GameObject& terrain, InitializationPhase startingPhase) {
    if (auto* generator = terrain.GetComponent<TerrainMapGenerator>()) generator->Generate(startingPhase, false);
    MeshLightningHelper::SetProperLayer(&terrain, true, true);
    for (const char* path : {"TerrainChunk/Terrain ", "TerrainChunk/TerrainCube", "TerrainChunk/Water"}) {
        MeshLightningHelper::SetProperLayer(terrain.FindChild(path), false, true, "Hill_Terrain");
    }
    GameObject* skirts = TGHelp1::CreateTerrainAroundEachHill();
    // The skirts get their layers before they are attached, after the earlier passes are done.
    MeshLightningHelper::SetProperLayer(skirts, true, true, "Hill_Terrain", "HC_ARRANGE_TERRAIN");
    skirts->SetParent(&terrain, false);
}
