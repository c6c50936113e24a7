/*
 * Checks colour parsing, random sky and jitter colours, packed palettes and gradients, comparing
 * floats by distance so that rounding does not matter. The random tests run generators with equal
 * seeds side by side, which shows both that results repeat and how many draws a function takes.
 */
#include "foundation/helpers/colors_library.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <set>
#include <tuple>

namespace {

TEST(ColorsLibrary, HexTextsBecomeColours) {
    struct Case {
        const char* hex;
        glm::vec4 color;
    };
    // Parsing divides a byte by 255: 0x9B is 155, so green is 155/255. Six digits give alpha 1,
    // and a fourth pair sets it, as 80 gives 128/255. A leading "#", "0x" or nothing makes no
    // difference.
    const glm::vec4 peach(1, 155 / 255.0f, 124 / 255.0f, 1);
    for (const Case& c : {Case{"#FF8000", {1, 128 / 255.0f, 0, 1}}, Case{"0x00FF0080", {0, 1, 0, 128 / 255.0f}},
                          Case{"336699", {0.2f, 0.4f, 0.6f, 1}}, Case{"FF9B7C", peach}, Case{"#FF9B7C", peach},
                          Case{"0xFF9B7C", peach}, Case{"FF9B7C80", {peach.r, peach.g, peach.b, 128 / 255.0f}}}) {
        EXPECT_LT(glm::distance(ColorsLibrary::hexToColor(c.hex), c.color), 1e-6f) << c.hex;
    }
}

TEST(ColorsLibrary, TheSkyColourTakesOneDrawFromTheTable) {
    std::set<std::tuple<float, float, float>> seen;
    for (int seed = 1; seed <= 200; ++seed) {
        RandomMine picked(seed), reference(seed);
        const glm::vec4 sky = ColorsLibrary::GetRandomSkyFogColor(picked);
        // Skips one draw on the twin generator. The next draws then agree only if the sky colour
        // moved its own generator on by the same amount; an extra draw would shift later random
        // results.
        reference.Range(0.0f, 1.0f);
        EXPECT_EQ(picked.Range(0.0f, 1.0f), reference.Range(0.0f, 1.0f)) << seed;
        EXPECT_EQ(sky.a, 1);
        EXPECT_GT(sky.r, 0.5f) << seed;
        seen.insert({sky.r, sky.g, sky.b});
    }
    EXPECT_GT(seen.size(), 15u);
}

TEST(ColorsLibrary, TheJitterStaysWithinItsRangesAndRepeatsForASeed) {
    // Alpha starts at 0.5 so that the check for 1 shows it is set, not carried over.
    const glm::vec4 color(0.6f, 0.75f, 0.9f, 0.5f);
    for (int seed = 1; seed <= 50; ++seed) {
        RandomMine first(seed), second(seed);
        const glm::vec4 a = ColorsLibrary::HSVRandomizer(first, color, 0.01f, 0.025f, 0.01f);
        EXPECT_EQ(a, ColorsLibrary::HSVRandomizer(second, color, 0.01f, 0.025f, 0.01f));
        EXPECT_EQ(a.a, 1);
        // Value is the brightest channel: it moves by at most 0.01; the others follow closely.
        EXPECT_NEAR(std::max({a.r, a.g, a.b}), 0.9f, 0.0101f);
        EXPECT_LT(glm::distance(glm::vec3(a), glm::vec3(color)), 0.05f);
    }
    // Nothing to jitter by: the colour comes back, with alpha 1.
    RandomMine still(3);
    EXPECT_LT(glm::distance(ColorsLibrary::HSVRandomizer(still, color, 0, 0, 0), glm::vec4(0.6f, 0.75f, 0.9f, 1)),
              1e-5f);
}

glm::vec4 Channels(int r, int g, int b, int a) { return ColorsLibrary::Channels(r, g, b, a); }

void ExpectNear(glm::vec4 actual, glm::vec4 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-5f); }

TEST(ColorsLibrary, PackedPalettesHoldRedInTheLowestByte) {
    ExpectNear(ColorsLibrary::FromPacked(ColorsLibrary::red), Channels(255, 30, 44, 255));
    ExpectNear(ColorsLibrary::FromPacked(ColorsLibrary::MiniChat::green), Channels(0, 153, 96, 255));
    // This colour is compared without FromPacked: it is already in float channels, with its own
    // alpha of 102/255.
    ExpectNear(ColorsLibrary::HCM::cyan, Channels(153, 217, 234, 102));
    ExpectNear(ColorsLibrary::TableItem::Background::gold, Channels(156, 131, 33, 255));
    // The second argument replaces the colour's own alpha of 1, so both ends must show 0.4.
    const Gradient trail = ColorsLibrary::GetGradient(Channels(30, 255, 170, 255), 0.4f);
    ExpectNear(trail.Evaluate(0), glm::vec4(glm::vec3(Channels(30, 255, 170, 255)), 0.4f));
    ExpectNear(trail.Evaluate(1), glm::vec4(glm::vec3(Channels(30, 255, 170, 255)), 0.4f));
}

}  // namespace
