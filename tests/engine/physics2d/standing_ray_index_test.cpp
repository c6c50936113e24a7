#include "engine/physics2d/standing_ray_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace {

struct Segment {
    glm::vec2 a, b;
};

// Where the ray from `from` to `to` crosses the segment, as a share of the ray.
std::optional<float> Crossing(glm::vec2 from, glm::vec2 to, const Segment& s) {
    const glm::vec2 d = to - from, e = s.b - s.a, w = s.a - from;
    const float across = d.x * e.y - d.y * e.x;
    if (across == 0.0f) return std::nullopt;
    const float t = (w.x * e.y - w.y * e.x) / across, u = (w.x * d.y - w.y * d.x) / across;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return std::nullopt;
    return t;
}

// Each shape's box a little larger than the shape, as the physics world files them.
std::vector<StandingRayIndex::Box> BoxesOf(const std::vector<Segment>& shapes) {
    std::vector<StandingRayIndex::Box> boxes;
    for (const Segment& s : shapes)
        boxes.push_back({glm::min(s.a, s.b) - glm::vec2(0.005f), glm::max(s.a, s.b) + glm::vec2(0.005f)});
    return boxes;
}

// Kinds of collider: a long profile of short edges (its rays read columns), a comb of tall stacks
// (too many leaves in a column), one of very wide edges (no columns at all), and a handful.
std::vector<Segment> Profile(std::mt19937& random) {
    std::uniform_real_distribution<float> step(0.05f, 1.5f), rise(-1.0f, 0.6f);
    std::vector<Segment> shapes;
    glm::vec2 at(-100, 40);
    for (int i = 0; i < 400; ++i) {
        const glm::vec2 next = at + glm::vec2(step(random), rise(random));
        shapes.push_back({at, next});
        // Every so often the same edge twice, as a line solid from both sides is.
        if (i % 7 == 0) shapes.push_back({next, at});
        at = next;
    }
    return shapes;
}

std::vector<Segment> Comb(std::mt19937&) {
    std::vector<Segment> shapes;
    for (int tooth = 0; tooth < 8; ++tooth)
        for (int i = 0; i < 40; ++i)
            shapes.push_back({{tooth * 5.0f, i * 0.5f}, {tooth * 5.0f + 0.3f, i * 0.5f + 0.4f}});
    return shapes;
}

std::vector<Segment> Planks(std::mt19937& random) {
    std::uniform_real_distribution<float> y(-20, 20);
    std::vector<Segment> shapes;
    for (int i = 0; i < 60; ++i) shapes.push_back({{-50, y(random)}, {50, y(random)}});
    return shapes;
}

std::vector<Segment> Handful(std::mt19937&) { return {{{-3, 0}, {0, -1}}, {{0, -1}, {4, 1}}, {{-1, -4}, {1, -4}}}; }

// An index must offer every shape the ray meets no farther than its nearest hit, however the
// hits cut it short: the nearest hit is then right, and so is every tie at it.
TEST(StandingRayIndex, OffersEveryShapeAsNearAsTheNearestHit) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    for (auto make : {Profile, Comb, Planks, Handful}) {
        const std::vector<Segment> shapes = make(random);
        const StandingRayIndex index(BoxesOf(shapes));
        glm::vec2 low(1e9f), high(-1e9f);
        for (const Segment& s : shapes) {
            low = glm::min(low, glm::min(s.a, s.b));
            high = glm::max(high, glm::max(s.a, s.b));
        }
        for (int ray = 0; ray < 4000; ++ray) {
            const glm::vec2 from =
                low - glm::vec2(5) + (high - low + glm::vec2(10)) * glm::vec2(unit(random), unit(random));
            // Most rays look down at the slope, a little forward or back; the others any way.
            const float angle = ray % 4 ? -std::numbers::pi_v<float> / 2 + 0.2f * (unit(random) - 0.5f)
                                        : 2 * std::numbers::pi_v<float> * unit(random);
            const float length = ray % 3 ? 50.0f : 2.0f + 300.0f * unit(random);
            const glm::vec2 to = from + length * glm::vec2(std::cos(angle), std::sin(angle));
            const bool cuts = ray % 5 != 0;

            std::optional<float> nearest;
            std::set<size_t> offered;
            index.Cast(StandingRayIndex::Ray(from, to), 1.0f, [&](size_t shape, float limit) {
                offered.insert(shape);
                const std::optional<float> t = Crossing(from, to, shapes[shape]);
                if (!t || *t > limit) return limit;
                if (!nearest || *t < *nearest) nearest = *t;
                return cuts ? *t : limit;
            });

            std::optional<float> expected;
            for (const Segment& s : shapes) {
                if (const std::optional<float> t = Crossing(from, to, s))
                    expected = std::min(expected.value_or(*t), *t);
            }
            ASSERT_EQ(nearest, expected) << ray;
            for (size_t shape = 0; shape < shapes.size(); ++shape) {
                const std::optional<float> t = Crossing(from, to, shapes[shape]);
                if (t && (!cuts || *t == *expected)) {
                    EXPECT_TRUE(offered.count(shape)) << ray << " " << shape;
                }
            }
        }
    }
}

}  // namespace
