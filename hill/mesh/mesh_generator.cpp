/*
 * Cuts outlines into quads and polygons and joins them into one mesh. The solid and strip builders
 * pick corners with QuadCorners and push them through Quads, where each quad brings its own four
 * vertices, so neighbours share no normals and edges stay sharp. The 2D extrusion collects
 * separate polygons instead. Both routes end in MeshContinue, which spends the transparency
 * budget, if given, and lays one colour over the result. When several builds share a budget their
 * order matters, since the earlier ones take the transparent places.
 */
#include "hill/mesh/mesh_generator.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "hill/geometry/operations.h"
#include "hill/mesh/mesh_upload.h"
#include "hill/mesh/poly2_mesh.h"

#include <algorithm>
#include <array>

namespace {

// An absent list means yes for any side, while a list that is present but empty means no for all
// of them.
bool Has(const MeshGenerator::Sides& sides, MeshGenerator::MeshSides side) {
    return !sides || std::find(sides->begin(), sides->end(), side) != sides->end();
}

using Corners = std::array<glm::vec3, 4>;

// Pairs point i of one line with point i of the other. With the wrap, index must lie inside both
// lines, since only the step to the next point is adjusted.
Corners QuadCorners(const std::vector<glm::vec3>& vertices3D_1, const std::vector<glm::vec3>& vertices3D_2, int index,
                    bool withLast) {
    if (vertices3D_1.size() < 2 || vertices3D_2.size() < 2)
        return {glm::vec3(0), glm::vec3(0), glm::vec3(0), glm::vec3(0)};
    // The shorter line sets the end, so lines of unequal length don't read past it when there is
    // no wrap.
    const int last = static_cast<int>(std::min(vertices3D_1.size(), vertices3D_2.size())) - 1;
    int i = index;
    int next = index + 1;
    if (index >= last) {
        if (withLast) {
            next = 0;
        } else {
            // With 4 points, index 3 returns the quad from 2 to 3 that index 2 already gave; with
            // the wrap it would run from 3 to 0.
            i = last - 1;
            next = last;
        }
    }
    return {vertices3D_1[i], vertices3D_2[i], vertices3D_2[next], vertices3D_1[next]};
}

// The quads of one solid, each made as SpawnPolygon makes a four-point polygon (its own normals,
// turned over when reversed) and appended at once, where a solid of thousands of quads kept a mesh
// for each until the end.
class Quads {
public:
    explicit Quads(size_t expected) {
        combined.vertices.reserve(4 * expected);
        combined.normals.reserve(4 * expected);
        // Append reserves exact room for its indices on each call, so without this total up front
        // the growing list could be copied again for many of the quads.
        combined.triangles.reserve(6 * expected);
    }

    void Add(const Corners& corners, bool reversed) {
        // The scratch quad is refilled rather than rebuilt, so its lists keep their memory from
        // one call to the next.
        quad.vertices.assign(corners.begin(), corners.end());
        // Splits the quad along the diagonal from corner 1 to corner 3; both triangles wind the
        // same way.
        quad.triangles.assign({0, 1, 3, 1, 2, 3});
        quad.RecalculateNormals();
        // Must follow the normals' calculation, as it negates the normals already there along with
        // turning the winding.
        if (reversed) quad.ReverseNormals();
        combined.Append(quad);
        ++count;
    }

    // Moves the gathered mesh out, so it is called once, at the end. With no quads the result is
    // an empty mesh, yet a transparent type still counts against the budget.
    MeshData Finish(glm::vec4 color, MeshGenerator::TextureType type, TransparencyBudget* budget) {
        std::vector<MeshData> pieces;
        if (count > 0) {
            combined.name = "Polygon";
            pieces.push_back(std::move(combined));
        }
        return MeshGenerator::MeshContinue(pieces, color, type, budget);
    }

private:
    MeshData quad;
    MeshData combined;
    size_t count = 0;
};

// The band around the loop; the quads at the two ends of the first line are the end caps.
void AddBand(Quads& quads, const std::vector<glm::vec3>& outline1, const std::vector<glm::vec3>& outline2,
             bool reverseEnds, bool reverseTopAndBottom) {
    const int count = static_cast<int>(outline1.size());
    const int n = count / 2;
    for (int i = 0; i < count; ++i) {
        // With outlines of 8 points, n is 4: quad 3 joins the end of the first line to the start
        // of the reversed second one, and quad 7 wraps from the last point to the first.
        const bool isEnd = i == count - 1 || i == n - 1;
        const bool reversed = isEnd ? reverseEnds : reverseTopAndBottom;
        quads.Add(QuadCorners(outline2, outline1, i, true), reversed);
    }
}

}  // namespace

