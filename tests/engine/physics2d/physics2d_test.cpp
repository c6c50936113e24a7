/*
 * Tests of a 2D physics layer built on Box2D, run on a headless engine with a fixed frame time, so
 * a frame count translates directly into simulated seconds. The scene tests create an Engine
 * first, build their world with Line and Ball, step it with RunFrame or RunFrames, and then read
 * the result from ray queries, body state or the counts a ContactRecorder gathered. Changes to a
 * standing collider's place or layer are followed by a step before they are queried. Results with
 * a formula behind them get a tolerance, while two ways of computing one answer are compared bit
 * for bit. The last two tests need no engine and cover layer names, masks and material files.
 */
#include "engine/physics2d/physics2d.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <ostream>
#include <random>
#include <string>
#include <tuple>

namespace {

// Metres per second squared. Tests that switch the world's gravity off multiply it by a mass to
// get a weight, and the free-fall check expects the engine's default gravity to agree with it
// within one percent.
constexpr float G = 9.81f;

// Pulls its body with a constant force each fixed step, as the jump's own gravity does.
class ConstantForce : public Component {
public:
    explicit ConstantForce(glm::vec2 force) : force(force) {}
    // The sibling body is looked up at each step and used directly, so the object must carry a
    // Rigidbody2D for as long as this component is enabled.
    void FixedUpdate() override { GetComponent<Rigidbody2D>()->AddForce(force); }
    // In newtons: a 72 kg body given (0, -G * 72) is pulled with about 706 N and so accelerates at
    // G.
    glm::vec2 force;
};

// Counts the contact callbacks its object receives and keeps the details of the latest entry.
// Tests put one on each side of a contact to check that both are told, each from its own point of
// view.
class ContactRecorder : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        // A later entry overwrites this one, so a test that reads the details first asserts how
        // many entries there were.
        entry = c;
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    void OnTriggerEnter2D(Collider2D& other) override {
        ++triggerEnters;
        // Points at the other collider without owning it, so it may be read only while that
        // collider exists.
        triggerOther = &other;
    }
    void OnTriggerStay2D(Collider2D&) override { ++triggerStays; }
    void OnTriggerExit2D(Collider2D&) override { ++triggerExits; }
    int enters = 0, stays = 0, exits = 0, triggerEnters = 0, triggerStays = 0, triggerExits = 0;
    Collision2D entry;
    Collider2D* triggerOther = nullptr;
};

// Shoelace area of a simple polygon.
float Area(const std::vector<glm::vec2>& p) {
    // Sums cross products of neighbouring corners, wrapping from the last to the first. For the
    // unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1, 1, 0, so twice is 2 and the area
    // 1. The absolute value makes the winding irrelevant, and an empty list gives 0.
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return 0.5f * std::abs(twice);
}

// A straight line from `from` in direction `dir`, cut into `segments` pieces.
EdgeCollider2D* Line(const char* name, glm::vec2 from, glm::vec2 dir, float length, int segments, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    // The layer is set before the collider is added, so the collider starts out on it.
    object->SetLayer(layer);
    std::vector<glm::vec2> points;
    // Makes segments + 1 points, so segments must be at least 1. From (-5, 0) along (1, 0) with
    // length 10 and 4 segments, x runs -5, -2.5, 0, 2.5, 5, which puts a joint right under the
    // rays cast at x = 0. The direction is not normalised: with (1, -0.1) the length is measured
    // along x.
    for (int i = 0; i <= segments; ++i) points.push_back(from + dir * (length * i / segments));
    auto* edge = object->AddComponent<EdgeCollider2D>();
    edge->SetPoints(points);
    return edge;
}

// Places the object first and then adds the body and its collider, so both are created where the
// ball is meant to start.
Rigidbody2D* Ball(const char* name, glm::vec2 at, float radius, float mass) {
    GameObject* object = GameObject::Create(name);
    object->transform.SetPosition({at.x, at.y, 0});
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(mass);
    // With rotation frozen the circle slides instead of rolling, which is what the friction
    // formula in the slide test assumes. Tests that want the ball to turn undo this themselves.
    body->SetFreezeRotation(true);
    object->AddComponent<CircleCollider2D>()->SetRadius(radius);
    return body;
}

// A slope's angle below the horizontal and the friction coefficient given to both the slope and
// the body.
struct SlideCase {
    float degrees;
    float mu;
};
// GoogleTest finds this by its name and the argument's namespace, and uses it to show the
// parameter as readable text instead of raw bytes.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.degrees << " degrees, friction " << c.mu; }

class SlideTest : public testing::TestWithParam<SlideCase> {};

// Compares the acceleration measured over three seconds with g * (sin a - mu * cos a). For 20
// degrees and friction 0.2 that is 9.81 * (0.342 - 0.188), about 1.51 m/s^2.
TEST_P(SlideTest, CircleSlidesDownAStraightChainWithCoulombFriction) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // The world's gravity is off because ConstantForce supplies the weight; with both acting, the
    // body would be pulled twice.
    Physics2D::SetGravity({0, 0});
    const SlideCase c = GetParam();
    float a = c.degrees * std::numbers::pi_v<float> / 180.0f;
    // A unit vector pointing down the slope. Together with the normal below, it splits positions
    // and velocities into a part along the line and a part away from it.
    glm::vec2 down(std::cos(a), -std::sin(a));
    glm::vec2 up(std::sin(a), std::cos(a));
    EdgeCollider2D* slope = Line("Slope", {0, 0}, down, 400, 200);
    // Both surfaces get the same coefficient because the two are combined as a geometric mean:
    // sqrt(mu * mu) is mu again. Zero bounciness keeps the body from hopping.
    slope->SetSharedMaterial(PhysicsMaterial2D{c.mu, 0});

    const float mass = 72, radius = 0.3f;
    // Starts two metres in from the chain's end, with the circle just touching the line.
    Rigidbody2D* body = Ball("Jumper", down * 2.0f + up * radius, radius, mass);
    body->SetSharedMaterial(PhysicsMaterial2D{c.mu, 0});
    body->GetGameObject().AddComponent<ConstantForce>(glm::vec2(0, -G * mass));

    engine.RunFrames(25);  // settle onto the line
    float v0 = glm::dot(body->Velocity(), down);
    // The interval is taken from game time rather than from the frame count, so the measurement
    // uses the time that the simulation really advanced.
    double t0 = Time::GameTime();
    engine.RunFrames(150);
    float v1 = glm::dot(body->Velocity(), down);
    double t1 = Time::GameTime();

    float measured = (v1 - v0) / static_cast<float>(t1 - t0);
    float expected = G * (std::sin(a) - c.mu * std::cos(a));
    // The tolerance is a share of the expected value, which therefore has to be positive: each
    // slope must be steep enough to slide.
    EXPECT_NEAR(measured, expected, 0.01f * expected);
    // It slid along the line rather than hopping over its joints.
    EXPECT_NEAR(glm::dot(body->Position() - glm::vec2(0), up), radius, 0.02f);
}

// All four slopes beat their friction, since the tangent of the angle exceeds mu. The nearest to
// sticking is 20 degrees, with a tangent of 0.364 against 0.2.
INSTANTIATE_TEST_SUITE_P(Slopes, SlideTest,
                         testing::Values(SlideCase{35, 0.0f}, SlideCase{35, 0.05f}, SlideCase{20, 0.2f},
                                         SlideCase{50, 0.5f}));

