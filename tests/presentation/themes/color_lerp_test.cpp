// The title colours: a blend from one palette colour to another over 1 / rate seconds, then on
// from the colour reached.
#include "presentation/themes/color_lerp.h"
#include "engine/core/game_object.h"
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
    lerp->drawBelow = [&](int) { return draws[next++]; };
    lerp->rate = 2;
    engine->RunFrames(1);
    EXPECT_EQ(lerp->indexStart, 0);
    EXPECT_EQ(lerp->indexEnd, 2);
    // A quarter of a blend: 1/8 s.
    engine->RunFrames(7);
    const glm::vec4 quarter = block.Find("Title").Get<Text>()->Color();
    EXPECT_GT(quarter.r, 0.6f);
    EXPECT_GT(quarter.b, 0.1f);
    EXPECT_EQ(block.Find("SubTitle").Get<Text>()->Color(), quarter);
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

}  // namespace
