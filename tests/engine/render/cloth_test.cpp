/*
 * Blows a small flag through simulated frames and checks which vertices move. Rig puts a Cloth on
 * an object whose MeshRenderer holds the flat flag, under either a renderer that counts as showing
 * frames or one that does not. The tests set accelerations, run frames and compare the cloth's
 * positions with the known flat shape, mostly at vertex 3, the free corner at (3, 0, 0).
 */
#include "engine/render/cloth.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/drawing_renderer.h"

#include <gtest/gtest.h>

namespace {

// A flag of 4 x 3 vertices, 1 m apart, in the x-y plane; the pole edge is x = 0.
std::shared_ptr<Mesh> Flag() {
    // Vertex (x, y) has index y * 4 + x, so the pole edge is 0, 4, 8 and the free edge 3, 7, 11.
    auto mesh = Mesh::Create();
    std::vector<glm::vec3> vertices;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) vertices.push_back({float(x), float(y), 0.0f});
    std::vector<int> triangles;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // The last quad, x = 2 and y = 1, has a = 6 and gives the triangles 6, 10, 11 and 6,
            // 11, 7.
            int a = y * 4 + x;
            triangles.insert(triangles.end(), {a, a + 4, a + 5, a, a + 5, a + 1});
        }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

// Members are built in the order they are declared: the engine must come first, as the object is
// created within it, and it is destroyed last.
struct Rig {
    Engine engine;
    std::shared_ptr<Mesh> shared = Flag();
    GameObject* object = GameObject::Create("flagcl");
    MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
    Cloth* cloth = nullptr;
    explicit Rig(bool framesDrawn = true) {
        if (framesDrawn) {
            engine.AddModule<DrawingRenderer>();
        } else {
            engine.AddModule<NullRenderer>();
        }
        // The mesh goes on before the Cloth is added, so that the cloth has a shape to start from.
        renderer->SetMesh(shared);
        cloth = object->AddComponent<Cloth>();
        // Without gravity nothing but the accelerations a test sets can move the flag.
        cloth->useGravity = false;
    }
};

TEST(Cloth, BlowsAlongItsAccelerationWhileThePoleEdgeHolds) {
    Rig rig;
    rig.cloth->externalAcceleration = {0.0f, 0.0f, 5.0f};
    rig.engine.RunFrames(120);
    const auto& p = rig.cloth->Positions();
    // The comparison is exact because pinned vertices must not drift at all; the pole edge is held
    // without a call to SetPinnedVertices.
    for (int y = 0; y < 3; ++y) EXPECT_EQ(p[y * 4], glm::vec3(0.0f, float(y), 0.0f));
    EXPECT_GT(p[3].z, 1.0f);
    // The cloth stretches little: neighbours stay about a metre apart.
    EXPECT_NEAR(glm::distance(p[2], p[3]), 1.0f, 0.1f);
    // The renderer draws the bent copy; the shared mesh stays flat.
    EXPECT_NE(rig.renderer->GetMesh(), rig.shared);
    EXPECT_EQ(rig.renderer->GetMesh()->Vertices()[3], p[3]);
    EXPECT_EQ(rig.shared->Vertices()[3], glm::vec3(3, 0, 0));
}

TEST(Cloth, DisabledOrStillClothKeepsItsShape) {
    Rig rig;
    rig.cloth->externalAcceleration = {0.0f, 0.0f, 5.0f};
    rig.cloth->SetEnabled(false);
    rig.engine.RunFrames(30);
    EXPECT_EQ(rig.renderer->GetMesh()->Vertices()[3], glm::vec3(3, 0, 0));
    rig.cloth->SetEnabled(true);
    // A frequency of 0 means no solver steps, so even the enabled cloth stays flat under the same
    // wind.
    rig.cloth->clothSolverFrequency = 0;
    rig.engine.RunFrames(30);
    EXPECT_EQ(rig.cloth->Positions()[3], glm::vec3(3, 0, 0));
}

// Headless, nothing sees the flag: it keeps the mesh's shape however the wind blows.
TEST(Cloth, ClothThatNoFrameShowsKeepsItsShape) {
    Rig rig(false);
    rig.cloth->externalAcceleration = {0.0f, 0.0f, 5.0f};
    rig.cloth->randomAcceleration = {0.0f, 0.0f, 40.0f};
    rig.engine.RunFrames(30);
    EXPECT_EQ(rig.cloth->Positions()[3], glm::vec3(3, 0, 0));
    EXPECT_EQ(rig.renderer->GetMesh()->Vertices()[3], glm::vec3(3, 0, 0));
}

TEST(Cloth, RandomAccelerationFluttersAndPinsCanBeChosen) {
    Rig rig;
    // The chosen pins replace the default ones: the far edge now holds and the pole edge is free.
    rig.cloth->SetPinnedVertices({3, 7, 11});
    rig.cloth->randomAcceleration = {0.0f, 0.0f, 40.0f};
    rig.engine.RunFrames(60);
    const auto& p = rig.cloth->Positions();
    EXPECT_EQ(p[3], glm::vec3(3, 0, 0));
    float moved = 0;
    // The flutter can go either way in z, so absolute values are summed to keep opposite moves
    // from cancelling out.
    for (int i : {0, 4, 8}) moved += std::abs(p[i].z);
    EXPECT_GT(moved, 0.01f);
}

}  // namespace