// Rays for the ground alone and rays that may meet bodies find the same things, whether the
// standing colliders were moved or bodies crowd the ray, and a body that takes a ray's layer is
// met from the next step on.
TEST(Physics2DRaycast, GroundRaysPastACrowdOfBodiesSeeWhereTheGroundIsNow) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    EdgeCollider2D* ground = Line("Ground", {-5, 0}, {1, 0}, 10, 4, 8);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 20; ++i) {
        GameObject* body = GameObject::Create("Body");
        body->SetLayer(9);
        // Twenty overlapping circles stacked 1 cm apart, from y = 2 to 2.19, all above the ground
        // and in the way of a ray falling at x = 0.
        body->transform.SetPosition({0, 2 + 0.01f * i, 0});
        // Without gravity the crowd does not fall onto the ground line between the queries.
        body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
        body->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        crowd.push_back(body);
    }
    engine.RunFrame();

    auto groundHit = Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(8));
    ASSERT_TRUE(groundHit);
    EXPECT_EQ(groundHit->collider, ground);
    EXPECT_NEAR(groundHit->point.y, 0, 1e-4);
    auto either = Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(8) | LayerMask::Of(9));
    ASSERT_TRUE(either);
    // Any of the bodies will do here, as they share a name. What counts is that a body wins over
    // the ground beneath it.
    EXPECT_EQ(either->collider->GetGameObject().Name(), "Body");
    // The ray passes through the joint at x = 0, where two edges of the line meet, yet the
    // collider is reported once.
    EXPECT_EQ(Physics2D::RaycastAll({0, 5}, {0, -1}, 100, LayerMask::Of(8)).size(), 1u);

    ground->GetTransform().SetPosition({0, -3, 0});
    engine.RunFrame();
    groundHit = Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(8));
    ASSERT_TRUE(groundHit);
    EXPECT_NEAR(groundHit->point.y, -3, 1e-4);
    // The line now covers x from 15 to 25, so a ray at x = 0 has no ground left to meet.
    ground->GetTransform().SetPosition({20, -3, 0});  // moved out from under the ray
    engine.RunFrame();
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(8)));

    // The ground is still out of reach of the ray at x = 0, so a hit with the ground mask can come
    // only from the body that has just changed layer.
    crowd[0]->SetLayer(8);
    engine.RunFrame();
    groundHit = Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(8));
    ASSERT_TRUE(groundHit);
    EXPECT_EQ(groundHit->collider->GetGameObject().Name(), "Body");
    ASSERT_EQ(Physics2D::RaycastAll({20, 5}, {0, -1}, 100, LayerMask::Of(8)).size(), 1u);
    // Destroys the collider component, not its object. The ray at x = 20 is far from the crowd, so
    // the count going from one to zero is the ground's own removal.
    Destroy(ground);
    engine.RunFrame();
    EXPECT_EQ(Physics2D::RaycastAll({20, 5}, {0, -1}, 100, LayerMask::Of(8)).size(), 0u);
}

TEST(Physics2DRaycast, RespectsLayerMasksAndReportsTheNearestHit) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Line("Near", {-5, 1}, {1, 0}, 10, 4, 8);
    Line("Far", {-5, -1}, {1, 0}, 10, 4, 9);
    // Lies between the other two lines, so a default query that failed to skip this layer would
    // report it as the second hit.
    Line("Hidden", {-5, 0}, {1, 0}, 10, 1, Physics2D::IgnoreRaycastLayer);

    // The direction has length 2 on purpose. Distance must still come out in metres, 5 - 1 = 4,
    // and fraction as the share of the 100 m length, 4 / 100 = 0.04.
    auto hit = Physics2D::Raycast({0, 5}, {0, -2}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->GetGameObject().Name(), "Near");
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_NEAR(hit->fraction, 0.04, 1e-5);
    EXPECT_NEAR(hit->point.y, 1, 1e-4);
    EXPECT_NEAR(hit->normal.y, 1, 1e-4);
    // A collider without a body reports no rigidbody.
    EXPECT_EQ(hit->rigidbody, nullptr);

    auto far = Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(9));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->collider->GetGameObject().Name(), "Far");

    // From below, the line is solid too, and its normal faces the ray.
    auto below = Physics2D::Raycast({0, -5}, {0, 1}, 100, LayerMask::Of(8));
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->point.y, 1, 1e-4);
    EXPECT_NEAR(below->normal.y, -1, 1e-4);

    // The nearest line is 4 m away, so a 3.9 m ray ends just short of it. The two checks after it
    // cover a layer with nothing on it and a direction of zero length.
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 3.9f));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 100, LayerMask::Of(10)));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, 0}, 100));

    auto all = Physics2D::RaycastAll({0, 5}, {0, -1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->GetGameObject().Name(), "Near");
    EXPECT_EQ(all[1].collider->GetGameObject().Name(), "Far");
    // Naming every layer explicitly brings back the line that the default mask leaves out, making
    // three hits.
    all = Physics2D::RaycastAll({0, 5}, {0, -1}, Physics2D::Infinity, LayerMask::Everything);
    EXPECT_EQ(all.size(), 3u);
}

// Checks the solid query against the first non-trigger entry of the full list, so that skipping
// triggers costs neither the right collider nor any precision.
TEST(Physics2DRaycast, ASolidRayPassesTriggersAndFindsWhatRaycastAllFindsFirst) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    GameObject* zone = GameObject::Create("Zone");
    zone->SetLayer(8);
    zone->transform.SetPosition({0, 3, 0});
    auto* box = zone->AddComponent<BoxCollider2D>();
    // The trigger covers x from -2 to 2 and y from 2.5 to 3.5, above the track.
    box->SetSize({4, 1});
    box->SetIsTrigger(true);
    Line("Track", {-5, 1.3f}, {1, 0.02f}, 10, 7, 8);
    Line("Ground", {-5, -1}, {1, 0}, 10, 4, 9);

    // The first two rays cross the trigger before they reach the track. The third starts beside
    // and below it, and meets the track just short of its end at x = 5.
    for (glm::vec2 origin : {glm::vec2(0.3f, 5), glm::vec2(-1.7f, 6), glm::vec2(4.9f, 2)}) {
        const uint32_t both = LayerMask::Of(8) | LayerMask::Of(9);
        const auto solid = Physics2D::RaycastSolid(origin, {0.05f, -1}, 50, both);
        const auto all = Physics2D::RaycastAll(origin, {0.05f, -1}, 50, both);
        const auto first =
            std::find_if(all.begin(), all.end(), [](const auto& hit) { return !hit.collider->IsTrigger(); });
        ASSERT_TRUE(solid);
        ASSERT_NE(first, all.end());
        EXPECT_EQ(solid->collider, first->collider);
        // Exact equality is intended: both queries should arrive at the same floating-point
        // numbers, not merely close ones.
        EXPECT_EQ(solid->point, first->point);
        EXPECT_EQ(solid->fraction, first->fraction);
        EXPECT_EQ(solid->collider->GetGameObject().Name(), "Track");
    }
    // The plain query does return triggers, so here it stops at the box instead of the track.
    EXPECT_EQ(Physics2D::Raycast({0.3f, 5}, {0, -1}, 50, LayerMask::Of(8))->collider, box);
    // Two metres down from y = 5 ends at y = 3, inside the trigger but still above the track, so
    // there is nothing solid to find.
    EXPECT_FALSE(Physics2D::RaycastSolid({0.3f, 5}, {0, -1}, 2, LayerMask::Of(8)));
}

