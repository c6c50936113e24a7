/*
 * Checks how outlines become triangle meshes, from single polygons through extruded solids to flat
 * collider meshes. Poly2Mesh turns one polygon into triangles, MeshGenerator joins such pieces
 * into boxes and bodies with a material, and ColliderToMesh fills a 2D outline. The largest test
 * rebuilds solids quad by quad with the public helpers and demands the same buffers, so vertex
 * order is part of what is held fixed. Transparent meshes also share a TransparencyBudget, which
 * makes the order of the creating calls matter.
 */
#include "hill/mesh/mesh_generator.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/geometry/operations.h"
#include "hill/mesh/poly2_mesh.h"
#include "tests/hill/mesh_volume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using V3 = std::vector<glm::vec3>;
using Type = MeshGenerator::TextureType;

// A negative index turns into a huge size_t in the cast, so it fails the same bound check as one
// past the end.
void ExpectFinite(const MeshData& mesh) {
    for (const glm::vec3& v : mesh.vertices) {
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    }
    for (const glm::vec3& n : mesh.normals) ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z));
    for (int i : mesh.triangles) ASSERT_LT(static_cast<size_t>(i), mesh.vertices.size());
    ASSERT_EQ(mesh.triangles.size() % 3, 0u);
}

TEST(Poly2Mesh, QuadIsTwoTrianglesWithoutTriangulation) {
    Poly2Mesh::Polygon quad;
    quad.outside = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const MeshData mesh = Poly2Mesh::CreateMeshNew(quad);
    EXPECT_EQ(mesh.vertices, quad.outside);
    // The quad is split along the diagonal from corner 1 to corner 3. The edges from corner 0 are
    // (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0, -1), hence the normal below.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 3, 1, 2, 3}));
    ASSERT_EQ(mesh.normals.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.normals[0].z, -1);
}

TEST(Poly2Mesh, OutlineInATiltedPlaneIsTriangulatedInThatPlane) {
    // A pentagon in the plane x = 2, facing -z after the hint.
    Poly2Mesh::Polygon polygon;
    polygon.outside = {{2, 0, 0}, {2, 0, 4}, {2, 3, 4}, {2, 4, 2}, {2, 3, 0}};
    const MeshData mesh = Poly2Mesh::CreateMeshNew(polygon);
    ExpectFinite(mesh);
    // A simple outline of n points fills with n - 2 triangles: five points give 3 triangles, or 9
    // indices. The vertices must come back at x = 2 after being triangulated in the plane.
    EXPECT_EQ(mesh.triangles.size(), 9u);
    for (const glm::vec3& v : mesh.vertices) EXPECT_NEAR(v.x, 2, 1e-5f);
}

TEST(Poly2Mesh, OnlyTheFirstFourPointsKeepTheirOwnDepth) {
    Poly2Mesh::Polygon polygon;
    // The first four points span the plane z = 0 and the fifth stands 3 off it. In the mesh the
    // fifth is pressed onto that plane.
    polygon.outside = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 6, 0}, {0, 4, 3}};
    const MeshData mesh = Poly2Mesh::CreateMeshNew(polygon);
    ExpectFinite(mesh);
    // The point is searched for by x and y, so the test does not depend on vertex order. The flag
    // makes the test fail if the point is absent, as the depth check would then not run.
    bool foundFifth = false;
    for (const glm::vec3& v : mesh.vertices) {
        if (std::abs(v.x) < 1e-4f && std::abs(v.y - 4) < 1e-4f) {
            foundFifth = true;
            EXPECT_NEAR(v.z, 0, 1e-4f);
        }
    }
    EXPECT_TRUE(foundFifth);
}

