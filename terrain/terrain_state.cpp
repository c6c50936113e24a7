/*
 * Resets the static state of five terrain classes in one call, so that a caller need not know
 * which of them hold any.
 */
#include "terrain/terrain_state.h"

#include "terrain/forest/free_objects_generator.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/terrain_map_generator.h"
#include "terrain/objects/item_manifest_generator.h"
#include "terrain/objects/terrain_objects_helper.h"

void ResetTerrainState() {
    FreeObjectsGenerator::Reset();
    HeightMapGeneratorExtender::Reset();
    TerrainMapGenerator::Reset();
    TerrainObjectsHelper::Reset();
    ItemManifestGenerator::Reset();
}
