#include "hill/mesh/mesh_generator.h"
#include "hill/build/collider_to_mesh.h"
#include "hill/mesh/poly2_mesh.h"
#include "tests/hill/mesh_volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using V3 = std::vector<glm::vec3>;
using Type = MeshGenerator::TextureType;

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
    EXPECT_EQ(mesh.triangles.size(), 9u);
    for (const glm::vec3& v : mesh.vertices) EXPECT_NEAR(v.x, 2, 1e-5f);
}

TEST(Poly2Mesh, OnlyTheFirstFourPointsKeepTheirOwnDepth) {
    Poly2Mesh::Polygon polygon;
    polygon.outside = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {2, 6, 0}, {0, 4, 3}};
    const MeshData mesh = Poly2Mesh::CreateMeshNew(polygon);
    ExpectFinite(mesh);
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
    TransparencyBudget budget{2, 0};
    const std::vector<glm::vec2> square = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_TRUE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::TRANSPARENT, &budget).transparent);
    EXPECT_FALSE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::SOLID, &budget).transparent);
    EXPECT_TRUE(MeshGenerator::CreateSimpleObject(square, 1, glm::vec4(1), Type::TRANSPARENT_3, &budget).transparent);
    const MeshData third = MeshGenerator::CreateSimpleObject(square, 1, {1, 1, 1, 0.5f}, Type::TRANSPARENT, &budget);
    EXPECT_FALSE(third.transparent);
    EXPECT_FLOAT_EQ(third.colors[0].a, 0.5f);
}

TEST(MeshGenerator, SimpleObjectIsAClosedBoxFacingOutwards) {
    const std::vector<glm::vec2> square = {{0, 0}, {0, 0.2f}, {0.2f, 0.2f}, {0.2f, 0}};
    const MeshData box = MeshGenerator::CreateSimpleObject(square, 2, {0.3f, 0.3f, 0.3f, 1}, Type::SOLID);
    ExpectFinite(box);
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
    const MeshData down = MeshGenerator::CreateObject(outline1, outline2, glm::vec4(1), Type::SOLID, false, false, true,
                                                      std::vector{MeshGenerator::MeshSides::DOWN});
    EXPECT_EQ(down.triangles.size(), 6 * 6u);
    EXPECT_GT(std::abs(SignedVolume(all)), 0);
}

TEST(MeshGenerator, PolygonAdvAndHalves) {
    const V3 a = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const V3 b = {{0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 0, false), (V3{a[0], b[0], b[1], a[1]}));
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 2, true), (V3{a[2], b[2], b[0], a[0]}));
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(a, b, 2, false), MeshGenerator::GetPolygonAdv(a, b, 1, false));
    EXPECT_EQ(MeshGenerator::GetPolygonAdv(V3{{1, 1, 1}}, b, 0, false), V3(4, glm::vec3(0)));
    const V3 five = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(MeshGenerator::GetHalf(five, true), (V3{five[0], five[1]}));
    EXPECT_EQ(MeshGenerator::GetHalf(five, false), (V3{five[2], five[3]}));
}

TEST(MeshGenerator, DegenerateQuadsGiveZeroNormalsNotNaN) {
    const MeshData mesh = MeshGenerator::SpawnPolygon(V3(4, glm::vec3(0)));
    ExpectFinite(mesh);
}

TEST(ColliderToMesh, FlatMeshCoversTheOutline) {
    const std::vector<glm::vec2> outline = {{0, 0}, {4, -2}, {4, -6}, {0, -6}};
    const MeshData mesh = ColliderToMesh::FlatMesh(outline);
    ExpectFinite(mesh);
    EXPECT_EQ(mesh.triangles.size(), 6u);
    EXPECT_EQ(mesh.uvs, outline);
    for (const glm::vec3& v : mesh.vertices) EXPECT_EQ(v.z, 0);
    for (const glm::vec3& n : mesh.normals) EXPECT_FLOAT_EQ(n.z, -1);
}

}  // namespace
