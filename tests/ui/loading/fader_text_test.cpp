// Where the fade's texts go: sized by the screen's width, the landscape block 75 px higher.
#include "ui/loading/fader_text.h"

#include <gtest/gtest.h>

namespace {

TEST(FaderTextLayout, SizesByWidthAndLiftsTheLandscapeBlock) {
    FaderText text;
    text.title = "SEASON";
    text.LocalRecord = "LOCAL BEST: 98.50 m";
    float x = 0;
    const auto portrait = text.Lines(1080, 1920, x);
    // c = int(1080 / 1440 x 200) = 150; e = 150 / 130.
    EXPECT_EQ(portrait[0].size, 150);
    EXPECT_EQ(portrait[1].size, 50);
    EXPECT_EQ(x, 490);
    const float y0 = 1920 / 2 - 1920 * 2 / 32;
    EXPECT_NEAR(portrait[0].top, y0 - 50 * 150 / 130.0f, 1e-3f);
    // Without a global record the local one takes its row.
    EXPECT_NEAR(portrait[3].top, y0 + 200 * 150 / 130.0f, 1e-3f);
    EXPECT_EQ(portrait.size(), 4u);
    const auto landscape = text.Lines(2160, 1920, x);
    const float e = static_cast<int>(2160 / 1440.0f * 200) / 130.0f / 1.15f;
    EXPECT_NEAR(landscape[0].top, y0 - 75 - 50 * e, 1e-3f);
    text.GlobalRecord = "GLOBAL BEST: 101.00 m";
    EXPECT_EQ(text.Lines(1080, 1920, x).size(), 5u);
}

}  // namespace
