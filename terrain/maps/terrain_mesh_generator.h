// Quorvan::MeshGenerator: the terrain's meshes from a height map: the ground, whose cells split
// along the diagonal the exact-height lookup assumes (and the other one under the inside of a
// landing slope, where the slope's body covers it), and the flat layout the water sheet uses.
// In its own namespace beside the hill's outline MeshGenerator.
#pragma once

#include "engine/render/gradient.h"
#include "hill/mesh/mesh_data.h"
#include "terrain/grid/float_map.h"

#include <string>

namespace Quorvan {

class MeshGenerator {
public:
    // Vertex [x, z] at index z × w + x, placed as the terrain grid places map points; coloured by
    // the gradient over the map's relative height when one is given.
    static MeshData GenerateNew(const FloatMap& heightMap, const Gradient* gradient);
    static MeshData Generate(const FloatMap& heightMap, const Gradient* gradient = nullptr);
    // "TERAIN: " and every point's height, for looking at a map in the log.
    static std::string Print(const FloatMap& heightMap);
};

}  // namespace Quorvan
