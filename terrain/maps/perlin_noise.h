// Noise: our own two-dimensional Perlin noise and the octave noise map the terrain is raised from.
#pragma once

#include "terrain/grid/float_map.h"

class Noise {
public:
    // Gradient noise at (x, y), about 0 .. 1, 0.5 on every whole-number point; smooth and the same
    // on every run.
    static float Perlin(float x, float y);

    // width × height octaves of Perlin noise, normalised to 0 .. 1 over the map itself
    // (normalizeLocal) or by the most the octaves can add, then raised to noiseRedistributionFactor.
    static FloatMap GeneratePerlinNoiseMap(int width, int height, float scale, int offsetX, int offsetY, int octaves,
                                           float persistence, float lacunarity, float noiseRedistributionFactor,
                                           bool normalizeLocal);
};

class Falloff {
public:
    // Near 0 in the middle of the map, 1 at its borders.
    static FloatMap GenerateFalloffMap(int width, int height);
    static float EvaluateFalloff(float value);
};
