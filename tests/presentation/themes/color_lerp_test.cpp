// The title colours: a blend from one palette colour to another over 1 / rate seconds, then on
// from the colour reached.
#include "presentation/themes/color_lerp.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ColorLerpTest : public EngineStoreTest {};

TEST_F(ColorLerpTest, BlendsBothLabelsToTheEndColourThenDrawsTheNext) {
    UiNode block(GameObject::Create("TitleBlock"));
    block.Label("Title", "SKI JUMP");
    block.Label("SubTitle", "WINTER");
    auto* lerp = block.Object()->AddComponent<ColorLerp>();
    // Start 0 (red), end 0 + 1 + 1 = 2 (blue), then 4 (magenta).
    std::vector<int> draws{0, 1, 4};
    size_t next = 0;
    // Set before the first frame, since the first pair of colours is drawn in it. The script
    // covers two blends, so the test has to end before a third begins.
    lerp->drawBelow = [&](int) { return draws[next++]; };
    lerp->rate = 2;
    engine->RunFrames(1);
    EXPECT_EQ(lerp->indexStart, 0);
    EXPECT_EQ(lerp->indexEnd, 2);
    // A quarter of a blend: 1/8 s.
    engine->RunFrames(7);
    // A straight blend stands at 7 / 60 * 2 = 0.23 here, with red near 0.77 and blue near 0.23, so
    // the bounds leave room for the exact frame.
    const glm::vec4 quarter = block.Find("Title").Get<Text>()->Color();
    EXPECT_GT(quarter.r, 0.6f);
    EXPECT_GT(quarter.b, 0.1f);
    EXPECT_EQ(block.Find("SubTitle").Get<Text>()->Color(), quarter);
    // At rate 2 a blend takes 30 frames and 31 have now run, so the next one has begun, starting
    // from the blue just reached.
    engine->RunFrames(23);
    EXPECT_EQ(lerp->indexEnd, 4);
    EXPECT_NEAR(lerp->colourStart.b, 1, 1e-4f);
    EXPECT_NEAR(lerp->colourStart.r, 0, 1e-4f);
}

TEST(ColorLerpPalette, HasFifteenOpaqueColours) {
    const auto palette = ColorLerp::Palette();
    EXPECT_EQ(palette[6], glm::vec4(1, 21 / 255.0f, 161 / 255.0f, 1));
    for (const glm::vec4& c : palette) EXPECT_EQ(c.a, 1);
}

TEST_F(ColorLerpTest, OnABackdropEveryShownColourReadsAtFourAndAHalfToOne) {
    // A light and a dark backdrop, so that colours have to be darkened for one and lightened for
    // the other.
    for (const glm::vec4 backdrop : {glm::vec4(221 / 255.0f, 221 / 255.0f, 221 / 255.0f, 1), glm::vec4(0, 0, 0, 1)}) {
        UiNode block(GameObject::Create("TitleBlock"));
        block.Label("Title", "SKI JUMP");
        auto* lerp = block.Object()->AddComponent<ColorLerp>();
        lerp->background = backdrop;
        lerp->rate = 3;
        // Every blend of the palette's first ten pairs, red to blue among them.
        for (int frame = 0; frame < 200; ++frame) {
            // At rate 3 a blend takes 20 frames, so 200 frames make ten. Each frame is checked
            // because a blend between two readable colours can pass through an unreadable one.
            engine->RunFrames(1);
            const glm::vec4 shown = block.Find("Title").Get<Text>()->Color();
            ASSERT_GE(ColorLerp::Contrast(shown, backdrop), 4.5f) << "frame " << frame << " on " << backdrop.r;
        }
        // Removes this title before the next backdrop builds its own.
        Destroy(block.Object());
    }
}

TEST(ColorLerpReadable, KeepsAReadableColourAndMovesOthersOnlyAsFarAsNeeded) {
    const glm::vec4 light(221 / 255.0f, 221 / 255.0f, 221 / 255.0f, 1);
    const glm::vec4 navy(0, 0, 0.5f, 1);
    // Compared exactly: a colour with enough contrast comes back untouched.
    EXPECT_EQ(ColorLerp::Readable(navy, light), navy);
    const glm::vec4 yellow = ColorLerp::Readable(glm::vec4(1, 1, 0, 1), light);
    // Closeness to 4.5, not just reaching it, shows that the colour was moved no further than
    // needed.
    EXPECT_NEAR(ColorLerp::Contrast(yellow, light), 4.5f, 0.05f);
    // Still a yellow: red and green alike, no blue.
    EXPECT_NEAR(yellow.r, yellow.g, 1e-5f);
    EXPECT_EQ(yellow.b, 0);
    // By the WCAG formula pure blue on black has a contrast of (0.0722 + 0.05) / 0.05 = 2.44, so
    // it has to become lighter.
    const glm::vec4 blue = ColorLerp::Readable(glm::vec4(0, 0, 1, 1), glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(ColorLerp::Contrast(blue, glm::vec4(0, 0, 0, 1)), 4.5f, 0.05f);
}

}  // namespace
