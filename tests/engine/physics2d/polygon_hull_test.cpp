// Polygon pieces as Box2D sees them in single precision: what the hull check takes, Box2D makes;
// what it refuses, Box2D would stop the game on, so the physics world leaves it out and counts it.
#include "engine/physics2d/polygon_hull.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"

#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

struct HullCase {
    const char* name;
    std::vector<b2Vec2> corners;
    bool taken;
};

// A piece of an in-run body whose start lies 1E+09 m up: nearly on one line, with corners on a
// float grid of 64 m. In double precision it has an area; Box2D's float sums give it none.
const std::vector<b2Vec2> FarInRunPiece = {{-647733952, 453479552}, {-631404480, 442047264}, {-606910336, 424898880}};

const HullCase HullCases[] = {
    {"a unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
    {"a triangle given clockwise", {{0, 0}, {0, 1}, {1, 0}}, true},
    {"eight corners of a circle",
     {{1, 0}, {0.7f, 0.7f}, {0, 1}, {-0.7f, 0.7f}, {-1, 0}, {-0.7f, -0.7f}, {0, -1}, {0.7f, -0.7f}},
     true},
    {"a square 20 m wide far out, where the float step is 64 m",
     {{1e9f, 0}, {1e9f + 20, 0}, {1e9f + 20, 20}, {1e9f, 20}},
     false},
    {"corners that weld into two", {{0, 0}, {1, 0}, {1.001f, 0}}, false},
    {"corners on one line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, false},
    {"an in-run piece far out", FarInRunPiece, false},
};

class PolygonHullTest : public testing::TestWithParam<HullCase> {};

TEST_P(PolygonHullTest, TakesWhatBox2DMakes) {
    const HullCase& c = GetParam();
    const int count = static_cast<int>(c.corners.size());
    EXPECT_EQ(PolygonHull::TakenByBox2D(c.corners.data(), count), c.taken);
    b2PolygonShape polygon;
    if (c.taken) {
        polygon.Set(c.corners.data(), count);
        EXPECT_GE(polygon.m_count, 3);
    } else {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_DEATH(polygon.Set(c.corners.data(), count), "Assertion");
    }
}

INSTANTIATE_TEST_SUITE_P(Pieces, PolygonHullTest, testing::ValuesIn(HullCases), [](const auto& param) {
    std::string name;
    for (const char* at = param.param.name; *at; ++at)
        if (std::isalnum(static_cast<unsigned char>(*at))) name += *at;
    return name;
});

// Thin pieces up to 200 m long along a slope, at every distance out to where a float's step is
// 64 m: Box2D makes every one the check takes (one it could not make would stop this test), and
// far out the check refuses some.
TEST(PolygonHull, BoxTwoDMakesEveryThinPieceTakenAtAnyDistance) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int taken = 0, refused = 0;
    for (int i = 0; i < 20000; ++i) {
        const float far = std::pow(10.0f, 1 + 8 * unit(random));
        const b2Vec2 start(-far, 0.7f * far);
        const b2Vec2 along(1, -0.7f);
        std::vector<b2Vec2> corners;
        const int count = 3 + i % 6;
        for (int k = 0; k < count; ++k) {
            const float step = 200 * unit(random);
            const float off = unit(random);
            corners.push_back(start + step * along + b2Vec2(0, k % 2 ? off : -off));
        }
        if (!PolygonHull::TakenByBox2D(corners.data(), count)) {
            ++refused;
            continue;
        }
        b2PolygonShape polygon;
        polygon.Set(corners.data(), count);
        ++taken;
    }
    EXPECT_GT(taken, 1000);
    EXPECT_GT(refused, 100);
}

// Two pieces, one of them beyond what single precision holds.
class TwoPieces : public Collider2D {
public:
    std::vector<ColliderShape2D> Shapes() const override {
        ColliderShape2D far;
        far.kind = ColliderShape2D::Kind::POLYGON;
        for (const b2Vec2& p : FarInRunPiece) far.points.emplace_back(p.x, p.y);
        ColliderShape2D near;
        near.kind = ColliderShape2D::Kind::POLYGON;
        near.points = {{-1, -1}, {1, -1}, {1, 0}, {-1, 0}};
        return {far, near};
    }
};

TEST(Physics2DShapes, APieceBox2DCannotMakeIsLeftOutSaidAndCounted) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    std::vector<std::string> lines;
    Log::SetEnabled(true);
    Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto* collider = GameObject::Create("Far")->AddComponent<TwoPieces>();
    Log::Reset();
    EXPECT_EQ(collider->LeftOutShapes(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"PHYSICS: Far LEAVES OUT SHAPES THAT BOX2D CANNOT TAKE: 1"});
    const auto hit = Physics2D::Raycast({0, 5}, {0, -1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    // Switched off and on again, it is taken in afresh and counted the same.
    collider->SetEnabled(false);
    EXPECT_EQ(collider->LeftOutShapes(), 1);
    collider->SetEnabled(true);
    EXPECT_EQ(collider->LeftOutShapes(), 1);
}

}  // namespace