MeshData MeshGenerator::CreateObject(const std::vector<glm::vec3>& vertices3D_1,
                                     const std::vector<glm::vec3>& vertices3D_2, glm::vec4 _color, TextureType _tx_type,
                                     bool reverseEnds, bool reverseTopAndBottom, bool reverseSides, const Sides& sides,
                                     TransparencyBudget* budget) {
    Quads quads(vertices3D_1.size() + vertices3D_1.size() / 2 + vertices3D_2.size() / 2);
    if (Has(sides, MeshSides::LEFT)) {
        // The second half of an outline runs backwards, so the first is reversed to bring matching
        // points to the same index: of 6 points, 2, 1, 0 face 3, 4, 5.
        const std::vector<glm::vec3> first = Operations::ReverseVector(GetHalf(vertices3D_1, true));
        const std::vector<glm::vec3> second = GetHalf(vertices3D_1, false);
        for (int i = 0; i < static_cast<int>(second.size()); ++i) {
            quads.Add(QuadCorners(first, second, i, false), reverseSides);
        }
    }
    if (Has(sides, MeshSides::RIGHT)) {
        const std::vector<glm::vec3> r = Operations::ReverseVector(vertices3D_2);
        const std::vector<glm::vec3> first = Operations::ReverseVector(GetHalf(r, true));
        const std::vector<glm::vec3> second = GetHalf(r, false);
        for (int i = 0; i < static_cast<int>(second.size()); ++i) {
            // These quads take their corners in the same order as the left ones, so the flag is
            // negated to make the two sides face opposite ways.
            quads.Add(QuadCorners(second, first, i, false), !reverseSides);
        }
    }
    // Either side alone brings the whole band, with top, bottom and both ends.
    if (Has(sides, MeshSides::UP) || Has(sides, MeshSides::DOWN)) {
        AddBand(quads, vertices3D_1, vertices3D_2, reverseEnds, reverseTopAndBottom);
    }
    return quads.Finish(_color, _tx_type, budget);
}

MeshData MeshGenerator::CreatePolygon2D(const std::vector<glm::vec3>& vertices3D_1,
                                        const std::vector<glm::vec3>& vertices3D_2, glm::vec4 _color,
                                        TextureType _tx_type, bool reverseEnds, bool reverseTopAndBottom,
                                        bool reverseSides, const Sides& sides, TransparencyBudget* budget) {
    const int count = static_cast<int>(vertices3D_1.size());
    Quads quads(3 * vertices3D_1.size());
    // The same quads in both windings make the strip visible from either side.
    if (Has(sides, MeshSides::LEFT)) {
        for (int i = 0; i < count; ++i) quads.Add(QuadCorners(vertices3D_2, vertices3D_1, i, false), reverseSides);
    }
    if (Has(sides, MeshSides::RIGHT)) {
        // Swapping the lines already turns the winding, so both loops take the same flag; negating
        // it here would make both copies face one way.
        for (int i = 0; i < count; ++i) quads.Add(QuadCorners(vertices3D_1, vertices3D_2, i, false), reverseSides);
    }
    if (Has(sides, MeshSides::UP) || Has(sides, MeshSides::DOWN)) {
        AddBand(quads, vertices3D_1, vertices3D_2, reverseEnds, reverseTopAndBottom);
    }
    return quads.Finish(_color, _tx_type, budget);
}

MeshData MeshGenerator::CreateSimpleObject(const std::vector<glm::vec2>& vertices2D, float width, glm::vec4 _color,
                                           TextureType _tx_type, TransparencyBudget* budget) {
    std::vector<MeshData> pieces;
    const std::vector<glm::vec3> front = Operations::Vec2ToVec3Array(vertices2D);
    MeshData frontFace = SpawnPolygon(front);
    // Read before any turning, since its sign also decides the back face: at +z the front is
    // turned and the back kept, at -z the reverse. The outline may therefore run in either
    // direction.
    const float frontZ = frontFace.normals.empty() ? 0 : frontFace.normals[0].z;
    if (frontZ > 0) frontFace.ReverseNormals();
    MeshData backFace = SpawnPolygon(Operations::ModifyVector(front, Axis::Z, width));
    if (frontZ < 0) backFace.ReverseNormals();
    pieces.push_back(std::move(frontFace));
    pieces.push_back(std::move(backFace));
    // One wall per outline edge, including the one that closes the loop from the last point to the
    // first.
    for (int i = 0; i < static_cast<int>(vertices2D.size()); ++i)
        pieces.push_back(SpawnPolygon(GetPolygon(vertices2D, i, width)));
    return MeshContinue(pieces, _color, _tx_type, budget);
}

MeshData MeshGenerator::SpawnPolygon(const std::vector<glm::vec3>& vertices3D, glm::vec3 offset) {
    Poly2Mesh::Polygon polygon;
    // Compares the squared length, so an offset shorter than about 0.00001 counts as none.
    polygon.outside = glm::dot(offset, offset) < 1e-10f ? vertices3D : Operations::OffsetVector(vertices3D, offset);
    MeshData mesh = Poly2Mesh::CreateMeshNew(std::move(polygon));
    mesh.name = "Polygon";
    return mesh;
}