// The nearest-hit query must give exactly what the listing query gives first: the same collider,
// point, normal and fraction, ties included. The scene has colliders that share every edge (ties
// between colliders), rays through joints (ties within one), triggers, a body (the broad phase's
// walk) and a pile of twenty equal lines (more colliders than the nearest query lists).
TEST(Physics2DRaycast, TheNearestHitIsTheListingQuerysFirstOverManyRays) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    std::vector<glm::vec2> zigzag;
    // Forty edges from x = -20 to 20 that alternate by half a metre while sinking 2 cm per vertex,
    // so no two neighbouring edges are level.
    for (int i = 0; i <= 40; ++i) zigzag.push_back({-20.0f + i, (i % 2) * 0.5f - 0.02f * i});
    for (const char* name : {"Zigzag", "Twin"}) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(8);
        auto* edge = object->AddComponent<EdgeCollider2D>();
        // Of the two identical lines just one is set crowded, so every ray that meets them ties
        // between the two kinds.
        edge->SetCrowded(name[0] == 'Z');
        edge->SetPoints(zigzag);
    }
    GameObject* zone = GameObject::Create("Zone");
    zone->SetLayer(8);
    zone->transform.SetPosition({3, 2, 0});
    auto* trigger = zone->AddComponent<BoxCollider2D>();
    // Covers x from 0 to 6 and y from 1 to 3, over the zigzag, so the solid query has to look past
    // it where the plain one stops.
    trigger->SetSize({6, 2});
    trigger->SetIsTrigger(true);
    Line("Ground", {-20, -3}, {1, -0.1f}, 40, 9, 9);
    GameObject* block = GameObject::Create("Block");
    block->SetLayer(9);
    block->transform.SetPosition({-6, -1, 0});
    block->AddComponent<BoxCollider2D>()->SetSize({2, 3});
    for (int i = 0; i < 20; ++i) Line("Pile", {-20, -6}, {1, 0}, 40, 5, 10);
    Ball("Ball", {1, 4}, 0.5f, 1)->GetGameObject().SetLayer(11);
    engine.RunFrame();

    const uint32_t masks[] = {LayerMask::Of(8),
                              LayerMask::Of(9),
                              LayerMask::Of(10),
                              LayerMask::Of(8) | LayerMask::Of(9),
                              LayerMask::Of(8) | LayerMask::Of(11),
                              LayerMask::Everything};
    // A fixed seed repeats the same rays from run to run, so a ray number printed by a failure can
    // be looked up again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-22, 22), y(-8, 8), turn(0, 2 * std::numbers::pi_v<float>);
    Physics2DWorld& world = Physics2DWorld::Get();
    int hits = 0;
    for (int ray = 0; ray < 3000; ++ray) {
        // Every third ray goes straight down through a joint of the zigzag.
        const bool throughJoint = ray % 3 == 0;
        // These rays step through x = -20 to 20, and since 3 and 41 share no factor they reach
        // each of the 41 vertices in time.
        const glm::vec2 origin = throughJoint ? glm::vec2(-20.0f + ray % 41, 6) : glm::vec2(x(random), y(random));
        const float angle = turn(random);
        const glm::vec2 direction = throughJoint ? glm::vec2(0, -1) : glm::vec2(std::cos(angle), std::sin(angle));
        // Every fifth ray is unlimited; the rest are 3 to 31 m long, so many end before reaching
        // anything and misses are compared too.
        const float length = ray % 5 == 0 ? Physics2D::Infinity : 2.0f + ray % 30;
        // A ray through a joint has ray % 6 equal to 0 or 3. Both of those masks contain layer 8,
        // so such rays do look at the zigzag. Reordering the masks or changing their number could
        // lose that.
        const uint32_t mask = masks[ray % std::size(masks)];
        for (RayHits wanted : {RayHits::NEAREST, RayHits::NEAREST_SOLID}) {
            const std::vector<RaycastHit2D> listed = world.Raycast(origin, direction, length, mask, wanted);
            const std::optional<RaycastHit2D> nearest =
                world.RaycastNearest(origin, direction, length, mask, wanted == RayHits::NEAREST_SOLID);
            // Both queries must agree on a miss as well. This is an assertion that stops the test,
            // because the lines below read listed[0].
            ASSERT_EQ(nearest.has_value(), !listed.empty()) << ray;
            if (!nearest) continue;
            ++hits;
            EXPECT_EQ(nearest->collider, listed[0].collider) << ray;
            EXPECT_EQ(nearest->rigidbody, listed[0].rigidbody) << ray;
            EXPECT_EQ(nearest->point, listed[0].point) << ray;
            EXPECT_EQ(nearest->normal, listed[0].normal) << ray;
            EXPECT_EQ(nearest->fraction, listed[0].fraction) << ray;
            EXPECT_EQ(nearest->distance, listed[0].distance) << ray;
        }
    }
    // Guards against a test that passes because nothing was hit. Each ray is asked in two modes,
    // so up to 6000 hits are possible.
    EXPECT_GT(hits, 2000);
}

// The step timer that reads no clock is the one Box2D's own step uses: its profile stays zero.
// A hit as text, its numbers exact.
std::string Described(const RaycastHit2D& hit) {
    char text[200];
    // %a writes a float in hexadecimal without rounding, so comparing the texts compares the
    // values exactly: 0x1.4p+2 is 1.25 * 4 = 5. It also keeps the sign of zero, which == on floats
    // would ignore.
    std::snprintf(text, sizeof text, "%s %a %a %a %a %a %a", hit.collider->GetGameObject().Name().c_str(), hit.point.x,
                  hit.point.y, hit.normal.x, hit.normal.y, hit.fraction, hit.distance);
    return text;
}

// What rays against standing strips report, hit by hit, as they always have: a ray straight through
// a shared vertex meets two edges at one fraction, twins on two layers lie equally near, a ray along
// an edge's line passes it, and a strip that moved left its layer and came back.
TEST(Physics2DRaycast, RaysAgainstStandingStripsReportWhatTheyAlwaysHave) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    std::vector<glm::vec2> zigzag;
    // Thirteen vertices from x = -6 to 6, at height 0 for even x and 0.5 for odd x.
    for (int i = 0; i <= 12; ++i) zigzag.push_back({-6.0f + i, (i % 2) * 0.5f});
    for (auto [name, layer] : {std::pair{"Strip", 8}, std::pair{"Twin", 9}}) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->AddComponent<EdgeCollider2D>()->SetPoints(zigzag);
    }
    EdgeCollider2D* mover = Line("Mover", {-6, -1}, {1, 0}, 12, 6, 9);
    engine.RunFrame();
    // Moved after a first step, so the line has already stood on its layer once. Its points at y =
    // -1 end up at y = -2.
    mover->GetTransform().SetPosition({0, -1, 0});
    engine.RunFrame();

    const uint32_t strip = LayerMask::Of(8), lower = LayerMask::Of(9), both = strip | lower;
    // One query and the hits it must give, in order. For the nearest modes the list holds a single
    // hit.
    struct Case {
        glm::vec2 origin, direction;
        uint32_t mask;
        RayHits wanted;
        std::vector<std::string> hits;
    };
    // The rays are 50 m long, so the first one falls 5 m to the vertex at x = 0 with a fraction of
    // 0.1. Its normal leans left, which belongs to the edge on the right of that vertex; at x = 1
    // the same normal belongs to the edge on the left. Which edge wins a tie is therefore fixed by
    // these texts, and so is the order in which Strip and Twin are listed at equal distance.
    const Case cases[] = {
        {{0, 5},
         {0, -1},
         strip,
         RayHits::NEAREST,
         {"Strip 0x0p+0 0x0p+0 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.99999ap-4 0x1.4p+2"}},
        {{1, 5},
         {0, -1},
         strip,
         RayHits::NEAREST,
         {"Strip 0x1p+0 0x1.ffffep-2 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.70a3d8p-4 0x1.2p+2"}},
        {{0.5f, 5},
         {0, -1},
         strip,
         RayHits::NEAREST,
         {"Strip 0x1p-1 0x1.ffffcp-3 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.851eb8p-4 0x1.3p+2"}},
        {{0, 5},
         {0, -1},
         both,
         RayHits::NEAREST,
         {"Strip 0x0p+0 0x0p+0 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.99999ap-4 0x1.4p+2"}},
        {{1, 5},
         {0, -1},
         both,
         RayHits::NEAREST_SOLID,
         {"Strip 0x1p+0 0x1.ffffep-2 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.70a3d8p-4 0x1.2p+2"}},
        {{-7, 3},
         {1, -0.5f},
         both,
         RayHits::NEAREST,
         {"Strip -0x1.8p+0 0x1p-2 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.f7bdccp-4 0x1.898c48p+2"}},
        {{-6.5f, -0.25f},
         {1, 0.5f},
         strip,
         RayHits::NEAREST,
         {"Strip -0x1.4p+2 0x1.fffff8p-2 -0x1.c9f25cp-2 -0x1.c9f25cp-1 0x1.12c49cp-5 0x1.ad5334p+0"}},
        {{0.25f, -3}, {0, 1}, lower, RayHits::NEAREST, {"Mover 0x1p-2 -0x1p+1 -0x0p+0 -0x1p+0 0x1.47ae14p-6 0x1p+0"}},
        {{1, 5},
         {0, -1},
         both,
         RayHits::ALL,
         {"Strip 0x1p+0 0x1.ffffep-2 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.70a3d8p-4 0x1.2p+2",
          "Twin 0x1p+0 0x1.ffffep-2 -0x1.c9f25cp-2 0x1.c9f25cp-1 0x1.70a3d8p-4 0x1.2p+2",
          "Mover 0x1p+0 -0x1p+1 0x0p+0 0x1p+0 0x1.1eb852p-3 0x1.cp+2"}},
        {{0, -3},
         {0, 1},
         lower,
         RayHits::ALL,
         {"Mover 0x0p+0 -0x1p+1 -0x0p+0 -0x1p+0 0x1.47ae14p-6 0x1p+0",
          "Twin 0x0p+0 0x0p+0 0x1.c9f25cp-2 -0x1.c9f25cp-1 0x1.eb851ep-5 0x1.8p+1"}},
    };
    Physics2DWorld& world = Physics2DWorld::Get();
    for (const Case& c : cases) {
        std::vector<std::string> seen;
        for (const RaycastHit2D& hit : world.Raycast(c.origin, c.direction, 50, c.mask, c.wanted))
            seen.push_back(Described(hit));
        EXPECT_EQ(seen, c.hits) << c.origin.x << " " << c.origin.y;
        // RaycastNearest returns one hit at most, so it has nothing to match a full listing with.
        if (c.wanted == RayHits::ALL) continue;
        const std::optional<RaycastHit2D> nearest =
            world.RaycastNearest(c.origin, c.direction, 50, c.mask, c.wanted == RayHits::NEAREST_SOLID);
        // A miss becomes an empty list, so it compares correctly with the expected hits instead of
        // dereferencing an empty optional.
        EXPECT_EQ(nearest ? std::vector{Described(*nearest)} : std::vector<std::string>(), c.hits);
    }
    // Strips that keep moving leave their layer's tree and come back, hundreds of times: on a layer
    // whose tree is made, and on one whose tree is not made yet, where two of them lie as one.
    Line("Anchor", {-6, 3}, {1, 0}, 12, 6, 10);
    // Drifter and Shadow have the same points and move together, so they tie in every query on
    // layer 10.
    EdgeCollider2D* drifter = Line("Drifter", {-6, 2}, {1, 0}, 12, 6, 10);
    EdgeCollider2D* shadow = Line("Shadow", {-6, 2}, {1, 0}, 12, 6, 10);
    // Each position is computed from the step number instead of being added up, so rounding does
    // not build up over the 400 steps. At the end the offset is 0.4: Mover lies at -2 + 0.4 = -1.6
    // and the pair at 2.4.
    for (int step = 1; step <= 400; ++step) {
        mover->GetTransform().SetPosition({0, -1.0f + 0.001f * step, 0});
        drifter->GetTransform().SetPosition({0, 0.001f * step, 0});
        shadow->GetTransform().SetPosition({0, 0.001f * step, 0});
        engine.RunFrame();
    }
    std::vector<std::string> seen;
    for (const RaycastHit2D& hit : world.Raycast({0, -3}, {0, 1}, 50, lower, RayHits::ALL))
        seen.push_back(Described(hit));
    for (const RaycastHit2D& hit : world.Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(10), RayHits::ALL))
        seen.push_back(Described(hit));
    // Asks the nearest query about the same lines at x = 1, away from their joints. The second ray
    // starts at y = 2.5, under Anchor, so it meets the tied pair first, 0.1 m down.
    for (const auto& [origin, direction, mask] :
         {std::tuple{glm::vec2(1, -3), glm::vec2(0, 1), lower},
          std::tuple{glm::vec2(1, 2.5f), glm::vec2(0, -1), LayerMask::Of(10)}}) {
        const std::optional<RaycastHit2D> nearest = world.RaycastNearest(origin, direction, 50, mask, false);
        ASSERT_TRUE(nearest);
        seen.push_back(Described(*nearest));
    }
    // Shadow comes before Drifter in the listing, and the nearest query picks Shadow too: ties
    // must come out the same way in both after all the moving.
    const std::vector<std::string> expected = {
        "Mover 0x0p+0 -0x1.999996p+0 -0x0p+0 -0x1p+0 0x1.cac086p-6 0x1.666668p+0",
        "Twin 0x0p+0 0x0p+0 0x1.c9f25cp-2 -0x1.c9f25cp-1 0x1.eb851ep-5 0x1.8p+1",
        "Anchor 0x0p+0 0x1.7ffffep+1 0x0p+0 0x1p+0 0x1.47ae14p-5 0x1p+1",
        "Shadow 0x0p+0 0x1.333336p+1 0x0p+0 0x1p+0 0x1.a9fbe6p-5 0x1.4cccccp+1",
        "Drifter 0x0p+0 0x1.333336p+1 0x0p+0 0x1p+0 0x1.a9fbe6p-5 0x1.4cccccp+1",
        "Mover 0x1p+0 -0x1.999996p+0 -0x0p+0 -0x1p+0 0x1.cac086p-6 0x1.666668p+0",
        "Shadow 0x1p+0 0x1.333336p+1 0x0p+0 0x1p+0 0x1.0624ccp-9 0x1.99997ep-4",
    };
    EXPECT_EQ(seen, expected);
}

