// ParallaxArt: what a background's art type gives its layers: the stored type converted to the
// art type, the number of layers, their vertical offsets, their horizontal factors and starting
// height divisors, and the resource path of each layer picture. The controllers and the art
// generator (skijump-tool make-backgrounds) share it.
#pragma once

#include <array>
#include <string>

namespace ParallaxArt {

inline constexpr int MaxLayers = 7;
// Art types whose pictures ship in data/Backgrounds.
inline constexpr std::array<int, 20> ArtTypes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 99};

// Stored 0..10 name older art; any other value is an art type already.
int ConvertParallaxType(int storedType);
int LayersNumber(int artType);
// Layer 0 first.
std::array<float, MaxLayers> YOffset(int artType);
inline constexpr std::array<float, MaxLayers> LayersMultiplierX = {0, 3, 4, 6, 11, 18, 26};
// A layer starts heightMaximum / divisor below its band; layer 0 starts at 0.
inline constexpr std::array<float, MaxLayers> StartHeightDivisor = {0, 120, 90, 60, 40, 20, 10};
// Layer 0 is the shared sky, the others the art type's own pictures.
std::string LayerResource(int artType, int layer);

}  // namespace ParallaxArt
