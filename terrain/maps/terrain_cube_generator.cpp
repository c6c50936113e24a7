/*
 * Builds the walls and floor of the box from the border cells of the height map.
 * CreateCubeFromTerrain turns the border into twelve outlines in world coordinates, three for each
 * side, and CreateTerrainCube joins neighbouring outlines into strips of mesh. The map must be
 * square, since its x length is used for both axes.
 */
#include "terrain/maps/terrain_cube_generator.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "hill/mesh/mesh_generator.h"
#include "terrain/grid/tmg.h"

using Sides = ::MeshGenerator::MeshSides;

glm::vec3 TerrainCubeGenerator::ConvertXZToWorld_AND_SetYVal(glm::vec3 input, int mapSize, float bot_value) {
    const float rs = static_cast<float>(TMG::GetRs());
    // Centres the grid on the origin: five points at a spacing of 2 start at -4 and end at 4.
    const float b = -(static_cast<float>(mapSize) * rs - rs) * 0.5f;
    // The exact float comparison works because Bottom is passed through unchanged, never computed.
    return {b + rs * static_cast<float>(TMG::TruncateToInt(input.x)), input.y == Bottom ? bot_value : input.y,
            b + rs * static_cast<float>(TMG::TruncateToInt(input.z))};
}

std::vector<std::vector<glm::vec3>> TerrainCubeGenerator::CreateCubeFromTerrain(const FloatMap& heightMap,
                                                                                float baseLevel) {
    const int n = heightMap.XLength();
    std::vector<std::vector<glm::vec3>> outlines;
    // Appends three outlines per call, so the side added as number s, counted from 0, starts at
    // index 3 * s. The strips in CreateTerrainCube rely on this order.
    const auto side = [&](auto point) {
        std::vector<glm::vec3> top, middle, bottom;
        for (int i = 0; i < n; ++i) {
            const auto [x, z] = point(i);
            const float y = heightMap(x, z);
            top.push_back(ConvertXZToWorld_AND_SetYVal({x, y, z}, n, baseLevel));
            middle.push_back(ConvertXZToWorld_AND_SetYVal({x, y - 5.0f, z}, n, baseLevel));
            bottom.push_back(ConvertXZToWorld_AND_SetYVal({x, Bottom, z}, n, baseLevel));
        }
        outlines.push_back(std::move(top));
        outlines.push_back(std::move(middle));
        outlines.push_back(std::move(bottom));
    };
    // Neighbouring sides both include their common corner cell, so the walls meet without a gap.
    side([](int i) { return std::pair{i, 0}; });
    side([n](int i) { return std::pair{i, n - 1}; });
    side([](int i) { return std::pair{0, i}; });
    side([n](int i) { return std::pair{n - 1, i}; });
    return outlines;
}

GameObject* TerrainCubeGenerator::CreateTerrainCube(const FloatMap& heightMap, float baseLevel) {
    // Created before the early return, so the caller can attach the result without checking for
    // null.
    GameObject* cube = GameObject::Create("TerrainCube");
    // The walls and the floor are only ever seen: where no frame is drawn the box stands empty.
    if (heightMap.XLength() < 2 || !Renderer::FramesDrawn()) return cube;
    const std::vector<std::vector<glm::vec3>> o = CreateCubeFromTerrain(heightMap, baseLevel);
    const ColorS season = GlobalVariables::GetColorOfCurrentSeason();
    const glm::vec4 ground(season.r, season.g, season.b, season.a);
    const glm::vec4 grey = ColorsLibrary::grayLight;
    const std::vector<Sides> leftRight{Sides::LEFT, Sides::RIGHT}, rightLeft{Sides::RIGHT, Sides::LEFT};
    struct Strip {
        const std::vector<glm::vec3>* from;
        const std::vector<glm::vec3>* to;
        glm::vec4 color;
        const std::vector<Sides>* sides;
    };
    // Two points per edge are enough for the floor, as the bottom outlines all lie at baseLevel.
    // Indices 2 and 5 are the bottoms of the sides z = 0 and z = n - 1.
    const std::vector<glm::vec3> floorNear{o[2].front(), o[2].back()}, floorFar{o[5].front(), o[5].back()};
    // The strips point into o, floorNear and floorFar, which must stay alive and unchanged until
    // the loop is done.
    const Strip strips[] = {{&o[0], &o[1], ground, &leftRight},       {&o[1], &o[2], grey, &leftRight},
                            {&o[3], &o[4], ground, &rightLeft},       {&o[4], &o[5], grey, &rightLeft},
                            {&o[6], &o[7], ground, &rightLeft},       {&o[7], &o[8], grey, &rightLeft},
                            {&o[9], &o[10], ground, &leftRight},      {&o[10], &o[11], grey, &rightLeft},
                            {&floorNear, &floorFar, grey, &rightLeft}};
    for (const Strip& strip : strips) {
        MeshData mesh = ::MeshGenerator::CreatePolygon2D(
            *strip.from, *strip.to, strip.color, ::MeshGenerator::TextureType::SOLID, false, false, true, *strip.sides);
        ::MeshGenerator::SpawnObject(mesh, cube);
    }
    return cube;
}