TEST(Physics2DWorldStep, BoxTwoDsStepProfileReadsNoClock) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Line("Floor", {-10, 0}, {1, 0}, 20, 10);
    // Twelve balls at rising heights land one after another, so the hundred steps include free
    // fall, impacts and resting contacts.
    for (int i = 0; i < 12; ++i) Ball("Ball", {-6.0f + i, 1.0f + 0.3f * i}, 0.4f, 1);
    for (int step = 0; step < 100; ++step) {
        engine.RunFrame();
        // The Box2D world is reached through the ground body, and its profile describes the latest
        // step.
        const b2Profile& profile = Physics2DWorld::Get().GroundBody().GetWorld()->GetProfile();
        // These are the times that Box2D measures for the phases of a step. They are compared with
        // exactly zero, as any real clock reading could show up as a small positive number.
        for (float figure : {profile.step, profile.collide, profile.solve, profile.solveInit, profile.solveVelocity,
                             profile.solvePosition, profile.broadphase, profile.solveTOI})
            ASSERT_EQ(figure, 0.0f) << step;
    }
}

TEST(Physics2DRaycast, AStandingLineThatChangesLayerIsFoundOnItsNewLayerFromTheNextStep) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    EdgeCollider2D* line = Line("Moving", {-5, 2}, {1, 0}, 10, 4, 8);
    Line("Below", {-5, 0}, {1, 0}, 10, 4, 7);
    engine.RunFrame();
    // Leaves out layer 8, where the upper line stands at first, so the ray passes it and reaches
    // the one below.
    const uint32_t lower = LayerMask::Of(7) | LayerMask::Of(9);
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 50, lower)->collider->GetGameObject().Name(), "Below");

    line->GetGameObject().SetLayer(9);
    engine.RunFrame();
    // The nearer line is on the layer walked last; the nearest hit still wins.
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 50, lower)->collider, line);
    EXPECT_EQ(Physics2D::RaycastAll({0, 5}, {0, -1}, 50, lower).size(), 2u);
    // The line must be gone from its old layer, not merely added to the new one.
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(8)));
}

TEST(Physics2DRaycast, StandingLinesThatGoLeaveTheOthersOnTheirLayerFound) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    EdgeCollider2D* upper = Line("Upper", {-5, 2}, {1, 0}, 10, 4, 8);
    EdgeCollider2D* lower = Line("Lower", {-5, 0}, {1, 0}, 10, 4, 8);
    engine.RunFrame();
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(8))->collider, upper);

    // Removes the whole object while another line remains on the same layer; that one must still
    // be found after the step.
    Destroy(&upper->GetGameObject());
    engine.RunFrame();
    EXPECT_EQ(Physics2D::Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(8))->collider, lower);
    Destroy(&lower->GetGameObject());
    engine.RunFrame();
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(8)));

    // The layer has been emptied by now, so this checks that it can be filled again.
    EdgeCollider2D* next = Line("Next", {-5, 1}, {1, 0}, 10, 4, 8);
    engine.RunFrame();
    const auto hit = Physics2D::Raycast({0, 5}, {0, -1}, 50, LayerMask::Of(8));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, next);
    EXPECT_NEAR(hit->point.y, 1, 1e-4);
}

TEST(Physics2DRaycast, ARayThatIsNotFiniteHitsNothing) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Line("Ground", {-5, 0}, {1, 0}, 10, 4);
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Four rays have a coordinate that is not finite. The last is made of finite numbers, but 3e38
    // is close to the largest float, about 3.4e38, so the far end of a very long ray along x could
    // overflow.
    const std::pair<glm::vec2, glm::vec2> rays[] = {
        {{nan, 5}, {0, -1}}, {{0, inf}, {0, -1}}, {{0, 5}, {nan, -1}}, {{0, 5}, {0, -inf}}, {{3e38f, 5}, {1, 0}}};
    for (const auto& [origin, direction] : rays) {
        EXPECT_FALSE(Physics2D::Raycast(origin, direction, 100)) << origin.x << " " << direction.y;
        EXPECT_TRUE(Physics2D::RaycastAll(origin, direction).empty());
    }
    // An ordinary ray still finds the ground, so the refused ones have not disturbed the world.
    EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}, 100));
}