MeshData MeshGenerator::MeshContinue(std::vector<MeshData>& msx, glm::vec4 _color, TextureType _tx_type,
                                     TransparencyBudget* budget) {
    TextureType type = _tx_type;
    if (type != TextureType::SOLID && budget) {
        ++budget->transparentCount;
        // With a limit of 2, the first two non-solid requests stay transparent and the third turns
        // solid. Solid requests are not counted.
        if (budget->transparentCount > budget->transparenciesLimit) type = TextureType::SOLID;
    }
    const MeshMaterial material = GetMaterial(_color, type);
    MeshData combined;
    if (!msx.empty()) combined.name = msx.front().name;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const MeshData& piece : msx) {
        vertexCount += piece.vertices.size();
        indexCount += piece.triangles.size();
    }
    combined.vertices.reserve(vertexCount);
    combined.normals.reserve(vertexCount);
    combined.triangles.reserve(indexCount);
    for (const MeshData& piece : msx) combined.Append(piece);
    // The caller's list comes back empty.
    msx.clear();
    // Has to follow the joining, because it sizes the colours by the final vertex count; colours
    // the pieces carried are overwritten.
    combined.SetColor(material.color);
    combined.transparent = material.transparent;
    return combined;
}

void MeshGenerator::ReverseNormals(MeshData& msh) { msh.ReverseNormals(); }

std::vector<glm::vec3> MeshGenerator::GetHalf(const std::vector<glm::vec3>& input, bool FirstHalf) {
    const size_t half = input.size() / 2;
    if (FirstHalf) return {input.begin(), input.begin() + static_cast<std::ptrdiff_t>(half)};
    return {input.begin() + static_cast<std::ptrdiff_t>(half), input.begin() + static_cast<std::ptrdiff_t>(2 * half)};
}

std::vector<glm::vec3> MeshGenerator::GetPolygonAdv(const std::vector<glm::vec3>& vertices3D_1,
                                                    const std::vector<glm::vec3>& vertices3D_2, int index,
                                                    bool withLast) {
    const Corners corners = QuadCorners(vertices3D_1, vertices3D_2, index, withLast);
    return {corners.begin(), corners.end()};
}

std::vector<glm::vec3> MeshGenerator::GetPolygon(const std::vector<glm::vec2>& vertices2D, int index, float width) {
    const glm::vec2 v = vertices2D[index];
    // The remainder leads the last point back to the first, so the outline must not be empty.
    const glm::vec2 next = vertices2D[(index + 1) % vertices2D.size()];
    return {{v.x, v.y, 0}, {v.x, v.y, width}, {next.x, next.y, width}, {next.x, next.y, 0}};
}

// Judges the requested type; for a mesh the budget turned solid, its own transparent flag holds
// the outcome.
bool MeshGenerator::isTransparent(TextureType type) { return type != TextureType::SOLID; }

MeshMaterial MeshGenerator::GetMaterial(glm::vec4 _color, TextureType _tx_type) {
    // A solid keeps the colour's own alpha but is still marked opaque; the other types replace it,
    // from about 0.78 down to 0.08.
    float alpha = _color.a;
    switch (_tx_type) {
    case TextureType::SOLID: break;
    case TextureType::TRANSPARENT: alpha = 200 / 255.0f; break;
    case TextureType::TRANSPARENT_2: alpha = 150 / 255.0f; break;
    case TextureType::TRANSPARENT_3: alpha = 100 / 255.0f; break;
    case TextureType::TRANSPARENT_4: alpha = 50 / 255.0f; break;
    case TextureType::TRANSPARENT_5: alpha = 20 / 255.0f; break;
    default: alpha = 200 / 255.0f; break;
    }
    return {{_color.r, _color.g, _color.b, alpha}, _tx_type != TextureType::SOLID};
}

// Takes no budget, so a transparent type given here is neither counted nor turned solid.
void MeshGenerator::FillMeshWithColor(MeshData& mesh, glm::vec4 color, TextureType type) {
    const MeshMaterial material = GetMaterial(color, type);
    mesh.SetColor(material.color);
    mesh.transparent = material.transparent;
}

GameObject* MeshGenerator::SpawnObject(const MeshData& mesh, GameObject* parent) {
    GameObject* object = GameObject::Create(mesh.name.empty() ? "MESH" : mesh.name, parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(mesh));
    renderer->SetMaterial(MaterialFor(mesh));
    return object;
}

GameObject* MeshGenerator::SpawnObject(MeshData&& mesh, GameObject* parent) {
    GameObject* object = GameObject::Create(mesh.name.empty() ? "MESH" : mesh.name, parent);
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Fetched before the upload, which may empty the mesh it is given.
    std::shared_ptr<Material> material = MaterialFor(mesh);
    renderer->SetMesh(UploadMesh(std::move(mesh)));
    renderer->SetMaterial(std::move(material));
    return object;
}
