// The text module's assertions (engine/core/assert.h) on what its callers must respect: each aborts
// with the condition that failed. They are active in the Checked build that the tests run in.
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"

#include "tests/support/assert_death_test.h"

#include <functional>
#include <vector>

namespace {

class TextAssertDeathTest : public AssertDeathTest {};

TEST_F(TextAssertDeathTest, EachMisuseAbortsWithItsCondition) {
    Font* font = Font::Regular();
    ASSERT_NE(font, nullptr);
    GlyphAtlas atlas(64, 16);
    const std::vector<uint8_t> block(64, 200);
    struct Case {
        const char* name;
        std::function<void()> misuse;
        const char* condition;
    } cases[] = {
        {"a glyph of no size", [&] { font->GetGlyph(U'A', 0); }, "pixelSize > 0"},
        {"metrics of a negative size", [&] { font->Metrics(-3); }, "pixelSize > 0"},
        {"an atlas without width", [] { GlyphAtlas(0, 16); }, "width > 0 && initialHeight > 0"},
        {"an atlas without height", [] { GlyphAtlas(64, 0); }, "width > 0 && initialHeight > 0"},
        {"a block of negative size",
         [&] {
             atlas.Add({-1, 4}, block.data(), 4);
         },
         "size.x >= 0 && size.y >= 0"},
        {"a block without pixels",
         [&] {
             atlas.Add({4, 4}, nullptr, 4);
         },
         "alpha \\|\\| size.x == 0 \\|\\| size.y == 0"},
        {"rows closer than the width",
         [&] {
             atlas.Add({8, 2}, block.data(), 4);
         },
         "pitch >= size.x"},
    };
    for (const Case& c : cases) EXPECT_DEATH(c.misuse(), std::string("assertion failed: ") + c.condition) << c.name;
}

}  // namespace
