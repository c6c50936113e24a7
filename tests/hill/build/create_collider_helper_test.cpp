/*
 * Checks the small components that carry a hill part's outline into its colliders, its drawn line
 * and its flat mesh. Each engine test creates its own Engine first and then builds objects by
 * hand, adding the colliders before the component that fills or reads them. The outline test calls
 * a static function and needs no engine.
 */
#include "hill/build/create_collider_helper.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/collider_to_mesh.h"
#include "tests/support/drawing_renderer.h"

#include <gtest/gtest.h>

namespace {

using V2 = std::vector<glm::vec2>;
using V3 = std::vector<glm::vec3>;

TEST(CreateColliderHelper, HandsLinesToThePolygonAndTheFirstEdgeCollider) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    GameObject* slope = GameObject::Create("Slope");
    auto* polygon = slope->AddComponent<PolygonCollider2D>();
    GameObject* stok = GameObject::Create("Stok", slope);
    // The edge collider sits on a child, so the helper on the slope has to look below its own
    // object to find it.
    auto* edge = stok->AddComponent<EdgeCollider2D>();
    auto* helper = slope->AddComponent<CreateColliderHelper>();

    helper->SetPolygonCollider(V3{{0, 0, 5}, {10, -5, 5}, {10, -20, 5}, {0, -20, 5}});
    // The 3D outline loses its z, here 5, on the way into the 2D collider.
    EXPECT_EQ(polygon->Points(), (V2{{0, 0}, {10, -5}, {10, -20}, {0, -20}}));
    helper->SetEdgeCollider(V2{{0, 0}, {10, -5}, {20, -8}});
    EXPECT_EQ(edge->Points(), (V2{{0, 0}, {10, -5}, {20, -8}}));

    helper->SetLine(PolygonType::IN_RUN, V3{{-50, 30, 0}, {0, 0, 0}});
    const auto* line = slope->GetComponent<LineRenderer>();
    ASSERT_NE(line, nullptr);
    // The in-run line gains a third point straight below its last one. No LineRenderer was added
    // here, so SetLine has to provide it.
    EXPECT_EQ(line->Positions(), (V3{{-50, 30, 0}, {0, 0, 0}, {0, -50, 0}}));
}

TEST(CreateColliderHelper, OutlinePositionsByPart) {
    const V3 profile = {{0, -3, 4}, {50, -30, 6}, {100, -40, 8}};
    const V3 slope = CreateColliderHelper::LinePositions(PolygonType::SLOPE, profile);
    // Three profile points give four: each is raised by 0.075 and flattened to z 0, and the extra
    // one goes back to x 0 at the last height, -40 + 0.075 = -39.925.
    ASSERT_EQ(slope.size(), 4u);
    EXPECT_FLOAT_EQ(slope[0].y, -3 + 0.075f);
    EXPECT_EQ(slope[0].z, 0);
    EXPECT_FLOAT_EQ(slope[3].x, 0);
    EXPECT_FLOAT_EQ(slope[3].y, -40 + 0.075f);
    EXPECT_TRUE(CreateColliderHelper::LinePositions(PolygonType::ADDITION, profile).empty());
}

TEST(BezierCollider2D, EdgeColliderIsAddedOnceAndGetsTheLine) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    GameObject* tor = GameObject::Create("Tor");
    auto* bezier = tor->AddComponent<BezierCollider2D>();
    EdgeCollider2D& first = bezier->GetEdgeColliderPass();
    // Comparing addresses shows that the second call returns the same collider and does not add
    // another.
    EXPECT_EQ(&bezier->GetEdgeColliderPass(), &first);
    bezier->SetEdgeColliderPoints(V2{{-80, 40}, {-40, 12}, {0, 0}});
    EXPECT_EQ(first.Points(), (V2{{-80, 40}, {-40, 12}, {0, 0}}));
}

// Needs a live Engine. The points are set before RenderAgain because the mesh is made from
// whatever the collider holds at that call.
MeshRenderer* FlatPart() {
    GameObject* part = GameObject::Create("Najazd");
    part->AddComponent<PolygonCollider2D>()->SetPoints(V2{{0, 0}, {4, -2}, {4, -6}, {0, -6}});
    auto* renderer = part->AddComponent<MeshRenderer>();
    part->AddComponent<ColliderToMesh>()->RenderAgain();
    return renderer;
}

TEST(ColliderToMesh, RenderAgainShowsThePolygonCollider) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // Has to come before FlatPart, whose RenderAgain triangulates only if frames are drawn at that
    // time.
    engine.AddModule<DrawingRenderer>();
    MeshRenderer* renderer = FlatPart();
    ASSERT_NE(renderer->GetMesh(), nullptr);
    // A four-cornered outline splits into two triangles, with one UV for each corner.
    EXPECT_EQ(renderer->GetMesh()->TriangleCount(), 2);
    EXPECT_EQ(renderer->GetMesh()->UVs().size(), 4u);
}

TEST(ColliderToMesh, NothingIsTriangulatedWhenNothingIsDrawn) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    EXPECT_EQ(FlatPart()->GetMesh(), nullptr);
    // A renderer module that draws nothing must count the same as having none.
    engine.AddModule<NullRenderer>();
    EXPECT_EQ(FlatPart()->GetMesh(), nullptr);
}

}  // namespace