TEST(Physics2DShapes, ChainVerticesTooCloseOrNotFiniteAreRefused) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    auto* close = GameObject::Create("Close")->AddComponent<EdgeCollider2D>();
    // The middle vertices lie about 0.1 mm apart, far below Box2D's linear slop of 5 mm, at which
    // it treats neighbouring chain points as one.
    close->SetPoints({{-5, 0}, {0, 0}, {0.0001f, 0}, {0.0002f, 0.00001f}, {5, 0}});
    auto* broken = GameObject::Create("Broken")->AddComponent<EdgeCollider2D>();
    // Leaving out just the bad vertex would still make a line from x = -5 to 5 at y = -2. The
    // downward ray from y = -1 below expects no such line.
    broken->SetPoints({{-5, -2}, {std::numeric_limits<float>::quiet_NaN(), -2}, {5, -2}});
    Rigidbody2D* lost = Ball("Lost", {std::numeric_limits<float>::infinity(), 0}, 0.3f, 1);
    engine.RunFrames(3);
    // The ball was created at a bad place; now a body that already exists is sent to one through
    // its transform. Both ways in are covered.
    lost->GetTransform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    engine.RunFrames(3);

    // Falls between the crowded vertices, where a badly thinned chain would leave a gap.
    auto hit = Physics2D::Raycast({0.00015f, 5}, {0, -1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, close);
    EXPECT_NEAR(hit->point.y, 0, 1e-4);
    EXPECT_FALSE(Physics2D::Raycast({0, -1}, {0, -1}, 100));
    EXPECT_TRUE(std::isfinite(lost->Position().x));
}

TEST(Physics2DRaycast, HitsConcavePolygonsOnTheirOutline) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // An L: the notch at the top right is empty.
    std::vector<glm::vec2> outline{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
    float area = 0;
    // Measures a triangle from the first three points of each piece, so it takes this outline's
    // pieces to be triangles. A piece with more corners would make the sum fall short.
    for (auto& piece : PolygonCollider2D::ConvexPieces(outline))
        area += 0.5f * std::abs((piece[1].x - piece[0].x) * (piece[2].y - piece[0].y) -
                                (piece[2].x - piece[0].x) * (piece[1].y - piece[0].y));
    // The foot of the L is 4 by 1 and the arm above it 1 by 3, together 7.
    EXPECT_NEAR(area, 7, 1e-4);

    GameObject* object = GameObject::Create("L");
    object->transform.SetPosition({10, 0, 0});
    object->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    // The object stands at x = 10, so this ray falls at local x = 3, over the notch. A convex hull
    // would be met higher up than y = 1.
    auto inNotch = Physics2D::Raycast({13, 10}, {0, -1});
    ASSERT_TRUE(inNotch);
    EXPECT_NEAR(inNotch->point.y, 1, 1e-4);
    auto onArm = Physics2D::Raycast({10.5f, 10}, {0, -1});
    ASSERT_TRUE(onArm);
    EXPECT_NEAR(onArm->point.y, 4, 1e-4);
}

// Balls and boxes rolling down a curved line while another line is switched off and on and the
// curved one is moved: every place on the way, and where a ray meets the line at the end.
std::vector<glm::vec2> RunOnACurve(bool crowded) {
    // The engine belongs to this call, so each run starts from a fresh world and differs from the
    // other in the crowded setting alone.
    Engine engine({.headless = true, .frameTime = 1.0f / 60});
    std::vector<glm::vec2> curve;
    for (int i = 0; i <= 120; ++i) {
        const float x = i * 0.5f;
        // A sagging curve with ripples from x = 0 to 60: the parabola is lowest at x = 50, where
        // it has come down from 20 to 10.
        curve.push_back({x, 20 - 0.4f * x + 0.004f * x * x + 0.3f * std::sin(x)});
    }
    GameObject* track = GameObject::Create("Track");
    auto* edge = track->AddComponent<EdgeCollider2D>();
    edge->SetCrowded(crowded);
    edge->SetPoints(curve);
    EdgeCollider2D* floor = Line("Floor", {-10, -5}, {1, 0}, 100, 40);
    floor->SetCrowded(crowded);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 40; ++i) {
        Rigidbody2D* body = Ball("Ball", {1.0f + i * 0.7f, 25.0f + i * 0.3f}, 0.2f + 0.02f * (i % 12), 60);
        // Half of the balls may roll and half can only slide, so friction acts on both kinds.
        body->SetFreezeRotation(i % 2 == 0);
        bodies.push_back(body);
    }
    GameObject* box = GameObject::Create("Box");
    box->transform.SetPosition({3, 30, 0});
    bodies.push_back(box->AddComponent<Rigidbody2D>());
    // A thin, wide box rests on the line with corners rather than one round side, which adds
    // contacts the balls do not make.
    box->AddComponent<BoxCollider2D>()->SetSize({1.5f, 0.3f});
    std::vector<glm::vec2> places;
    for (int step = 0; step < 600; ++step) {
        // The floor is off for ten steps in each hundred, 50 to 59 and so on, so its contacts are
        // torn down and rebuilt along the way.
        if (step % 100 == 50) floor->SetEnabled(false);
        if (step % 100 == 60) floor->SetEnabled(true);
        if (step == 300) track->transform.SetPosition({0.5f, -1, 0});
        engine.RunFrame();
        // Recording all 41 bodies at each step means that a difference shows even if the runs end
        // up alike.
        for (Rigidbody2D* body : bodies) places.push_back(body->Position());
    }
    // A hit in one run and a miss in the other would make the lists differ in length, which the
    // caller checks first.
    if (auto hit = Physics2D::Raycast({10.3f, 40}, {0, -1})) places.push_back(hit->point);
    return places;
}

TEST(Physics2DShapes, ACrowdedLineRunsExactlyAsAWholeOne) {
    const std::vector<glm::vec2> whole = RunOnACurve(false);
    const std::vector<glm::vec2> crowded = RunOnACurve(true);
    ASSERT_EQ(whole.size(), crowded.size());
    size_t differing = 0;
    // Adds one for each place that is not exactly equal. Counting gives a single failure with a
    // total instead of thousands of messages.
    for (size_t i = 0; i < whole.size(); ++i) differing += whole[i] != crowded[i];
    EXPECT_EQ(differing, 0u);
    // The run is not trivial: the balls got down the curve.
    EXPECT_LT(std::min_element(whole.begin(), whole.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; })->y, 10);
}

