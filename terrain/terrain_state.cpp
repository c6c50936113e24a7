#include "terrain/terrain_state.h"

#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/objects/item_manifest_generator.h"
#include "terrain/objects/terrain_objects_helper.h"

void ResetTerrainState() {
    HeightMapGeneratorExtender::Reset();
    TerrainObjectsHelper::Reset();
    ItemManifestGenerator::Reset();
}
