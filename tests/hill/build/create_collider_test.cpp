/*
 * Builds whole hills through the fixture and checks what ends up in the scene. The first test runs
 * through the built-in venues and checks names, layers, tags and collider points; another lets a
 * ball slide down a finished hill, so that the in-run, the edge and the landing line are tried
 * together by the physics. The rest cover oversized input, switching colliders, rebuilding, and
 * how the render mode and hill model decide which 3D parts exist. Destroyed objects are looked for
 * again only after a frame has run.
 */
#include "hill/build/create_collider.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"
#include "hill/build/create_collider_addition.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/store/game_meta_data.h"
#include "tests/hill/build/create_collider_fixture.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/log_capture.h"
#include "tests/support/venue_test_game.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The tags of the colliders a body touched, in order.
class TouchRecorder : public Component {
public:
    // Runs when a contact begins, not while it lasts, so a long slide along one collider adds a
    // single tag, while a bounce can add the same tag again.
    void OnCollisionEnter2D(const Collision2D& collision) override {
        tags.push_back(collision.collider->GetGameObject().Tag());
    }
    std::vector<std::string> tags;
};

// ASSERT inside a helper returns from the helper alone: the first bad point ends this check, and
// the calling test goes on to its next one. The label and index in the message tell which collider
// and point failed.
void ExpectFinite(const std::vector<glm::vec2>& points, const std::string& what) {
    for (size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y)) << what << " " << i;
    }
}

// Equal x values pass, so a vertical step is allowed and a step back is not. The count lets a
// caller leave out closing points at the end of a collider that run back under the line. Fewer
// than two points would make the check empty, so that fails.
void ExpectAscending(const std::vector<glm::vec2>& points, size_t count, const std::string& what) {
    ASSERT_GE(count, 2u) << what;
    for (size_t i = 1; i < count; ++i) ASSERT_GE(points[i].x, points[i - 1].x) << what << " " << i;
}