TEST(Physics2DShapes, ASlopeOverADeepFloorIsCutIntoUprightSlicesAlongItsSurface) {
    // A landing slope's outline: the surface from left to right, then walls 200 m down to a
    // floor that reaches 200 m beyond both ends.
    std::vector<glm::vec2> surface;
    // The height falls from 0 to -60 + 28.8 = -31.2 at x = 120, and the steepness eases on the
    // way.
    for (int i = 0; i <= 120; ++i) surface.push_back({i * 1.0f, -0.5f * i + 0.002f * i * i});
    std::vector<glm::vec2> outline{{-200, 0}};
    outline.insert(outline.end(), surface.begin(), surface.end());
    const float floorY = surface.back().y - 200;
    outline.insert(outline.end(), {{320, surface.back().y}, {320, floorY}, {-200, floorY}});

    const auto pieces = PolygonCollider2D::ConvexPieces(outline);
    // The top edge has 123 points: 121 on the surface and one at the end of each run-out. That
    // makes 122 stretches with one slice under each.
    EXPECT_EQ(pieces.size(), surface.size() + 1);
    float area = 0;
    for (const auto& piece : pieces) {
        area += Area(piece);
        auto [left, right] =
            std::minmax_element(piece.begin(), piece.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        // Each slice spans one stretch of the surface, the ends' 200 m run-outs included.
        const bool end = left->x == -200 || right->x == 320;
        // The small excess over 1 m allows for rounding.
        EXPECT_LE(right->x - left->x, end ? 200 : 1.0001f);
    }
    // The area is large, so the tolerance is a share of it, not a fixed amount.
    EXPECT_NEAR(area, Area(outline), 1e-3 * Area(outline));

    // The surface is the pieces' top: a ray from above meets it where it meets the line itself.
    Engine engine({.headless = true, .frameTime = 0.02f});
    GameObject* slope = GameObject::Create("Slope");
    slope->SetLayer(8);
    slope->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    GameObject* line = GameObject::Create("Surface");
    // Slope and line sit on separate layers, so the same ray can be asked about each one alone
    // even though the surfaces coincide.
    line->SetLayer(9);
    line->AddComponent<EdgeCollider2D>()->SetPoints(surface);
    for (float x : {0.3f, 17.0f, 55.5f, 110.2f}) {
        const auto onSlope = Physics2D::Raycast({x, 20}, {0.05f, -1}, 100, LayerMask::Of(8));
        const auto onLine = Physics2D::Raycast({x, 20}, {0.05f, -1}, 100, LayerMask::Of(9));
        ASSERT_TRUE(onSlope) << x;
        ASSERT_TRUE(onLine) << x;
        EXPECT_NEAR(onSlope->point.x, onLine->point.x, 1e-4) << x;
        EXPECT_NEAR(onSlope->point.y, onLine->point.y, 1e-4) << x;
        EXPECT_NEAR(onSlope->normal.y, onLine->normal.y, 1e-5) << x;
    }
}

TEST(Physics2DShapes, ALongStripIsCutIntoLocalPieces) {
    // A gently bent strip 100 m long and 1 m thick: its pieces cover it exactly, and none is
    // as wide as the strip, which a fan out of one corner would be for every piece.
    std::vector<glm::vec2> outline;
    for (int i = 0; i <= 200; ++i) outline.push_back({i * 0.5f, 0.002f * (i - 100.0f) * (i - 100.0f)});
    // Goes back along the underside from right to left, so the two edges join into one closed
    // outline.
    for (int i = 200; i >= 0; --i) outline.push_back({i * 0.5f, 0.002f * (i - 100.0f) * (i - 100.0f) - 1});
    float area = 0, widths = 0;
    for (const auto& piece : PolygonCollider2D::ConvexPieces(outline)) {
        area += Area(piece);
        auto [left, right] =
            std::minmax_element(piece.begin(), piece.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        widths += right->x - left->x;
    }
    // The strip is 1 m high at each x over a length of 100 m, so its area is 100 however much it
    // bends.
    EXPECT_NEAR(area, 100, 0.05);
    // The outline has 402 corners. Cut into 400 triangles half a metre wide, the widths add up to
    // 200 m; a fan from one corner would average about 50 m each and reach some 20000.
    EXPECT_LT(widths, 20 * 100);
}

TEST(Physics2DContacts, CollisionArrivesOncePerContactWithNormalsAndImpulses) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // Many short edges: the ball rolls over dozens of joints while touching the same collider.
    EdgeCollider2D* ground = Line("Ground", {-50, 0}, {1, 0}, 100, 400);
    ground->GetGameObject().SetTag("Ground");
    auto* groundRecorder = ground->GetGameObject().AddComponent<ContactRecorder>();
    Rigidbody2D* ball = Ball("Ball", {0, 2}, 0.25f, 72);
    auto* recorder = ball->GetGameObject().AddComponent<ContactRecorder>();
    ball->SetVelocity({8, 0});

    // The ball falls 1.75 m in about 0.6 s, or 30 steps, which leaves roughly 30 more for rolling
    // and for the stay count below.
    engine.RunFrames(60);
    // The joints are 0.25 m apart and the ball crosses many of them, yet the contact is counted
    // per collider, not per edge.
    ASSERT_EQ(recorder->enters, 1);
    EXPECT_EQ(groundRecorder->enters, 1);
    EXPECT_EQ(recorder->exits, 0);
    EXPECT_GT(recorder->stays, 20);
    EXPECT_GT(ball->Position().x, 4);

    const Collision2D& entry = recorder->entry;
    // Seen from the ball: collider and rigidbody are the other side's, while the ones named other
    // are the ball's own. The ground has no body, so rigidbody is null.
    EXPECT_EQ(entry.collider, ground);
    EXPECT_EQ(entry.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(entry.rigidbody, nullptr);
    EXPECT_EQ(entry.otherRigidbody, ball);
    ASSERT_FALSE(entry.contacts.empty());
    float impact = 0;
    for (const ContactPoint2D& p : entry.contacts) {
        EXPECT_NEAR(p.normal.x, 0, 1e-3);
        EXPECT_NEAR(p.normal.y, 1, 1e-3);
        EXPECT_NEAR(p.point.y, 0, 0.02);
        // The ball may touch two edges at a joint and share the impact between them, so the
        // impulses are added up.
        impact += p.normalImpulse;
    }
    // Falling 1.75 m gives about 5.9 m/s, seen by the ball as the ground coming up; a plastic
    // impact stops it: impulse m * v.
    float fallSpeed = entry.relativeVelocity.y;
    EXPECT_GT(fallSpeed, 5.0f);
    EXPECT_NEAR(impact, 72 * fallSpeed, 0.1f * 72 * fallSpeed);
    ASSERT_FALSE(groundRecorder->entry.contacts.empty());
    // The ground is told of the same contact with the normal turned round, pointing down.
    EXPECT_NEAR(groundRecorder->entry.contacts[0].normal.y, -1, 1e-3);

    // Carries the ball far off the ground in one go, so the contact must end, once for each side
    // and without a new entry.
    ball->SetPosition({0, 10});
    engine.RunFrames(2);
    EXPECT_EQ(recorder->exits, 1);
    EXPECT_EQ(groundRecorder->exits, 1);
    EXPECT_EQ(recorder->enters, 1);
}

TEST(Physics2DContacts, TriggersReportEntryAndExitOnceToBothSides) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    GameObject* zone = GameObject::Create("Prog");
    // The zone spans x from 4.5 to 5.5. At 0.2 m per step the ball overlaps it for about seven
    // steps and is well past it when the run ends.
    zone->transform.SetPosition({5, 0, 0});
    auto* box = zone->AddComponent<BoxCollider2D>();
    box->SetSize({1, 4});
    box->SetIsTrigger(true);
    auto* zoneRecorder = zone->AddComponent<ContactRecorder>();
    Rigidbody2D* ball = Ball("Ball", {0, 0}, 0.25f, 1);
    auto* recorder = ball->GetGameObject().AddComponent<ContactRecorder>();
    ball->SetVelocity({10, 0});

    engine.RunFrames(100);
    EXPECT_EQ(recorder->triggerEnters, 1);
    EXPECT_EQ(recorder->triggerExits, 1);
    EXPECT_GT(recorder->triggerStays, 0);
    EXPECT_EQ(recorder->triggerOther, box);
    EXPECT_EQ(zoneRecorder->triggerEnters, 1);
    EXPECT_EQ(zoneRecorder->triggerOther, ball->GetComponent<Collider2D>());
    // An overlap with a trigger must not arrive as a collision as well.
    EXPECT_EQ(recorder->enters, 0);
    // A trigger does not slow what passes through it.
    EXPECT_NEAR(ball->Velocity().x, 10, 1e-4);
}

// Box2D searches for a new static proxy's pairs only where the bodies' own searches would miss
// them: a body that did not move this step, or one made before the static collider.
TEST(Physics2DContacts, AStaticTriggerMadeOverABodyFindsItWhateverCameFirst) {
    // The orders in which the ball and the zone can appear: the ball already resting for some
    // steps, the ball made just before the zone with no step between, or the zone made first.
    enum class Order { BODY_AT_REST_BEFORE, BODY_IN_THE_SAME_STEP_BEFORE, BODY_AFTER };
    for (Order order : {Order::BODY_AT_REST_BEFORE, Order::BODY_IN_THE_SAME_STEP_BEFORE, Order::BODY_AFTER}) {
        // A new engine for each order, so no pair found in one case is left over for the next.
        Engine engine({.headless = true, .frameTime = 0.02f});
        Physics2D::SetGravity({0, 0});
        Line("Far", {100, 0}, {1, 0}, 50, 100);  // static proxies of its own to search
        auto makeZone = [] {
            auto* box = GameObject::Create("Zone")->AddComponent<BoxCollider2D>();
            box->SetSize({2, 2});
            box->SetIsTrigger(true);
        };
        Rigidbody2D* ball = nullptr;
        if (order == Order::BODY_AFTER) makeZone();
        ball = Ball("Ball", {0, 0}, 0.25f, 1);
        auto* recorder = ball->GetGameObject().AddComponent<ContactRecorder>();
        if (order == Order::BODY_AT_REST_BEFORE) engine.RunFrames(3);
        if (order != Order::BODY_AFTER) makeZone();
        // The ball stands still inside the zone throughout, so the entry cannot be owed to
        // movement.
        engine.RunFrames(3);
        EXPECT_EQ(recorder->triggerEnters, 1) << static_cast<int>(order);
    }
}

TEST(Physics2DContacts, AFastLandingReportsItsWholeImpact) {
    // At 40 m/s the body crosses 0.8 m per step: the contact is found by the swept test.
    Engine engine({.headless = true, .frameTime = 0.02f});
    // Without gravity the ball arrives at exactly the speed it was given, so the impact can be
    // computed.
    Physics2D::SetGravity({0, 0});
    Line("Ground", {-50, 0}, {1, 0}, 100, 100);
    // After three steps the ball is at y = 0.7 and still clear of the line. The fourth would carry
    // its centre to -0.1, beyond the line, if only end positions were tested.
    Rigidbody2D* ball = Ball("Ball", {0, 3.1f}, 0.25f, 72);
    ball->SetCollisionDetection(CollisionDetectionMode2D::CONTINUOUS);
    auto* recorder = ball->GetGameObject().AddComponent<ContactRecorder>();
    ball->SetVelocity({5, -40});
    engine.RunFrames(10);
    ASSERT_EQ(recorder->enters, 1);
    EXPECT_GT(ball->Position().y, 0.2f);
    float impact = 0;
    for (const ContactPoint2D& p : recorder->entry.contacts) impact += p.normalImpulse;
    // The velocity reported must be the one from before the impact, not what is left after the
    // line has stopped the ball.
    EXPECT_NEAR(recorder->entry.relativeVelocity.y, 40, 1e-3);
    EXPECT_NEAR(impact, 72 * 40, 0.1f * 72 * 40);
}

TEST(Physics2DContacts, SwitchingAColliderOffEndsItsContactsOnce) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    EdgeCollider2D* ground = Line("Ground", {-5, 0}, {1, 0}, 10, 10);
    Rigidbody2D* ball = Ball("Ball", {0, 0.3f}, 0.25f, 1);
    auto* recorder = ball->GetGameObject().AddComponent<ContactRecorder>();
    engine.RunFrames(20);
    ASSERT_EQ(recorder->enters, 1);

    ground->SetEnabled(false);
    engine.RunFrames(20);
    EXPECT_EQ(recorder->exits, 1);
    // Twenty steps are 0.4 s, enough to fall about 0.8 m from the resting height of 0.25.
    EXPECT_LT(ball->Position().y, -0.5f);  // nothing holds it up any more

    ground->SetEnabled(true);
    ball->SetPosition({0, 0.3f});
    // The ball has picked up speed in the fall, so its velocity is cleared along with the move.
    ball->SetVelocity({0, 0});
    engine.RunFrames(20);
    EXPECT_EQ(recorder->enters, 2);
    // A collider that goes away for good takes its contacts with it, without a word.
    Destroy(&ground->GetGameObject());
    engine.RunFrames(20);
    // Still the one exit from switching off: destroying the ground ends the second contact without
    // reporting it.
    EXPECT_EQ(recorder->exits, 1);
}

