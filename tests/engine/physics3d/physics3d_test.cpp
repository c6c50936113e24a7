/*
 * Checks the triangle tree against a brute-force search, and the collider queries against
 * distances worked out by hand. Grid builds the height fields for both the tree test and the
 * raycast test. The two collider tests create an Engine first, then place objects that the static
 * Physics calls find. No frame runs between a change to a transform, an enabled flag or a mesh and
 * the next cast, so the queries must see the present state by themselves.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/triangle_bvh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace {

// A height field of n x n quads over [0, size] in x and z, height h(x, z).
template <typename Height>
void Grid(int n, float size, Height h, std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) {
    // Both loops include n, as n quads need n + 1 vertices a side. Vertex (i, j) lands at j * (n +
    // 1) + i, which holds only if both vectors come in empty.
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            float x = size * i / n, z = size * j / n;
            vertices.emplace_back(x, h(x, z), z);
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // For n = 10, i = 2, j = 1 the corners are a = 13, b = 14, c = 24, d = 25. Both
            // triangles are wound so that (second - first) x (third - first) points up, +y.
            uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            indices.insert(indices.end(), {a, c, b, b, c, d});
        }
}

TEST(TriangleBvh, AgreesWithTestingEveryTriangle) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    Grid(
        40, 100, [](float x, float z) { return 5 * std::sin(x * 0.1f) * std::cos(z * 0.07f); }, vertices, indices);
    TriangleBvh bvh(vertices, indices);
    ASSERT_EQ(bvh.TriangleCount(), 3200u);

    // The fixed seed repeats the same rays on every run. Origins reach 10 past the field's edges
    // so that some rays miss, and y = 20 lies above the highest possible point, 5.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-10, 110), tilt(-0.5f, 0.5f);
    int hits = 0;
    for (int k = 0; k < 300; ++k) {
        glm::vec3 origin(across(random), 20, across(random));
        glm::vec3 direction(tilt(random), -1, tilt(random));
        std::optional<TriangleHit> brute;
        // The reference puts every triangle in a tree of its own, where no branch can be skipped
        // by mistake, and keeps the nearest hit.
        for (size_t t = 0; t < indices.size() / 3; ++t) {
            TriangleBvh single({vertices[indices[3 * t]], vertices[indices[3 * t + 1]], vertices[indices[3 * t + 2]]},
                               {0, 1, 2});
            if (auto h = single.Raycast(origin, direction, 1000); h && (!brute || h->distance < brute->distance)) {
                brute = h;
                brute->triangleIndex = static_cast<uint32_t>(t);
            }
        }
        auto fast = bvh.Raycast(origin, direction, 1000);
        // This has to be an ASSERT: the lines below read both optionals once the fast one has a
        // value.
        ASSERT_EQ(fast.has_value(), brute.has_value()) << k;
        if (!fast) continue;
        ++hits;
        EXPECT_NEAR(fast->distance, brute->distance, 1e-3f);
        EXPECT_LT(glm::dot(fast->normal, direction), 0);
    }
    // Guards against a loop that compares nothing but misses. Straight rays would hit about (100 /
    // 120)² of 300 times, or 208.
    EXPECT_GT(hits, 200);
    // Indices 1 and 2 name no vertex here, and the result must be no hit.
    EXPECT_FALSE(TriangleBvh({{0, 0, 0}}, {0, 1, 2}).Raycast({0, 1, 0}, {0, -1, 0}, 10));
}

TEST(Physics3D, RaycastFindsMovedScaledCollidersAndRespectsMasks) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    Grid(
        10, 10, [](float, float) { return 0.0f; }, vertices, indices);

    GameObject* terrain = GameObject::Create("Terrain");
    terrain->SetLayer(8);
    // The 10 x 10 field, doubled in x and z, covers x 100 to 120 and z 0 to 20 at y = -2.
    terrain->transform.SetPosition({100, -2, 0});
    terrain->transform.SetLocalScale({2, 1, 2});
    auto* mesh = terrain->AddComponent<MeshCollider>();
    mesh->SetMesh(vertices, indices);

    GameObject* crate = GameObject::Create("Crate");
    crate->SetLayer(9);
    // A box 2 high centred at y = 3 has its top at 4, and the turn about y leaves that height and
    // the top's normal alone.
    crate->transform.SetPosition({110, 3, 10});
    crate->transform.SetEulerAngles({0, 45, 0});
    auto* box = crate->AddComponent<BoxCollider>();
    box->SetSize({2, 2, 2});

    // The direction has length 3 to show that distances are in world units: 50 - 4 = 46, not 46 /
    // 3.
    Ray down{{110, 50, 10}, {0, -3, 0}};
    auto hit = Physics::Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    EXPECT_NEAR(hit->distance, 46, 1e-3);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);

    // The mask leaves out the crate on layer 9, so the ray goes on to the ground: 50 - (-2) = 52.
    auto ground = Physics::Raycast(down, Physics::Infinity, LayerMask::Of(8));
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->collider, mesh);
    EXPECT_NEAR(ground->point.y, -2, 1e-4);
    EXPECT_NEAR(ground->distance, 52, 1e-3);
    EXPECT_LT(ground->triangleIndex, 200u);

    EXPECT_FALSE(Physics::Raycast(down, 40));
    EXPECT_FALSE(Physics::Raycast({{90, 50, 10}, {0, -1, 0}}));  // beside the scaled terrain
    EXPECT_TRUE(Physics::Raycast({{115, 50, 15}, {0, -1, 0}}));  // only inside it once scaled
    EXPECT_EQ(Physics::RaycastAll(down).size(), 2u);

    // From below, the terrain's underside is hit too, its normal facing down.
    auto under = Physics::Raycast({{105, -10, 5}, {0, 1, 0}}, Physics::Infinity, LayerMask::Of(8));
    ASSERT_TRUE(under);
    EXPECT_NEAR(under->normal.y, -1, 1e-4);

    box->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(down)->collider, mesh);
    // The box is enabled again below, yet stays out of the cast because its object is inactive.
    crate->SetActive(false);
    box->SetEnabled(true);
    EXPECT_EQ(Physics::Raycast(down)->collider, mesh);

    // A new mesh replaces the old one.
    mesh->SetMesh({{0, 10, 0}, {10, 10, 0}, {0, 10, 10}}, {0, 2, 1});
    // The ray meets the mesh at local (0.5, 0.5), inside the new triangle, whose height is 10 - 2
    // = 8.
    ground = Physics::Raycast({{101, 50, 1}, {0, -1, 0}});
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 8, 1e-4);

    // Shapes set one after another with no cast between: the next cast sees the last.
    mesh->SetMesh(vertices, indices);
    mesh->SetMesh({{0, 20, 0}, {10, 20, 0}, {0, 20, 10}}, {0, 2, 1});
    ground = Physics::Raycast({{101, 50, 1}, {0, -1, 0}});
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 18, 1e-4);
}

TEST(Physics3D, SphereCastFindsEveryColliderWithinTheSweptRadius) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // A sheet of 1 m cubes, 2 m apart, like the terrain shaper's.
    std::vector<BoxCollider*> cubes;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j) {
            GameObject* cube = GameObject::Create("Cube");
            cube->SetLayer(12);
            // The height term tilts the sheet, from -1.8 to 1.8, so the cubes are met at different
            // distances.
            cube->transform.SetPosition({2.0f * i, 0.3f * (i - j), 2.0f * j});
            cubes.push_back(cube->AddComponent<BoxCollider>());
        }
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<BoxCollider>();  // layer 0, at the origin like cube (0, 0)

    glm::vec3 centre(5.2f, 0, 6.1f);
    const float radius = 2.5f;
    // The sweep runs from y = -250 to 250, far past the sheet on both sides, so reach depends on
    // the horizontal distance alone.
    auto hits = Physics::SphereCastAll({centre - glm::vec3(0, 250, 0), {0, 1, 0}}, radius, 500, LayerMask::Of(12));
    std::set<Collider*> found;
    for (auto& hit : hits) found.insert(hit.collider);
    // Equal sizes mean that no collider was reported twice.
    EXPECT_EQ(found.size(), hits.size());
    size_t expected = 0;
    for (BoxCollider* cube : cubes) {
        glm::vec3 p = cube->GetTransform().Position();
        // Horizontal distance from the sweep's line to the cube's square.
        float dx = std::max(std::abs(p.x - centre.x) - 0.5f, 0.0f),
              dz = std::max(std::abs(p.z - centre.z) - 0.5f, 0.0f);
        // The cube at x = 8, z = 6 has dx = 2.8 - 0.5 = 2.3 and dz = 0, so it is in reach; the one
        // at x = 2 has dx = 2.7 and is not.
        bool inReach = std::hypot(dx, dz) <= radius;
        expected += inReach;
        EXPECT_EQ(found.count(cube), inReach ? 1u : 0u) << p.x << " " << p.z;
    }
    EXPECT_GT(expected, 4u);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_LE(hits[i - 1].distance, hits[i].distance);

    // A sphere that starts on a cube's face touches it at once.
    auto touching = Physics::SphereCastAll({{0.45f, 0, 0}, {1, 0, 0}}, 0.1f, 0.5f, LayerMask::Of(12));
    // The sweep gets no further than x = 0.45 + 0.5 + 0.1 = 1.05, short of the next cube's face at
    // 1.5.
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0].distance, 0);
    EXPECT_NEAR(touching[0].point.x, 0.5f, 1e-5);
    EXPECT_EQ(Physics::SphereCastAll({{0.45f, 0, 0}, {1, 0, 0}}, 0.1f, 0.5f, LayerMask::Everything).size(), 2u);
}

}  // namespace
