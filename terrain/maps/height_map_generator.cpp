/*
 * Builds the terrain's heights cell by cell from the surface spread out from the slopes, the
 * terrain level and scaled noise, the last two weighted by a reversed value map. Weight and
 * surface come from the static maps of HeightMapGeneratorExtender, which are rebuilt here for the
 * given size and stay filled afterwards, so each build replaces what the one before left there.
 */
#include "terrain/maps/height_map_generator.h"

#include "hill/records/terrain_properties.h"
#include "hill/venue/hill_opened.h"
#include "terrain/maps/height_map_generator_extender.h"
#include "terrain/maps/perlin_noise.h"

#include <algorithm>

using Extender = HeightMapGeneratorExtender;

FloatMap HeightMapGenerator::CreateHeightMap(int, int mapWidth, int offsetX, int offsetY) {
    static const TerrainProperties defaults;
    return CreateHeightMap(HillOpened::current_complex ? HillOpened::current_complex->terrain : defaults, mapWidth,
                           offsetX, offsetY);
}

FloatMap HeightMapGenerator::CreateHeightMap(const TerrainProperties& terrain, int mapWidth, int offsetX, int offsetY) {
    const int n = mapWidth;
    terrain_y_offset = static_cast<float>(terrain.terrain_level);
    FloatMap noise = Noise::GeneratePerlinNoiseMap(n, n, noiseScale, offsetX, offsetY, noiseOctaves, persistence,
                                                   lacunarity, noiseRedistributionFactor, normalizeLocal);
    const bool fallsOff = useFalloff && mapDepth >= 1;
    const FloatMap falloff = fallsOff ? Falloff::GenerateFalloffMap(n, n) : FloatMap();
    // Has to run before the surface and value maps are made, since both start from the static
    // slope maps it fills.
    Extender::CreateBaseMaps(n, n);
    const FloatMap surface = Extender::CreateSurfaceMap(static_cast<float>(n));
    Extender::reversedValueMapCopy =
        Extender::ReverseMap01(Extender::CreateValuesMap(static_cast<float>(terrain.surface_line_fade_width)));
    Extender::reversedValueMapForObjectsCopy =
        Extender::ReverseMap01(Extender::ConvertSlopeAllToMap(n, n, Extender::MapType::VALUE_FOR_OBJECTS));
    const FloatMap& rv = Extender::reversedValueMapCopy;
    FloatMap heights = FloatMap::Square(n);
    for (int x = 0; x < n; ++x) {
        for (int z = 0; z < n; ++z) {
            float v = noise(x, z);
            // The falloff only shapes the noise: adding the level here as well would raise the
            // land by the level times the whole relief height.
            if (fallsOff) v = std::clamp(v - falloff(x, z), 0.0f, 1.0f);
            v *= rv(x, z);
            // With level 80, depth 500, weight 0.5, noise 0.4 and surface 100 the cell gets 40 +
            // 100 + 0.2 * 500 = 240; a weight of 0 leaves the bare surface.
            heights(x, z) = mapDepth != 0
                                ? terrain_y_offset * rv(x, z) + surface(x, z) + v * static_cast<float>(mapDepth)
                                : surface(x, z) + 1.0f;
            // Edge cells are 0 in this map, so the ground is not lowered along the slope's rim.
            if (Extender::slopesWoEdgesMap.Contains(x, z) && Extender::slopesWoEdgesMap(x, z) != 0.0f)
                heights(x, z) += static_cast<float>(moveDown);
        }
    }
    return heights;
}