TEST(Physics2DContacts, IgnoredLayerPairsPassThroughEachOther) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Line("Ground", {-5, 0}, {1, 0}, 10, 1, 8);
    Rigidbody2D* ball = Ball("Ball", {0, 1}, 0.25f, 1);
    ball->GetGameObject().SetLayer(9);
    Physics2D::IgnoreLayerCollision(8, 9, true);
    // The setting belongs to the pair, so asking in the other order gives the same answer, and
    // layer 8 still collides with itself.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    engine.RunFrames(50);
    EXPECT_LT(ball->Position().y, -1);

    Physics2D::IgnoreLayerCollision(8, 9, false);
    ball->SetPosition({0, 1});
    ball->SetVelocity({0, 0});
    engine.RunFrames(50);
    // Once the pair collides again, the ball comes to rest with its centre one radius above the
    // line.
    EXPECT_NEAR(ball->Position().y, 0.25f, 0.02f);
}

TEST(Physics2DBody, ParkingFreezingSleepAndImpulses) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Rigidbody2D* body = Ball("Body", {0, 10}, 0.25f, 2);

    // Kinematic parking: no gravity, no motion.
    body->SetIsKinematic(true);
    body->SetVelocity({0, 0});
    engine.RunFrames(10);
    EXPECT_EQ(body->Position(), glm::vec2(0, 10));

    // Released with x frozen, a sideways force moves nothing sideways while it falls freely.
    body->SetIsKinematic(false);
    // The force added next would push the 2 kg body sideways at 25 m/s^2, so even a small leak in
    // the frozen axis would show within the second.
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_POSITION_X | RigidbodyConstraints2D::FREEZE_ROTATION);
    body->GetGameObject().AddComponent<ConstantForce>(glm::vec2(50, 0));
    engine.RunFrames(50);
    EXPECT_NEAR(body->Position().x, 0, 1e-3);
    // Fifty steps are one second of free fall, so the speed should equal G.
    EXPECT_NEAR(body->Velocity().y, -G * 1.0f, 0.01f * G);

    // Asleep it stays put; woken it falls again.
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
    // The sideways push is switched off first, so that no force is applied to the body while it
    // sleeps.
    body->GetGameObject().GetComponent<ConstantForce>()->SetEnabled(false);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    glm::vec2 parked = body->Position();
    engine.RunFrames(10);
    // Compared exactly, since a sleeping body should not move at all.
    EXPECT_EQ(body->Position(), parked);
    body->WakeUp();
    engine.RunFrame();
    EXPECT_LT(body->Position().y, parked.y);

    // An impulse changes the velocity at once by J / m; the transform follows after the step.
    Physics2D::SetGravity({0, 0});
    body->SetVelocity({0, 0});
    body->AddForce({4, 0}, ForceMode2D::IMPULSE);
    // Read before any step: 4 N s on 2 kg is 2 m/s at once.
    EXPECT_NEAR(body->Velocity().x, 2, 1e-5);
    float x = body->Position().x;
    engine.RunFrame();
    EXPECT_NEAR(body->GetTransform().Position().x, x + 2 * 0.02f, 1e-4);
}

TEST(Physics2DBody, RefusesVelocitiesForcesAndPlacesThatAreNotFinite) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Rigidbody2D* body = Ball("Body", {0, 10}, 0.25f, 2);
    body->SetVelocity({3, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // One bad component refuses the whole vector, so the good y of 1 is not taken either and the
    // velocity stays (3, 0).
    body->SetVelocity({nan, 1});
    body->SetAngularVelocity(inf);
    body->AddForce({0, -inf});
    body->AddForce({nan, 0}, ForceMode2D::IMPULSE);
    body->AddForceAtPosition({1, 0}, {nan, 0});
    body->AddTorque(nan);
    body->SetPosition({inf, 0});
    body->SetRotation(nan);
    EXPECT_EQ(body->Velocity(), glm::vec2(3, 0));
    EXPECT_EQ(body->Position(), glm::vec2(0, 10));
    engine.RunFrames(10);
    EXPECT_TRUE(std::isfinite(body->Position().x) && std::isfinite(body->Position().y));
    // The last good velocity goes on acting: ten steps at 3 m/s are 0.6 m. Stepping also brings
    // out a bad force or torque that was stored and not yet applied.
    EXPECT_NEAR(body->Position().x, 3 * 0.2f, 1e-3);
    EXPECT_TRUE(std::isfinite(body->AngularVelocity()));
}

TEST(Physics2DBody, MovesKinematicallyAndTurnsUnderTorque) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* carrier = Ball("Carrier", {0, 0}, 0.25f, 1);
    carrier->SetIsKinematic(true);
    for (glm::vec2 target : {glm::vec2(1, 1), glm::vec2(5, 1)}) {
        // The target is reached during the next step, so the position is read after a frame. The
        // second frame shows that the body then stays there.
        carrier->MovePosition(target);
        engine.RunFrame();
        EXPECT_NEAR(glm::distance(carrier->Position(), target), 0, 1e-4);
        EXPECT_NEAR(glm::length(carrier->Velocity()), 0, 1e-5);  // the move leaves no velocity behind
        engine.RunFrame();
        EXPECT_NEAR(glm::distance(carrier->Position(), target), 0, 1e-4);
    }

    Rigidbody2D* wheel = Ball("Wheel", {10, 0}, 0.5f, 2);
    wheel->SetFreezeRotation(false);
    // Angular drag would slow the wheel and spoil the angle expected ten steps later.
    wheel->SetAngularDrag(0);
    wheel->AddTorque(1, ForceMode2D::IMPULSE);
    // A disc of 2 kg and 0.5 m: I = m r^2 / 2 = 0.25, so 1 N m s gives 4 rad/s.
    EXPECT_NEAR(wheel->AngularVelocity(), glm::degrees(4.0f), 1e-2);
    engine.RunFrames(10);
    EXPECT_NEAR(wheel->Rotation(), glm::degrees(4.0f * 0.2f), 0.1f);

    Rigidbody2D* pushed = Ball("Pushed", {20, 0}, 0.5f, 2);
    pushed->SetFreezeRotation(false);
    // The push acts 0.5 m to the right of the centre, so it both moves the body, 1 / 2 = 0.5 m/s,
    // and turns it.
    pushed->AddForceAtPosition({0, 1}, {20.5f, 0}, ForceMode2D::IMPULSE);
    EXPECT_NEAR(pushed->Velocity().y, 0.5f, 1e-5);
    EXPECT_NEAR(pushed->AngularVelocity(), glm::degrees(2.0f), 1e-2);  // 0.5 N m s on I = 0.25
}