TEST_F(CreateColliderTest, EveryBuiltInPlayedHillBuildsItsNamedPartsWithFiniteOrderedColliders) {
    ASSERT_FALSE(GameMetaData::hill_cids().empty());
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        const std::optional<HillComplexData> venue = ReadBuiltInVenue(entry.CID);
        ASSERT_TRUE(venue.has_value()) << entry.CID;
        // A venue can hold several hills; the one built here is the hill the venue names as its
        // played one.
        const HillData& data = venue->hills.at(venue->HID_to_play);
        SCOPED_TRACE("venue " + std::to_string(entry.CID) + " hill " + std::to_string(data.HID));
        const BuiltHill b = BuiltHill::Make(data, venue->special, true);

        EXPECT_NE(b.hill->FindChild("Holder/Construction"), nullptr);
        for (const char* path : {"Najazd", "Zjazd", "Dodatek", "Zjazd/Stok", "Najazd/Tor",
                                 "Najazd/InitialPosition/GateImage", "Zjazd/SlopeBorder", "Dodatek/Snieg"}) {
            EXPECT_NE(b.Find(path), nullptr) << path;
        }
        GameObject* root = b.cc->model_3d_tr.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "HILL_" + std::to_string(data.HID));
        for (const char* path : {"HILL_3D/INRUN_3D/NAJAZD_3D", "HILL_3D/INRUN_3D/FANCYPARENT/FANCY",
                                 "HILL_3D/SLOPE_3D/SLOPENEW", "HILL_3D/ADDITION_3D"}) {
            EXPECT_NE(root->FindChild(path), nullptr) << path;
        }
        EXPECT_NE(GameObject::Find("TRAILSSLOPE"), nullptr);

        const int track = LayerMask::NameToLayer("Track&Flight");
        const int ground = LayerMask::NameToLayer("Ground");
        // Both layer numbers are checked before use, so that the comparisons below cannot pass on
        // a negative number shared by both sides.
        ASSERT_GE(track, 0);
        ASSERT_GE(ground, 0);
        const EdgeCollider2D* tor = b.Edge("Najazd/Tor");
        const EdgeCollider2D* stok = b.Edge("Zjazd/Stok");
        const EdgeCollider2D* border = b.Edge("Zjazd/SlopeBorder");
        ASSERT_TRUE(tor && stok && border);
        EXPECT_EQ(tor->GetGameObject().Layer(), track);
        EXPECT_EQ(tor->GetGameObject().Tag(), "Track&Flight");
        EXPECT_EQ(stok->GetGameObject().Layer(), ground);
        EXPECT_EQ(stok->GetGameObject().Tag(), "Ground");
        EXPECT_EQ(border->GetGameObject().Layer(), ground);

        ExpectFinite(tor->Points(), "in-run line");
        ExpectAscending(tor->Points(), tor->Points().size(), "in-run line");
        // The landing line runs down the profile and its run-out; the last four points close the
        // collision box under it.
        ExpectFinite(stok->Points(), "landing line");
        ExpectAscending(stok->Points(), stok->Points().size() - 4, "landing line");
        ExpectFinite(border->Points(), "end walls");
        const auto* inRunBody = b.Find("Najazd")->GetComponent<PolygonCollider2D>();
        ExpectFinite(inRunBody->Points(), "in-run body");
        EXPECT_FALSE(inRunBody->Enabled());
        EXPECT_TRUE(inRunBody->IsTrigger());

        // The in-run curve ends at the profile origin and the straight table runs on from there to
        // the take-off edge, where "Prog" stands.
        ASSERT_TRUE(data.construction.bezier_in_run_v.has_value());
        EXPECT_NEAR(glm::length((*data.construction.bezier_in_run_v)[2].Convert()), 0, 1e-4f);
        CreateColliderInrun* inRun = b.cc->InRun();
        const glm::vec3 origin = data.construction.GetBezierOffset(true, false);
        // Measured in the side view, without z. The table may be longer than the data says, by
        // less than 1 m: for a table length of 6.5 the edge may lie from 6.5 up to, but not
        // including, 7.5 m from the origin.
        const float table = glm::distance(glm::vec2(inRun->IRD.takeoffPoint), glm::vec2(origin));
        EXPECT_GE(table, data.inrun.tableLength);
        EXPECT_LT(table, data.inrun.tableLength + 1);
        EXPECT_GT(inRun->IRD.takeoffPoint.x, origin.x);
        const glm::vec3 prog = b.Find("Najazd/Prog")->transform.Position();
        EXPECT_NEAR(glm::distance(prog, inRun->IRD.takeoffPoint), 0, 1e-4f);
        // InRun belongs to the class and not to one hill, so after each build it has to hold the
        // values of the hill built last.
        EXPECT_EQ(CreateColliderInrun::InRun, inRun->Geometry().InRun);
        EXPECT_FALSE(b.cc->Slope()->SD().lineFromTakeoff.empty());

        // The hill and its model root are destroyed separately, and a frame is run so that both
        // are gone before the next venue is built. Lookups by name, such as the one for
        // "TRAILSSLOPE", search the whole scene and could otherwise find an earlier hill's object.
        Destroy(b.hill);
        Destroy(root);
        engine->RunFrame();
    }
}

TEST_F(CreateColliderTest, ABallLetGoAtTheGateSlidesOffTheEdgeAndLandsOnTheGround) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    Physics2D::SetGravity({0, -9.81f});
    CreateColliderInrun* inRun = b.cc->InRun();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform.SetPosition(inRun->GetInitialPosition());
    auto* body = ball->AddComponent<Rigidbody2D>();
    body->SetMass(72);
    // The track and the landing line are edges without thickness. Continuous detection keeps the
    // fast ball from jumping across them between two physics steps.
    body->SetCollisionDetection(CollisionDetectionMode2D::CONTINUOUS);
    ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* touches = ball->AddComponent<TouchRecorder>();

    const glm::vec3 edge = inRun->IRD.takeoffPoint;
    const std::vector<glm::vec3>& landing = b.cc->Slope()->SD().lineFromTakeoff;
    float speedAtEdge = 0;
    // Stops 20 m before the landing line ends, so that the ray below still has ground to hit. The
    // frame limit ends the loop if the ball gets stuck; the distance check at the end then tells
    // whether it came far enough.
    for (int frame = 0; frame < 1500 && body->Position().x < landing.back().x - 20; ++frame) {
        engine->RunFrame();
        // Zero means not yet measured, so the speed is stored once, on the first frame beyond the
        // edge.
        if (speedAtEdge == 0 && body->Position().x > edge.x) speedAtEdge = glm::length(body->Velocity());
        // Never through the landing line.
        const glm::vec2 p = body->Position();
        if (p.x > edge.x + 1) {
            // The ray starts 500 m above the ball and reaches 500 m below it, and it sees the
            // Ground layer alone, so the track cannot be taken for the landing line. The
            // comparison uses the ball's centre, which rests about 0.25 m above the line; a centre
            // more than 0.05 m below it means the ball went through.
            const auto below = Physics2D::Raycast({p.x, p.y + 500}, {0, -1}, 1000, LayerMask::GetMask({"Ground"}));
            ASSERT_TRUE(below.has_value()) << frame;
            ASSERT_GE(p.y, below->point.y - 0.05f) << frame;
        }
    }
    EXPECT_GT(speedAtEdge, 15);
    ASSERT_GE(touches->tags.size(), 2u);
    // The order of contacts tells the story: the track first, the ground last. Tags in between are
    // left open, since the ball may bounce.
    EXPECT_EQ(touches->tags.front(), "Track&Flight");
    EXPECT_EQ(touches->tags.back(), "Ground");
    EXPECT_GT(body->Position().x, edge.x + 50);
}

