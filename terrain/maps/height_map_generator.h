// Area terrain/maps: the venue's generated terrain: the slope-shaped maps, noise, the height map, the ground, box and water meshes.
// HeightMapGenerator: the terrain generator's height map: octave noise, lowered to nothing on the
// landing slopes and blended into the surface spread from them, with the land under the inside of
// each slope 20 m lower so the slope's own body covers it.
#pragma once

#include "engine/core/component.h"
#include "terrain/grid/float_map.h"
#include "terrain/maps/terrain_look.h"

struct TerrainProperties;

class HeightMapGenerator : public Component {
public:
    // The seed is already in the offsets.
    FloatMap CreateHeightMap(int seed, int mapWidth, int offsetX, int offsetY);
    // The same, with the terrain settings given rather than the open venue's.
    FloatMap CreateHeightMap(const TerrainProperties& terrain, int mapWidth, int offsetX, int offsetY);

    float noiseScale = TerrainLook::noiseScale;
    int noiseOctaves = TerrainLook::noiseOctaves;
    float persistence = TerrainLook::persistence;
    float lacunarity = TerrainLook::lacunarity;
    int mapDepth = 500;
    float noiseRedistributionFactor = TerrainLook::noiseRedistributionFactor;
    bool normalizeLocal = TerrainLook::normalizeLocal;
    bool useFalloff = TerrainLook::useFalloff;
    float terrain_y_offset = 80.0f;

private:
    int moveDown = -20;
};
