// The 3D physics' assertions: each aborts with the condition that a caller broke. They are active
// in the Checked build that the tests run in.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/physics.h"

#include "tests/support/assert_death_test.h"

namespace {

class Physics3DAssertDeathTest : public AssertDeathCaseTest {};

TEST_P(Physics3DAssertDeathTest, Aborts) { EXPECT_DEATH(GetParam().call(), GetParam().message); }

const Ray Down{{0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};

const DeathCase Cases[] = {
    {"ASphereIsSweptAFiniteWay",
     [] {
         Engine engine;
         Physics::SphereCastAll(Down, 1.0f, Physics::Infinity);
     },
     "assertion failed: std::isfinite\\(maxDistance\\)"},
    {"ASweptSphereHasNoNegativeRadius",
     [] {
         Engine engine;
         Physics::SphereCastAll(Down, -1.0f, 20.0f);
     },
     "assertion failed: radius >= 0.0f"},
    {"AMeshColliderTakesWholeTriangles",
     [] {
         Engine engine;
         GameObject::Create("Mesh")->AddComponent<MeshCollider>()->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                                                                           {0, 1, 2, 0});
     },
     "assertion failed: indices.size\\(\\) % 3 == 0"},
};

INSTANTIATE_TEST_SUITE_P(Physics3D, Physics3DAssertDeathTest, testing::ValuesIn(Cases), DeathCaseName);

}  // namespace
