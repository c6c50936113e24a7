// TerrainCubeGenerator: the closed box under the terrain: walls that follow the terrain's edge
// 5 m down in the ground's colour, then grey down to the venue's base level, and a grey floor.
#pragma once

#include "terrain/grid/float_map.h"

#include <glm/vec3.hpp>

#include <vector>

class GameObject;

class TerrainCubeGenerator {
public:
    // Stands for the base level in an outline point until it is placed.
    static constexpr float Bottom = -3.4028235e38f;

    static GameObject* CreateTerrainCube(const FloatMap& heightMap, float baseLevel);
    // Top, middle and bottom outline of the sides z = 0, z = n − 1, x = 0 and x = n − 1, in that
    // order, already placed on the terrain's world grid.
    static std::vector<std::vector<glm::vec3>> CreateCubeFromTerrain(const FloatMap& heightMap, float baseLevel);
    static glm::vec3 ConvertXZToWorld_AND_SetYVal(glm::vec3 input, int mapSize, float bot_value);
};