TEST(MeshGenerator, MaterialAlphaByTransparencyLevel) {
    struct Case {
        Type type;
        float alpha;
        bool transparent;
    };
    // SOLID keeps the alpha it is given, 0.4 here, while the transparent levels replace it with
    // their own. A value outside the enum is treated like TRANSPARENT. The colour channels pass
    // through unchanged.
    const Case cases[] = {{Type::SOLID, 0.4f, false},
                          {Type::TRANSPARENT, 200 / 255.0f, true},
                          {Type::TRANSPARENT_2, 150 / 255.0f, true},
                          {Type::TRANSPARENT_3, 100 / 255.0f, true},
                          {Type::TRANSPARENT_4, 50 / 255.0f, true},
                          {Type::TRANSPARENT_5, 20 / 255.0f, true},
                          {static_cast<Type>(9), 200 / 255.0f, true}};
    for (const Case& c : cases) {
        const MeshMaterial m = MeshGenerator::GetMaterial({0.1f, 0.2f, 0.3f, 0.4f}, c.type);
        EXPECT_FLOAT_EQ(m.color.a, c.alpha);
        EXPECT_FLOAT_EQ(m.color.g, 0.2f);
        EXPECT_EQ(m.transparent, c.transparent);
    }
}

TEST(MeshGenerator, ThirdTransparentMeshOfAHillWithLimitTwoIsSolid) {
    // The limit is 2 and none are used yet. The calls below share this counter, so their order
    // matters: the solid one in the middle must not take a place, or TRANSPARENT_3 would already
    // be refused.
    TransparencyBudget budget{2, 0};
    const std::vector<glm::vec2> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_TRUE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::TRANSPARENT, &budget).transparent);
    EXPECT_FALSE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::SOLID, &budget).transparent);
    EXPECT_TRUE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::TRANSPARENT_3, &budget).transparent);
    const MeshData third = MeshGenerator::CreateSimpleObject(square, 1, {1, 1, 1, 0.5f}, Type::TRANSPARENT, &budget);
    EXPECT_FALSE(third.transparent);
    // A mesh refused by the budget becomes a true solid: it keeps the caller's alpha 0.5 instead
    // of the 200 / 255 of TRANSPARENT.
    EXPECT_FLOAT_EQ(third.colors[0].a, 0.5f);
}

TEST(MeshGenerator, SimpleObjectIsAClosedBoxFacingOutwards) {
    const std::vector<glm::vec2> square = {{0, 0}, {0, 0.2f}, {0.2f, 0.2f}, {0.2f, 0}};
    const MeshData box = MeshGenerator::CreateSimpleObject(square, 2, {0.3f, 0.3f, 0.3f, 1}, Type::SOLID);
    ExpectFinite(box);
    // Six faces of two triangles give 36 indices. The volume is 0.2 * 0.2 * 2 = 0.08, compared
    // without its sign.
    EXPECT_EQ(box.triangles.size(), 6u * 2 * 3);
    EXPECT_EQ(box.colors.size(), box.vertices.size());
    EXPECT_FLOAT_EQ(std::abs(SignedVolume(box)), 0.08f);
    // Front faces -z, back faces +z.
    EXPECT_FLOAT_EQ(box.normals[0].z, -1);
    EXPECT_FLOAT_EQ(box.normals[4].z, 1);
}

TEST(MeshGenerator, ExtrudedSolidBetweenTwoOutlines) {
    // A profile of three points and its floor 1 m below, as one closed loop: line, then the floor reversed.
    const V3 top = {{0, 0, 1}, {1, -0.5f, 1}, {2, -0.6f, 1}};
    V3 outline1 = top;
    for (int i = 2; i >= 0; --i) outline1.push_back({top[i].x, top[i].y - 1, 1});
    V3 outline2 = outline1;
    for (glm::vec3& p : outline2) p.z = -1;
    const MeshData all = MeshGenerator::CreateObject(outline1, outline2, glm::vec4(1), Type::SOLID, false, false, true);
    ExpectFinite(all);
    // Left and right faces: 3 quads each (the last repeats the one before); band: 6 quads.
    EXPECT_EQ(all.triangles.size(), (3 + 3 + 6) * 6u);
    // The band is a single piece that runs round the whole loop, so asking for DOWN alone still
    // gives its 6 quads, top included.
    const MeshData down = MeshGenerator::CreateObject(outline1, outline2, glm::vec4(1), Type::SOLID, false, false, true,
                                                      std::vector{MeshGenerator::MeshSides::DOWN});
    EXPECT_EQ(down.triangles.size(), 6 * 6u);
    EXPECT_GT(std::abs(SignedVolume(all)), 0);
}

