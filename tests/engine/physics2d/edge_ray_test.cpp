#include "engine/physics2d/edge_ray.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// A chain and a one-sided edge on bodies placed off the origin, one of them turned: rays from all
// around, many of them through the vertices, must be answered as Box2D's own test answers them,
// to the bit.
TEST(EdgeRay, AnswersAsBox2DToTheBit) {
    b2World world(b2Vec2(0, -10));
    b2BodyDef placed;
    placed.position.Set(101.3f, -47.9f);
    b2Body* flat = world.CreateBody(&placed);
    placed.angle = 0.37f;
    b2Body* turned = world.CreateBody(&placed);

    std::vector<b2Vec2> profile;
    for (int i = 0; i < 40; ++i)
        profile.emplace_back(1.7f * static_cast<float>(i), -0.013f * static_cast<float>(i * i) + 0.3f * (i % 3));
    b2ChainShape chain;
    chain.CreateChain(profile.data(), static_cast<int32>(profile.size()), profile.front(), profile.back());
    b2EdgeShape oneSided;
    oneSided.SetOneSided(b2Vec2(-9, 3), b2Vec2(-2, 1), b2Vec2(6, -1), b2Vec2(9, -4));
    b2EdgeShape twoSided;
    twoSided.SetTwoSided(b2Vec2(-5, -5), b2Vec2(5, 5));
    b2CircleShape circle;
    circle.m_radius = 2;
    std::vector<b2Fixture*> fixtures;
    for (b2Body* body : {flat, turned})
        for (const b2Shape* shape : std::initializer_list<const b2Shape*>{&chain, &oneSided, &twoSided, &circle})
            fixtures.push_back(body->CreateFixture(shape, 0));

    std::mt19937 random(7);
    std::uniform_real_distribution<float> around(-40, 110), fraction(0.05f, 1.2f);
    int hits = 0, cases = 0;
    for (int ray = 0; ray < 3000; ++ray) {
        b2RayCastInput input;
        input.p1 = placed.position + b2Vec2(around(random), around(random));
        // Every third ray aims at a vertex, where rounding decides between two edges.
        const b2Vec2 aim = ray % 3 == 0 ? placed.position + profile[ray % profile.size()]
                                        : placed.position + b2Vec2(around(random), around(random));
        input.p2 = input.p1 + 2.0f * (aim - input.p1);
        input.maxFraction = fraction(random);
        for (const b2Fixture* fixture : fixtures) {
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                b2RayCastOutput expected{}, got{};
                const bool expectedHit = fixture->RayCast(&expected, input, child);
                const bool gotHit = EdgeRay::CastFixture(&got, input, *fixture, child);
                ++cases;
                ASSERT_EQ(gotHit, expectedHit) << "ray " << ray << " child " << child;
                if (!expectedHit) continue;
                ++hits;
                EXPECT_EQ(Bits(got.fraction), Bits(expected.fraction));
                EXPECT_EQ(Bits(got.normal.x), Bits(expected.normal.x));
                EXPECT_EQ(Bits(got.normal.y), Bits(expected.normal.y));
            }
        }
    }
    // Enough of the rays meet an edge for the comparison to mean something.
    EXPECT_GT(hits, cases / 200);
}

}  // namespace
