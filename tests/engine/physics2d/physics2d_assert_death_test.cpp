// The 2D physics' assertions: each aborts with the condition that a caller broke. They are active
// in the Checked build that the tests run in.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"

#include "tests/support/assert_death_test.h"

namespace {

// A collider whose shapes a programmer got wrong.
class HandMadeCollider : public Collider2D {
public:
    std::vector<ColliderShape2D> Shapes() const override { return {shape}; }
    ColliderShape2D shape;
};

// Builds its own engine, so that it lives and dies inside the call under test. Setting the public
// shape does not attach it; the assertion is reached through SetOffset.
void AttachHandMadeShape(ColliderShape2D::Kind kind, std::vector<glm::vec2> points) {
    Engine engine;
    GameObject* object = GameObject::Create("HandMade");
    auto* collider = object->AddComponent<HandMadeCollider>();
    collider->shape.kind = kind;
    collider->shape.points = std::move(points);
    collider->SetOffset({0.0f, 0.0f});  // attaches the shape again
}

class Physics2DAssertDeathTest : public AssertDeathCaseTest {};

// EXPECT_DEATH runs the call in a child process, so its engine never exists in this one. The
// message is a regular expression, hence the escaped brackets in the cases.
TEST_P(Physics2DAssertDeathTest, Aborts) { EXPECT_DEATH(GetParam().call(), GetParam().message); }

const DeathCase Cases[] = {
    {"ALayerOutsideTheMatrixIsNotIgnored",
     [] {
         Engine engine;
         // Only the first layer is out of range here and only the second in the next case, so each
         // half of the condition is tested alone.
         Physics2D::IgnoreLayerCollision(-1, 8);
     },
     "assertion failed: IsLayer\\(layerA\\) && IsLayer\\(layerB\\)"},
    {"ALayerOutsideTheMatrixIsNotLookedUp",
     [] {
         Engine engine;
         // LayerCount is one past the last layer, the smallest value that is too large.
         Physics2D::GetIgnoreLayerCollision(8, LayerMask::LayerCount);
     },
     "assertion failed: IsLayer\\(layerA\\) && IsLayer\\(layerB\\)"},
    {"APolygonPieceHasThreeCornersAtLeast",
     [] {
         AttachHandMadeShape(ColliderShape2D::Kind::POLYGON, {{0, 0}, {1, 0}});
     },
     "assertion failed: shape.points.size\\(\\) >= 3 && shape.points.size\\(\\) <= b2_maxPolygonVertices"},
    {"APolygonPieceHasEightCornersAtMost",
     [] {
         std::vector<glm::vec2> nine;
         // Nine distinct corners on the unit circle: the last angle is 8 * 0.7 = 5.6, short of a
         // full turn of about 6.28. Only the upper bound is broken.
         for (int i = 0; i < 9; ++i) nine.push_back({std::cos(i * 0.7f), std::sin(i * 0.7f)});
         AttachHandMadeShape(ColliderShape2D::Kind::POLYGON, nine);
     },
     "assertion failed: shape.points.size\\(\\) >= 3 && shape.points.size\\(\\) <= b2_maxPolygonVertices"},
    {"AChainHasTwoPointsAtLeast",
     [] {
         AttachHandMadeShape(ColliderShape2D::Kind::CHAIN, {{0, 0}});
     },
     "assertion failed: shape.points.size\\(\\) >= 2"},
    {"ABodyIsAddedToTheWorldOnce",
     [] {
         Engine engine;
         auto* body = GameObject::Create("Ball")->AddComponent<Rigidbody2D>();
         // AddComponent has already put the body into the world, so this is the second time.
         Physics2DWorld::Get().AddBody(*body);
     },
     "assertion failed: !rb.body"},
};

INSTANTIATE_TEST_SUITE_P(Physics2D, Physics2DAssertDeathTest, testing::ValuesIn(Cases), DeathCaseName);

}  // namespace
