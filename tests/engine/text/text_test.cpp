/*
 * Exercises text from a single glyph up to a laid-out block, using the shipped faces and creating
 * no window. The font tests follow a glyph into the atlas, the layout tests turn strings into
 * measured lines and positioned quads, and the rich text tests look at the runs that markup is
 * split into. Widths are largely checked against each other, such as double size against single or
 * a tagged string against a plain one, so the expectations do not hang on the exact metrics of a
 * face. A layout test starts from the same plain settings and changes just what it is about.
 */
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace {

TextSettings Plain(float size = 40) {
    TextSettings s;
    s.size = size;
    return s;
}

TEST(Font, ShippedFacesLoadAndRasteriseIntoTheAtlas) {
    Font* regular = Font::Regular();
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(Font::Bold(), nullptr);
    // Taken before the glyph is first requested, because a repeated request returns the stored
    // glyph and need not change the atlas. No other test in this file asks for size 37.
    const uint64_t before = regular->Atlas().Version();
    const Glyph& a = regular->GetGlyph(U'A', 37);
    EXPECT_GT(a.size.x, 10);
    EXPECT_GT(a.advance, 15);
    EXPECT_GT(regular->Atlas().Version(), before);
    // The glyph's pixels are in the atlas where it says.
    int inked = 0;
    // Atlas rows lie Width() bytes apart, one byte per pixel. In an atlas 512 wide, pixel (2, 1)
    // of a glyph placed at (10, 3) is byte (3 + 1) * 512 + 12 = 2060. Each comparison adds 1 for a
    // pixel above half coverage.
    for (int y = 0; y < a.size.y; ++y)
        for (int x = 0; x < a.size.x; ++x)
            inked += regular->Atlas().Pixels()[size_t(a.atlasPosition.y + y) * size_t(regular->Atlas().Width()) +
                                               size_t(a.atlasPosition.x + x)] > 128;
    EXPECT_GT(inked, 20);
    // Compares addresses, not values: the second request has to find the stored glyph instead of
    // rasterising another.
    EXPECT_EQ(&regular->GetGlyph(U'A', 37), &a);
}

TEST(Font, MissingResourceGivesNull) { EXPECT_EQ(Font::Get("Fonts/NoSuchFace"), nullptr); }

TEST(GlyphAtlas, GrowsInsteadOfOverwriting) {
    GlyphAtlas atlas(64, 16);
    std::vector<uint8_t> block(30 * 30, 200);
    auto first = atlas.Add({30, 30}, block.data(), 30);
    auto second = atlas.Add({30, 30}, block.data(), 30);
    auto third = atlas.Add({30, 30}, block.data(), 30);
    ASSERT_TRUE(first && second && third);
    // Two blocks of 30 fit across 64 but three do not, so the third goes lower and the blocks
    // alone need 60 rows. The atlas began with 16, so it must have grown.
    EXPECT_GE(atlas.Height(), 62);
    EXPECT_NE(*first, *second);
    EXPECT_NE(third->y, first->y);
    // One pixel wider than the atlas: the result is empty, since growing in height cannot make
    // room for it.
    EXPECT_FALSE(atlas.Add({65, 1}, block.data(), 65));
}

TEST(TextLayout, MeasuresWidthThatGrowsWithTextAndSize) {
    const glm::vec2 short40 = MeasureText("JUMP", Plain(40));
    const glm::vec2 long40 = MeasureText("JUMP JUMP", Plain(40));
    const glm::vec2 short80 = MeasureText("JUMP", Plain(80));
    EXPECT_GT(short40.x, 60);
    // More than double, because the longer text holds the word twice and a space as well.
    EXPECT_GT(long40.x, short40.x * 2);
    // The tolerance is a tenth of the smaller width: if the word is 100 wide at size 40, then 190
    // to 210 passes at size 80.
    EXPECT_NEAR(short80.x, short40.x * 2, short40.x * 0.1);
    EXPECT_NEAR(short80.y, short40.y * 2, short40.y * 0.1);
    // Measuring is the same in units whatever the screen's pixel density.
    TextSettings dense = Plain(40);
    dense.pixelsPerUnit = 2;
    EXPECT_NEAR(MeasureText("JUMP", dense).x, short40.x, short40.x * 0.05);
}

TEST(TextLayout, WrapsAtWordsWithinTheWidth) {
    TextSettings s = Plain(40);
    s.wrap = true;
    s.width = 300;
    const TextBlock block = LayoutText("THE WIND IS TOO STRONG FOR A SAFE JUMP TODAY", s);
    ASSERT_GT(block.lines.size(), 2u);
    for (const TextLine& line : block.lines) EXPECT_LE(line.width, 300.0f);
    const float oneLine = LayoutText("X", Plain(40)).size.y;
    EXPECT_NEAR(block.size.y, oneLine * float(block.lines.size()), 0.01);
    // The plain settings passed here set neither wrap nor width, so PreferredHeight has to wrap at
    // its own width argument to reach the same height.
    EXPECT_FLOAT_EQ(PreferredHeight("THE WIND IS TOO STRONG FOR A SAFE JUMP TODAY", Plain(40), 300), block.size.y);
    // A word longer than the width is broken inside it rather than overflowing.
    const TextBlock word = LayoutText("AAAAAAAAAAAAAAAAAAAAAAAAAAAA", s);
    EXPECT_GT(word.lines.size(), 1u);
    for (const TextLine& line : word.lines) EXPECT_LE(line.width, 300.0f);
}

TEST(TextLayout, LineBreaksAndAlignment) {
    TextSettings s = Plain(40);
    s.width = 1000;
    s.alignment = HorizontalAlignment::RIGHT;
    const TextBlock block = LayoutText("ONE\n\nTHREE", s);
    // The empty line between the two breaks counts as a line of its own, with width 0.
    ASSERT_EQ(block.lines.size(), 3u);
    EXPECT_EQ(block.lines[1].width, 0);
    EXPECT_NEAR(block.quads.back().max.x, 1000, 6);
    s.alignment = HorizontalAlignment::CENTER;
    const TextBlock centred = LayoutText("ONE", s);
    // Left edge plus half the line's width is the line's middle, which belongs at half of 1000.
    EXPECT_NEAR(centred.quads.front().min.x + centred.lines[0].width / 2, 500, 10);
}

TEST(RichText, ParsesTheGameTags) {
    const auto runs = ParseRichText(
        "NAME <b>KOWALSKI</b> <color=#ff000080>red</color><size=20>s</size><size=50%>h</size><sprite=0> 150");
    // The space between the closing bold tag and the colour tag is a run too, runs[2], which makes
    // eight.
    ASSERT_EQ(runs.size(), 8u);
    EXPECT_EQ(runs[0].text, U"NAME ");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[1].text, U"KOWALSKI");
    EXPECT_FALSE(runs[2].bold);
    ASSERT_TRUE(runs[3].color);
    EXPECT_NEAR(runs[3].color->r, 1, 1e-6);
    EXPECT_NEAR(runs[3].color->a, 128 / 255.0, 1e-6);
    EXPECT_EQ(runs[4].size, 20.0f);
    EXPECT_FLOAT_EQ(runs[5].sizeScale, 0.5f);
    EXPECT_EQ(runs[6].sprite, 0);
    EXPECT_EQ(runs[7].text, U" 150");
}