// A solid is its quads made one at a time as four-point polygons, each with its own normals, then
// combined: the same numbers to the bit, in the same order.
TEST(MeshGenerator, SolidsAreTheirQuadsMadeOneByOne) {
    using Sides = MeshGenerator::MeshSides;
    // Compares raw bytes, so 0 and -0 count as different and rounding differences are not
    // forgiven. The empty check keeps memcpy from being handed a null pointer.
    auto bits = [](const auto& values) {
        std::vector<unsigned char> out(values.size() * sizeof(values[0]));
        if (!out.empty()) std::memcpy(out.data(), values.data(), out.size());
        return out;
    };
    // Makes one reference quad with its own four vertices. The flip comes after the normals are
    // made.
    auto quad = [](const V3& corners, bool reversed) {
        MeshData piece = MeshGenerator::SpawnPolygon(corners);
        if (reversed) piece.ReverseNormals();
        return piece;
    };
    // A tilted profile over its floor, with a repeated point whose quads have no area.
    const V3 top = {{0, 0, 1.5f}, {1, -0.5f, 1.25f}, {1, -0.5f, 1.25f}, {2.5f, -0.75f, 1}, {3, -1.1f, 0.5f}};
    V3 outline1 = top;
    // The unsigned index is tested before it is lowered, so the loop runs 4, 3, 2, 1, 0 and stops
    // without wrapping. The floor is appended backwards to close the loop.
    for (size_t i = top.size(); i-- > 0;) outline1.push_back({top[i].x, top[i].y - 1.3f, top[i].z});
    V3 outline2 = outline1;
    // The extra 0.25 keeps the two outlines from being mirror images: z = 1.5 becomes -1.75.
    // Swapped outlines would therefore show up in the vertices.
    for (glm::vec3& p : outline2) p.z = -p.z - 0.25f;
    struct Case {
        bool reverseEnds, reverseTopAndBottom, reverseSides;
        MeshGenerator::Sides sides;
    };
    const Case cases[] = {{false, false, true, std::nullopt},
                          {true, true, false, std::nullopt},
                          {false, true, false, std::vector{Sides::LEFT, Sides::DOWN}},
                          {true, false, true, std::vector{Sides::RIGHT}},
                          {false, false, false, std::vector<Sides>{}}};
    // No list at all means all sides, while an empty list means none. The last case relies on this
    // and expects a mesh without pieces.
    auto has = [](const MeshGenerator::Sides& sides, Sides side) {
        return !sides || std::find(sides->begin(), sides->end(), side) != sides->end();
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(outline1.size());
        std::vector<MeshData> band;
        // UP and DOWN share one band, so it is built once even if both are asked for.
        if (has(c.sides, Sides::UP) || has(c.sides, Sides::DOWN)) {
            for (int i = 0; i < count; ++i) {
                // With 10 points, quad 4 joins the end of the top to the floor and quad 9 closes
                // the loop back to the start. These two are the end faces and follow their own
                // flag.
                const bool isEnd = i == count - 1 || i == count / 2 - 1;
                band.push_back(quad(MeshGenerator::GetPolygonAdv(outline2, outline1, i, true),
                                    isEnd ? c.reverseEnds : c.reverseTopAndBottom));
            }
        }
        std::vector<MeshData> solid;
        if (has(c.sides, Sides::LEFT)) {
            // The first half is the top and the second the floor, which runs backwards. Reversing
            // the top makes both go from the far end to the start, so index i pairs a top point
            // with the floor point under it.
            const V3 first = Operations::ReverseVector(MeshGenerator::GetHalf(outline1, true));
            const V3 second = MeshGenerator::GetHalf(outline1, false);
            for (int i = 0; i < static_cast<int>(second.size()); ++i)
                solid.push_back(quad(MeshGenerator::GetPolygonAdv(first, second, i, false), c.reverseSides));
        }
        if (has(c.sides, Sides::RIGHT)) {
            // The right face works on the reversed outline, so here the first half is the floor.
            // The swapped arguments and the negated flag differ from the left face, and the order
            // has to match the generator to the bit.
            const V3 r = Operations::ReverseVector(outline2);
            const V3 first = Operations::ReverseVector(MeshGenerator::GetHalf(r, true));
            const V3 second = MeshGenerator::GetHalf(r, false);
            for (int i = 0; i < static_cast<int>(second.size()); ++i)
                solid.push_back(quad(MeshGenerator::GetPolygonAdv(second, first, i, false), !c.reverseSides));
        }
        // CreatePolygon2D spans its sides between the two outlines instead of from top to floor.
        // Left and right differ in the argument order, which reverses the winding, and share the
        // same flag.
        std::vector<MeshData> strip;
        for (int i = 0; has(c.sides, Sides::LEFT) && i < count; ++i)
            strip.push_back(quad(MeshGenerator::GetPolygonAdv(outline2, outline1, i, false), c.reverseSides));
        for (int i = 0; has(c.sides, Sides::RIGHT) && i < count; ++i)
            strip.push_back(quad(MeshGenerator::GetPolygonAdv(outline1, outline2, i, false), c.reverseSides));
        // Side faces go in before the band. Putting the band first would give the same shape but
        // different buffers.
        solid.insert(solid.end(), band.begin(), band.end());
        strip.insert(strip.end(), band.begin(), band.end());
        const glm::vec4 color(0.2f, 0.4f, 0.6f, 1);
        const MeshData objects[][2] = {
            {MeshGenerator::CreateObject(outline1, outline2, color, Type::TRANSPARENT_2, c.reverseEnds,
                                         c.reverseTopAndBottom, c.reverseSides, c.sides),
             MeshGenerator::MeshContinue(solid, color, Type::TRANSPARENT_2)},
            {MeshGenerator::CreatePolygon2D(outline1, outline2, color, Type::SOLID, c.reverseEnds,
                                            c.reverseTopAndBottom, c.reverseSides, c.sides),
             MeshGenerator::MeshContinue(strip, color, Type::SOLID)}};
        for (const auto& [made, expected] : objects) {
            EXPECT_EQ(made.name, expected.name);
            EXPECT_EQ(bits(made.vertices), bits(expected.vertices));
            EXPECT_EQ(made.triangles, expected.triangles);
            EXPECT_EQ(bits(made.normals), bits(expected.normals));
            EXPECT_EQ(bits(made.colors), bits(expected.colors));
            EXPECT_EQ(made.uvs.size(), expected.uvs.size());
            EXPECT_EQ(made.transparent, expected.transparent);
        }
    }
}