TEST(Physics2DBody, LinearDragSlowsByTheDampingLaw) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Ball("Body", {0, 0}, 0.25f, 1);
    body->SetLinearDrag(0.5f);
    body->SetVelocity({10, 0});
    engine.RunFrames(50);
    // Each step divides the speed by 1 + dt * drag = 1.01, which leaves about 6.08 m/s after fifty
    // steps. The continuous law, 10 * exp(-0.5), gives 6.07 and would miss this tolerance.
    EXPECT_NEAR(body->Velocity().x, 10 * std::pow(1 / (1 + 0.02f * 0.5f), 50), 1e-3);
}

TEST(Physics2DBody, FollowsItsTransformAndTheTimeScale) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* body = Ball("Body", {0, 0}, 0.25f, 1);
    // Moves the transform of an existing body. The next step must start from there, and z has to
    // survive because the physics works in x and y alone.
    body->GetTransform().SetPosition({3, 4, 7});
    body->SetVelocity({1, 0});
    engine.RunFrame();
    EXPECT_NEAR(body->Position().x, 3.02f, 1e-5);
    EXPECT_NEAR(body->GetTransform().Position().y, 4, 1e-5);
    EXPECT_EQ(body->GetTransform().Position().z, 7);

    Time::SetTimeScale(0.5f);
    engine.RunFrames(10);
    // At half speed ten frames advance the game by 0.1 s, as much as five full steps.
    EXPECT_NEAR(body->Position().x, 3.02f + 5 * 0.02f, 1e-4);
    // The time scale is set through a static call, so it is put back before the rest of the test.
    Time::SetTimeScale(1);

    // A collider added after its body joins that body and moves with it.
    GameObject* child = GameObject::Create("Child", &body->GetGameObject());
    auto* box = child->AddComponent<BoxCollider2D>();
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // Without its body, the collider stays behind as a static one.
    body->SetEnabled(false);
    EXPECT_EQ(box->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(Physics2D::Raycast({child->transform.Position().x, 10}, {0, -1}));
}

TEST(Physics2DBody, ParksAtTheGateAndSlidesWhenReleased) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    Physics2D::SetGravity({0, 0});
    Line("Inrun", {0, 0}, glm::normalize(glm::vec2(1, -0.6f)), 100, 50);
    Rigidbody2D* body = Ball("SJRB", {10, 10}, 0.3f, 72);
    body->SetGravityScale(0);
    // The world's gravity and the body's gravity scale are both zero, so this force is the body's
    // whole weight.
    auto* gravity = body->GetGameObject().AddComponent<ConstantForce>(glm::vec2(0, -G * 72));

    // Parked: kinematic, frozen in place, asleep; moved to the gate it stays there.
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ALL);
    body->SetVelocity({0, 0});
    body->Sleep();
    body->SetIsKinematic(true);
    // Two metres down the line, then one radius out along its normal: (0.6, 1) is perpendicular to
    // (1, -0.6).
    glm::vec2 gate = glm::normalize(glm::vec2(1, -0.6f)) * 2.0f + glm::normalize(glm::vec2(0.6f, 1)) * 0.3f;
    body->SetPosition(gate);
    engine.RunFrames(30);
    EXPECT_NEAR(glm::distance(body->Position(), gate), 0, 1e-4);

    // Frozen but dynamic, the pull of its own gravity still moves nothing.
    body->SetIsKinematic(false);
    engine.RunFrames(30);
    EXPECT_NEAR(glm::distance(body->Position(), gate), 0, 1e-3);

    // Released (only rotation frozen), it slides down the in-run.
    body->SetConstraints(RigidbodyConstraints2D::FREEZE_ROTATION);
    // The body was put to sleep while parked, so it is woken explicitly before it is expected to
    // slide.
    body->WakeUp();
    engine.RunFrames(100);
    EXPECT_GT(body->Position().x, gate.x + 1);
    EXPECT_LT(body->Position().y, gate.y - 0.5f);
    // Rotation stayed frozen throughout, so it can be compared with exactly zero.
    EXPECT_EQ(body->Rotation(), 0);
    EXPECT_TRUE(gravity->Enabled());
}

TEST(LayerMask, NamesLayersAndBuildsMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    // An unknown name gives -1. This check has to come before the names are set below.
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), -1);
    LayerMask::SetLayerName(8, "Ground");
    LayerMask::SetLayerName(9, "Track&Flight");
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Track&Flight");
    // A mask has 32 bits, so there is no layer 40, and its name is empty.
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Names that match no layer are left out of the mask and do not spoil the rest.
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Track&Flight", "Nope"}), (1u << 8) | (1u << 9));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::Of(8), 8));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::Of(8), 9));
    // Feeding the -1 of an unknown name into a mask selects nothing.
    EXPECT_EQ(LayerMask::Of(-1), 0u);
}

TEST(PhysicsMaterial2D, ParsesAndLoadsByResourcePath) {
    EXPECT_EQ(PhysicsMaterial2D::Parse(R"({"friction": 0.05, "bounciness": 0.2})"), (PhysicsMaterial2D{0.05f, 0.2f}));
    // A field that is left out takes its default, which is 0.4 for friction.
    EXPECT_EQ(PhysicsMaterial2D::Parse(R"({"bounciness": 0.5})"), (PhysicsMaterial2D{0.4f, 0.5f}));
    // Refused as a whole: text that is not an object or is cut short, a value of the wrong type,
    // and negative friction.
    for (const char* bad : {"", "[]", R"({"friction": "x"})", R"({"friction": -1})", "{"})
        EXPECT_FALSE(PhysicsMaterial2D::Parse(bad)) << bad;
    // Friction combines as a geometric mean, sqrt(0.04 * 1) = 0.2, while bounciness takes the
    // larger of the two.
    EXPECT_FLOAT_EQ(PhysicsMaterial2D::CombineFriction(0.04f, 1.0f), 0.2f);
    EXPECT_FLOAT_EQ(PhysicsMaterial2D::CombineBounciness(0.1f, 0.3f), 0.3f);

    std::filesystem::path root = std::filesystem::temp_directory_path() / "physics2d_material_test";
    std::filesystem::create_directories(root / "Materials");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "Materials" / "Skis 0.json") << R"({"friction": 0.03})";
    // The resource root is shared by the whole process, so it is remembered here and restored
    // after loading.
    std::filesystem::path previous = Resources::Root();
    Resources::SetRoot(root);
    // The path is relative to the root and leaves out the .json ending.
    auto skis = PhysicsMaterial2D::Load("Materials/Skis 0");
    auto missing = PhysicsMaterial2D::Load("Materials/Skis 9");
    Resources::SetRoot(previous);
    // The clean-up comes before the assertions, because a failing ASSERT leaves the test at once
    // and would skip it.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(skis);
    EXPECT_FLOAT_EQ(skis->friction, 0.03f);
    EXPECT_FALSE(missing);
}

}  // namespace
