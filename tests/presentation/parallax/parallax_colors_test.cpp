#include "presentation/parallax/parallax_colors.h"
#include "presentation/parallax/parallax_art.h"
#include "presentation/parallax/parallax_presets.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

TEST(ParallaxArt, StoredTypesConvertToArtTypesWithTheirLayerCounts) {
    struct Case {
        int stored, art, layers;
    };
    for (const Case& c : {Case{0, 1, 5}, Case{1, 6, 5}, Case{2, 7, 5}, Case{3, 3, 5}, Case{6, 2, 5}, Case{7, 1, 5},
                          Case{10, 10, 5}, Case{11, 11, 7}, Case{12, 12, 6}, Case{13, 13, 7}, Case{14, 14, 6},
                          Case{19, 19, 5}, Case{99, 99, 5}, Case{-3, -3, 5}}) {
        const int art = ParallaxArt::ConvertParallaxType(c.stored);
        EXPECT_EQ(art, c.art) << c.stored;
        EXPECT_EQ(ParallaxArt::LayersNumber(art), c.layers) << c.stored;
    }
    const auto challenge = ParallaxArt::YOffset(99);
    EXPECT_EQ(std::vector<float>(challenge.begin(), challenge.begin() + 5),
              (std::vector<float>{0, -1.5f, -2.5f, -0.25f, -0.5f}));
    // Art types without a row of their own take the common one.
    EXPECT_EQ(ParallaxArt::YOffset(7)[3], -1.5f);
    EXPECT_EQ(ParallaxArt::LayerResource(11, 0), "Backgrounds/0/0.Layer0");
    EXPECT_EQ(ParallaxArt::LayerResource(11, 6), "Backgrounds/11/11.Layer6");
}

TEST(ParallaxColors, MissingLayerColoursDarkenFromTheLastAndExtraOnesAreDropped) {
    const std::vector<glm::vec4> p1 = ParallaxPresets::Get(1).Colors();
    const std::vector<glm::vec4> seven = ParallaxColors::ExtendColors(p1, 7);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_NEAR(seven[5].g, p1[4].g * 0.85f, 1e-6f);
    EXPECT_NEAR(seven[6].b, p1[4].b * 0.7225f, 1e-6f);
    EXPECT_EQ(seven[6].a, 1);
    const std::vector<glm::vec4> p20 = ParallaxPresets::Get(20).Colors();
    ASSERT_EQ(p20.size(), 7u);
    EXPECT_EQ(ParallaxColors::ExtendColors(p20, 5), std::vector<glm::vec4>(p20.begin(), p20.begin() + 5));
}

TEST(ParallaxPresets, TheRandomLookHoldsTheFirstPresetAndUnknownKeysDrawOne) {
    EXPECT_EQ(ParallaxPresets::Get(0).Colors(), ParallaxPresets::Get(1).Colors());
    EXPECT_NEAR(ParallaxPresets::Get(1).Colors()[0].r, 0xE1 / 255.0f, 1e-6f);
    EXPECT_EQ(ParallaxPresets::GetCount(), 22);
    // A draw of 5.7 picks P5.
    const auto drawn = ParallaxPresets::Get(40, [](float, float) { return 5.7f; });
    EXPECT_EQ(drawn.Colors(), ParallaxPresets::Get(5).Colors());
}

TEST(ParallaxColors, TheInRunShadeStopsAtTheFirstCandidateFarEnoughFromTheReference) {
    struct Case {
        float reference, inRun, slope;
    };
    // White and black stop at once (offset 90); grey 0.5 darkens 7 steps to 83, grey 0.45
    // lightens 17 steps to 107.
    for (const Case& c :
         {Case{1, 145 / 255.0f, 1}, Case{0, 90 / 255.0f, 200 / 255.0f},
          Case{0.5f, (27.5f + 83) / 255.0f, 227.5f / 255.0f}, Case{0.45f, (24.75f + 107) / 255.0f, 224.75f / 255.0f}}) {
        const glm::vec4 grey(c.reference, c.reference, c.reference, 1);
        EXPECT_NEAR(ParallaxColors::InRunShade(grey).r, c.inRun, 1e-5f) << c.reference;
        EXPECT_NEAR(ParallaxColors::SlopeShade(grey).g, c.slope, 1e-5f) << c.reference;
    }
}

// A source that hands out the given values in turn (then 0.5).
struct Scripted {
    std::deque<float> values;
    float operator()(float a, float b) {
        if (values.empty()) return (a + b) / 2;
        const float u = values.front();
        values.pop_front();
        return a + (b - a) * u;
    }
};

TEST(ParallaxColors, ARandomLookShadesTheHillOnlyForSomeDraws) {
    const ColorPresets& preset = ParallaxPresets::Get(0);
    const std::vector<glm::vec4> venue = ParallaxPresets::Get(3).Colors();
    // A preset of its own: the venue's colours, no shade.
    auto own = ParallaxColors::SelectParallaxColors(3, venue, 5, true, preset, Scripted{});
    EXPECT_EQ(own.colors, venue);
    EXPECT_FALSE(own.hillShadeFrom);
    // Draws: grey palette (2 + 2 x 4), then u.
    auto draws = [](float u) {
        Scripted s;
        for (int i = 0; i < 10; ++i) s.values.push_back(0.5f);
        s.values.push_back(u);
        return s;
    };
    // Training, u < 0.5: a coloured sky over greys, shaded from the sky.
    auto training = ParallaxColors::SelectParallaxColors(0, venue, 5, true, preset, draws(0.2f));
    ASSERT_TRUE(training.hillShadeFrom);
    EXPECT_EQ(*training.hillShadeFrom, training.colors.front());
    EXPECT_NEAR(training.colors[1].r, training.colors[1].b, 1e-6f);
    // Other modes, u >= 0.6: a new grey palette, shaded from its nearest layer.
    auto shaded = ParallaxColors::SelectParallaxColors(0, venue, 5, false, preset, draws(0.7f));
    ASSERT_TRUE(shaded.hillShadeFrom);
    EXPECT_EQ(*shaded.hillShadeFrom, shaded.colors.back());
    // u < 0.6: the hill keeps its colours.
    auto plain = ParallaxColors::SelectParallaxColors(0, venue, 7, false, preset, draws(0.3f));
    EXPECT_FALSE(plain.hillShadeFrom);
    EXPECT_EQ(plain.colors.size(), 7u);
}

}  // namespace
