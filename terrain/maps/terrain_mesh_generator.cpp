/*
 * Turns a height map into a mesh: a grid of vertices centred on the origin, two triangles per
 * cell, then vertex colours and normals. Both builders take the spacing from PlacementOf and size
 * the lists in ReserveCells before AddCell writes into them. Colour and the normals come last,
 * because they read the finished vertices and triangles. GenerateNew also reads the shared
 * slopesWoEdgesMap, so that map has to be filled before the ground is built.
 */
#include "terrain/maps/terrain_mesh_generator.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "terrain/grid/tmg.h"
#include "terrain/maps/height_map_generator_extender.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct Placement {
    float rs;
    float halfWidth;
    float halfHeight;
};

// A row of n points spans n - 1 steps, hence the one rs taken off. With 5 points and rs 2 the half
// width is 4, and x runs from -4 to 4.
Placement PlacementOf(const FloatMap& map) {
    const float rs = static_cast<float>(TMG::GetRs());
    return {rs, (static_cast<float>(map.XLength()) * rs - rs) * 0.5f,
            (static_cast<float>(map.ZLength()) * rs - rs) * 0.5f};
}

void Colour(MeshData& mesh, const Gradient* gradient) {
    if (!gradient) {
        mesh.colors.assign(mesh.vertices.size(), glm::vec4(0.0f));
        return;
    }
    // The range starts from the first vertex, not from zero, so ground lying wholly above zero
    // still uses the full gradient. Heights 10, 15 and 30 give t = 0, 0.25 and 1; a flat map takes
    // t = 0 throughout, which avoids dividing by zero.
    float lowest = 0.0f, highest = 0.0f;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const float y = mesh.vertices[i].y;
        lowest = i == 0 ? y : std::min(lowest, y);
        highest = i == 0 ? y : std::max(highest, y);
    }
    mesh.colors.reserve(mesh.vertices.size());
    for (const glm::vec3& v : mesh.vertices) {
        const float t = highest > lowest ? std::clamp((v.y - lowest) / (highest - lowest), 0.0f, 1.0f) : 0.0f;
        mesh.colors.push_back(gradient->Evaluate(t));
    }
}

// The two triangles of one cell written in place: the triangle list is sized for every cell up
// front, so no corner pays for a check of the list's room.
void AddCell(int*& triangles, const std::array<int, 6>& corners) {
    // The returned end moves the caller's pointer on by six, ready for the next cell.
    triangles = std::copy(corners.begin(), corners.end(), triangles);
}

// Room for every vertex, and the triangle list sized for every cell.
void ReserveCells(MeshData& mesh, int w, int h) {
    mesh.vertices.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    mesh.uvs.reserve(mesh.vertices.capacity());
    // Without this test an empty map would cast -1 to a huge size.
    if (w > 1 && h > 1) mesh.triangles.resize(6 * static_cast<size_t>(w - 1) * static_cast<size_t>(h - 1));
}

// The slope map need not cover the point: outside it the answer is no.
bool UnderSlopeInside(int x, int z) {
    const FloatMap& inside = HeightMapGeneratorExtender::slopesWoEdgesMap;
    return inside.Contains(x, z) && inside(x, z) != 0.0f;
}

}  // namespace

namespace Quorvan {

MeshData MeshGenerator::GenerateNew(const FloatMap& heightMap, const Gradient* gradient) {
    const int w = heightMap.XLength(), h = heightMap.ZLength();
    const Placement place = PlacementOf(heightMap);
    MeshData mesh;
    ReserveCells(mesh, w, h);
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) {
            mesh.vertices.emplace_back(static_cast<float>(x) * place.rs - place.halfWidth, heightMap(x, z),
                                       static_cast<float>(z) * place.rs - place.halfHeight);
            mesh.uvs.emplace_back(static_cast<float>(x) / static_cast<float>(w),
                                  static_cast<float>(z) / static_cast<float>(h));
        }
    }
    int* triangles = mesh.triangles.data();
    for (int z = 0; z + 1 < h; ++z) {
        for (int x = 0; x + 1 < w; ++x) {
            // With w = 4, cell (1, 2) has the corners 9, 10, 13 and 14.
            const int p00 = z * w + x, p10 = p00 + 1, p01 = p00 + w, p11 = p01 + 1;
            // The ends of the usual diagonal p00-p11 are tested; one of them inside a slope is
            // enough to split the cell along p10-p01 instead.
            if (UnderSlopeInside(x, z) || UnderSlopeInside(x + 1, z + 1))
                AddCell(triangles, {p01, p11, p10, p10, p00, p01});
            else
                AddCell(triangles, {p01, p11, p00, p10, p00, p11});
        }
    }
    Colour(mesh, gradient);
    mesh.RecalculateNormals();
    return mesh;
}

MeshData MeshGenerator::Generate(const FloatMap& heightMap, const Gradient* gradient) {
    const int w = heightMap.XLength(), h = heightMap.ZLength();
    const Placement place = PlacementOf(heightMap);
    MeshData mesh;
    ReserveCells(mesh, w, h);
    for (int z = 0; z < h; ++z) {
        for (int x = 0; x < w; ++x) {
            // Rows run towards negative z here, the mirror of GenerateNew, so the corners below go
            // in another order to keep the faces turned up.
            mesh.vertices.emplace_back(static_cast<float>(x) * place.rs - place.halfWidth, heightMap(x, z),
                                       place.halfHeight - static_cast<float>(z) * place.rs);
            mesh.uvs.emplace_back(static_cast<float>(x) / static_cast<float>(w),
                                  static_cast<float>(z) / static_cast<float>(h));
        }
    }
    int* triangles = mesh.triangles.data();
    for (int z = 0; z + 1 < h; ++z) {
        for (int x = 0; x + 1 < w; ++x) {
            const int p00 = z * w + x, p10 = p00 + 1, p01 = p00 + w, p11 = p01 + 1;
            AddCell(triangles, {p00, p11, p01, p11, p00, p10});
        }
    }
    Colour(mesh, gradient);
    mesh.RecalculateNormals();
    return mesh;
}

std::string MeshGenerator::Print(const FloatMap& heightMap) {
    std::string line = "TERAIN: ";
    for (int x = 0; x < heightMap.XLength(); ++x)
        for (int z = 0; z < heightMap.ZLength(); ++z)
            line += std::to_string(x) + ", " + std::to_string(z) + ": " + FormatFixed(heightMap(x, z), 2) + " | ";
    Log::Info(line);
    return line;
}

}  // namespace Quorvan