TEST(RichText, UnknownOrBrokenTagsShowAsWritten) {
    struct Case {
        const char* text;
        std::u32string shown;
    } cases[] = {
        {"a<i>b", U"a<i>b"}, {"<color=blue>x", U"<color=blue>x"},
        {"1 < 2", U"1 < 2"}, {"<size=-3>y", U"<size=-3>y"},
        {"</b>z", U"z"},     {"\xff!", U"\uFFFD!"},
    };
    for (const Case& c : cases) {
        std::u32string shown;
        for (const TextRun& run : ParseRichText(c.text)) shown += run.text;
        // Joins the text of the runs, so a tag that was understood leaves nothing behind while a
        // rejected one reappears in full.
        EXPECT_EQ(shown, c.shown) << c.text;
    }
    EXPECT_EQ(ParseRichText("<b>x</b>", false).front().text, U"<b>x</b>");
}

TEST(TextLayout, InlineIconTakesRoomAndIsReported) {
    const TextBlock coins = LayoutText("<sprite=0> 150", Plain(40));
    const TextBlock plain = LayoutText(" 150", Plain(40));
    EXPECT_GT(coins.size.x, plain.size.x + 35);
    ASSERT_FALSE(coins.quads.empty());
    EXPECT_EQ(coins.quads.front().sprite, 0);
    EXPECT_GT(MeasureText("<b>WWWW</b>", Plain(40)).x, MeasureText("WWWW", Plain(40)).x);
}

// The player panel's change markers: a gap, a raised and tinted icon, and the raised number.
TEST(TextLayout, GapsRaisedRunsAndTintedIconsOfTheCoinAndChangeLabels) {
    // Subtracting the two widths cancels the icon and digits and leaves just the gap.
    EXPECT_NEAR(MeasureText("<sprite=0><space=5>150", Plain(40)).x - MeasureText("<sprite=0>150", Plain(40)).x, 5,
                1e-3f);
    // The voffset and colour tags are never closed, so they hold to the end and cover both the
    // icon and the number.
    const TextBlock change = LayoutText("<voffset=11><color=#0E8C50><sprite=2 tint=1><size=32>10</size>", Plain(40));
    const TextBlock flat = LayoutText("<color=#0E8C50><sprite=2 tint=1><size=32>10</size>", Plain(40));
    ASSERT_EQ(change.quads.size(), flat.quads.size());
    ASSERT_FALSE(change.quads.empty());
    EXPECT_EQ(change.quads.front().sprite, 2);
    EXPECT_NEAR(change.quads.front().color.g, 0x8C / 255.0f, 1e-3f) << "the icon takes the text's colour";
    for (size_t i = 0; i < change.quads.size(); ++i)
        EXPECT_NEAR(change.quads[i].min.y - flat.quads[i].min.y, 11, 1e-3f);
    EXPECT_EQ(LayoutText("<sprite=1>", Plain(40)).quads.front().color, glm::vec4(1)) << "untinted icons keep theirs";
    std::u32string shown;
    for (const TextRun& run : ParseRichText("<sprite=1 glow=2>x")) shown += run.text;
    EXPECT_EQ(shown, U"<sprite=1 glow=2>x");
}

}  // namespace