// A start 1E+09 m up the in-run puts its corners where a float's step is 64 m: the in-run body's
// pieces that Box2D could not make are left out and named, and the rest of the hill is built.
TEST_F(CreateColliderTest, PiecesBeyondSinglePrecisionAreLeftOutAndNamed) {
    HillComplexData venue = *ReadBuiltInVenue(0);
    // A reference into the venue copy, so the changed start length reaches the build and the
    // built-in data stays as it is.
    HillData& data = venue.hills.at(venue.HID_to_play);
    data.inrun.startLength = 1e9f;
    // Has to exist before the build, because the line it looks for is written while the hill is
    // being made.
    LogCapture log;
    const BuiltHill b = BuiltHill::Make(data, venue.special, true);
    const auto* body = b.Find("Najazd")->GetComponent<PolygonCollider2D>();
    EXPECT_GT(body->LeftOutShapes(), 0);
    EXPECT_TRUE(log.HasLine("HILL " + std::to_string(data.HID) + ": Najazd LEFT OUT COLLIDER PIECES THE PHYSICS " +
                            "CANNOT TAKE: " + std::to_string(body->LeftOutShapes())));
    // The distant start must cost the in-run body alone its pieces; the slope's body and landing
    // line keep all of theirs.
    EXPECT_EQ(b.Find("Zjazd")->GetComponent<PolygonCollider2D>()->LeftOutShapes(), 0);
    EXPECT_EQ(b.Edge("Zjazd/Stok")->LeftOutShapes(), 0);
    EXPECT_NE(b.cc->model_3d_tr.Get(), nullptr);
}

TEST_F(CreateColliderTest, SwitchAllCollidersReachesEveryPartButLeavesTheTriggers) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    b.cc->SwitchAllColliders(false);
    for (auto* edge : b.hill->GetComponentsInChildren<EdgeCollider2D>()) EXPECT_FALSE(edge->Enabled());
    for (auto* polygon : b.hill->GetComponentsInChildren<PolygonCollider2D>()) EXPECT_FALSE(polygon->Enabled());
    // Switching on is not a return to the state after a build: the in-run and slope bodies leave
    // the build disabled and are enabled here as well. They stay triggers, so they still do not
    // push anything.
    b.cc->SwitchAllColliders(true);
    for (auto* edge : b.hill->GetComponentsInChildren<EdgeCollider2D>()) EXPECT_TRUE(edge->Enabled());
    for (auto* polygon : b.hill->GetComponentsInChildren<PolygonCollider2D>()) EXPECT_TRUE(polygon->Enabled());
    EXPECT_TRUE(b.Find("Najazd")->GetComponent<PolygonCollider2D>()->IsTrigger());
}