TEST(MeshGenerator, PolygonAdvAndHalves) {
    const V3 a = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const V3 b = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 0, false), (V3{a[0], b[0], b[1], a[1]}));
    // With wrapping on, the last index joins back to point 0. With it off, the last index repeats
    // the quad before it, so the count of quads stays equal to the count of points.
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 2, true), (V3{a[2], b[2], b[0], a[0]}));
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 2, false), MeshGenerator::GetPolygonAdv(a, b, 1, false));
    // A list with fewer than two points cannot give an edge, and the answer is four zero points
    // rather than a read past its end.
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(V3{{1, 1, 1}}, b, 0, false), V3(4, glm::vec3(0)));
    const V3 five = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(MeshGenerator::GetHalf(five, true), (V3{five[0], five[1]}));
    // Five points halve to 2, so both halves have two points and the fifth is dropped.
    EXPECT_EQ(MeshGenerator::GetHalf(five, false), (V3{five[2], five[3]}));
}

TEST(MeshGenerator, DegenerateQuadsGiveZeroNormalsNotNaN) {
    // Four equal corners have no area, and normalising their zero cross product would divide by
    // zero.
    const MeshData mesh = MeshGenerator::SpawnPolygon(V3(4, glm::vec3(0)));
    ExpectFinite(mesh);
}

TEST(ColliderToMesh, FlatMeshCoversTheOutline) {
    const std::vector<glm::vec2> outline = {{0, 0}, {4, -2}, {4, -6}, {0, -6}};
    const MeshData mesh = ColliderToMesh::FlatMesh(outline);
    ExpectFinite(mesh);
    EXPECT_EQ(mesh.triangles.size(), 6u);
    // The texture coordinates are the outline points themselves, so the texture scale follows the
    // outline's units.
    EXPECT_EQ(mesh.uvs, outline);
    for (const glm::vec3& v : mesh.vertices) EXPECT_EQ(v.z, 0);
    for (const glm::vec3& n : mesh.normals) EXPECT_FLOAT_EQ(n.z, -1);
}

}  // namespace
