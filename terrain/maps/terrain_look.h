// TerrainLook: the values of the terrain generator's template that no hill file carries, chosen
// once here: the noise that raises the land around a stadium into rolling mountains, the colour
// ramp of the ground's relief and the water. The venue's own settings (seed, height, level, water
// level, season colour) act on top of these.
#pragma once

#include <glm/vec4.hpp>

namespace TerrainLook {

// About two and a half hills and valleys across the map at the first octave.
inline constexpr float noiseScale = 2.5f;
inline constexpr int noiseOctaves = 4;
inline constexpr float persistence = 0.45f;
inline constexpr float lacunarity = 2.1f;
// Above 1 the valleys widen and the peaks sharpen, as mountains do.
inline constexpr float noiseRedistributionFactor = 1.6f;
inline constexpr bool normalizeLocal = true;
inline constexpr bool useFalloff = false;

// The ground is tinted by height from this shade at the lowest point to white at the highest; the
// season colour of the material multiplies it.
inline constexpr glm::vec4 reliefLow{0.80f, 0.82f, 0.80f, 1.0f};
inline constexpr glm::vec4 reliefHigh{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 water{0.16f, 0.36f, 0.52f, 0.82f};

// Trees and objects farther than this from the viewer are not shown, in metres.
inline constexpr float objectViewRange = 1500.0f;
// Trees keep to ground gentler than this, in degrees; steeper faces stay bare rock and snow.
inline constexpr float forestSlopeThreshold = 32.0f;

}  // namespace TerrainLook