TEST_F(CreateColliderTest, ARebuildReplacesTheModelRootAndTheTrailsGround) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    // This reference does not keep the old root alive. It turns false once the rebuild has
    // destroyed the object and a frame has passed.
    Ref<GameObject> first = b.cc->model_3d_tr;
    b.cc->Create(ProfiledHill(), {}, true, HillModel::FULL_3D);
    engine->RunFrame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(b.cc->model_3d_tr);
    EXPECT_EQ(b.cc->model_3d_tr->Name(), "HILL_" + std::to_string(ProfiledHill().HID));
    const std::vector<GameObject*> trails = GameObject::FindGameObjectsWithTag("GroundModelTag", true);
    ASSERT_EQ(trails.size(), 1u);
    EXPECT_EQ(trails[0]->Name(), "TRAILSSLOPE");
    EXPECT_EQ(trails[0]->Layer(), LayerMask::NameToLayer("GroundModel"));
    EXPECT_TRUE(trails[0]->GetComponent<PolygonCollider2D>()->IsTrigger());
    // Exact child counts show that the second build replaced the parts; leftovers from the first
    // would make the numbers larger.
    EXPECT_EQ(b.Find("Zjazd")->transform.Children().size(), 4u);
    EXPECT_EQ(b.Find("Najazd/InitialPosition")->transform.ChildCount(), 2u);
    // Turns the x axis by the object's rotation and reads the angle back in degrees, 57.29578
    // being 180 divided by pi. A take-off angle of -10 gives about (0.985, -0.174), and atan2
    // returns -10 again.
    const glm::vec3 along = b.Find("Najazd/Take-Off")->transform.Rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(std::atan2(along.y, along.x) * 57.29578f, b.cc->InRun()->IRD.takeoffAngle, 1e-3f);
}

TEST_F(CreateColliderTest, FindsTheMeshServiceOnTheExtensionObject) {
    GameObject* extension = GameObject::Create(Extensions::ObjectName);
    // The service must be in the scene before the build, which looks it up and keeps it in the
    // shared MG.
    auto* service = extension->AddComponent<MeshGenerator>();
    BuiltHill::Make(ProfiledHill(), {}, true);
    EXPECT_EQ(CreateCollider::MG.Get(), service);
    EXPECT_EQ(CreateCollider::render_mode, Settings::RenderMode::RENDER_3D_FULL);
}

TEST_F(CreateColliderTest, OnlyThePlayedHillInThreeDimensionsMakesTheTrailsGround) {
    // The third argument says whether the hill is the played one. Here it is false with 3D on, and
    // below it is true with 3D off. Neither build may leave a trails ground, so the second lookup
    // is not disturbed by the first build.
    BuiltHill::Make(ProfiledHill(), {}, false);
    EXPECT_EQ(GameObject::Find("TRAILSSLOPE", true), nullptr);
    SetRenderMode(Settings::RenderMode::RENDER_2D);
    BuiltHill::Make(ProfiledHill(), {}, true);
    EXPECT_EQ(GameObject::Find("TRAILSSLOPE", true), nullptr);
}

TEST_F(CreateColliderTest, TwoDimensionalRenderModeDrawsOutlinesAndNoModel) {
    SetRenderMode(Settings::RenderMode::RENDER_2D);
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true);
    GameObject* parts = b.cc->model_3d_tr->FindChild("HILL_3D/INRUN_3D");
    ASSERT_NE(parts, nullptr);
    // The parents of the 3D parts are still made, so lookups by path work in 2D too, but they stay
    // empty. The outline is drawn by line renderers on the 2D objects instead.
    EXPECT_EQ(parts->transform.ChildCount(), 0u);
    EXPECT_EQ(b.cc->model_3d_tr->FindChild("HILL_3D/SLOPE_3D")->transform.ChildCount(), 0u);
    EXPECT_NE(b.Find("Najazd")->GetComponent<LineRenderer>(), nullptr);
    EXPECT_NE(b.Find("Zjazd")->GetComponent<LineRenderer>(), nullptr);
    EXPECT_TRUE(b.Find("Najazd")->GetComponent<MeshRenderer>()->Enabled());
    EXPECT_EQ(b.Find("Najazd/InitialPosition")->transform.ChildCount(), 1u);
}

TEST_F(CreateColliderTest, TheCreatorsFlatModelHasNoBodiesButColumnsInThreeDimensions) {
    const BuiltHill b = BuiltHill::Make(ProfiledHill(), {}, true, HillModel::CREATOR_2D);
    GameObject* inRunParts = b.cc->model_3d_tr->FindChild("HILL_3D/INRUN_3D");
    // The render mode is still 3D here; it is the hill model that removes the bodies. The in-run
    // keeps one child, the parent of its columns, and the slope keeps none.
    ASSERT_EQ(inRunParts->transform.ChildCount(), 1u);
    EXPECT_EQ(inRunParts->transform.GetChild(0)->Owner().Name(), "COLUMNSPARENT");
    EXPECT_EQ(b.cc->model_3d_tr->FindChild("HILL_3D/SLOPE_3D")->transform.ChildCount(), 0u);
    EXPECT_EQ(b.Find("Najazd/InitialPosition/BELKA"), nullptr);
}

}  // namespace
