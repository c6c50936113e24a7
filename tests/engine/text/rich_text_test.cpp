// The markup reader's whole output for the forms a label or text from outside can take:
// nesting, tags left open or closed without opening, unknown and broken tags, every colour form.
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One style mark: a letter and a number, printf style.
template <typename... Values>
std::string Mark(const char* format, Values... values) {
    char text[32];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

int Byte(float channel) { return int(std::lround(channel * 255)); }

// One run as "{style}text": b bold, #rrggbbaa colour, s absolute size, x relative size, v raised,
// i inline icon (t tinted), g gap; runs joined by "|".
std::string Describe(const std::vector<TextRun>& runs) {
    std::string all;
    for (const TextRun& run : runs) {
        std::vector<std::string> style;
        if (run.bold) style.push_back("b");
        if (const auto& c = run.color)
            style.push_back(Mark("#%02x%02x%02x%02x", Byte(c->r), Byte(c->g), Byte(c->b), Byte(c->a)));
        if (run.size) style.push_back(Mark("s%g", double(*run.size)));
        if (run.sizeScale != 1) style.push_back(Mark("x%g", double(run.sizeScale)));
        if (run.voffset != 0) style.push_back(Mark("v%g", double(run.voffset)));
        if (run.sprite >= 0) style.push_back(Mark(run.tint ? "i%dt" : "i%d", run.sprite));
        if (run.space > 0 || (run.sprite < 0 && run.text.empty())) style.push_back(Mark("g%g", double(run.space)));
        if (!all.empty()) all.push_back('|');
        for (size_t k = 0; k < style.size(); ++k) all.append(k == 0 ? "{" : " ").append(style[k]);
        if (!style.empty()) all.push_back('}');
        all.append(EncodeUtf8(run.text));
    }
    return all;
}

TEST(RichText, ReadsEveryFormOfTheMarkup) {
    struct Case {
        const char* text;
        const char* runs;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"<b></b>", ""},
        // Nesting, and a closing tag ends the innermost style whatever its name.
        {"<b>a<color=#f00>b</color>c</b>d", "{b}a|{b #ff0000ff}b|{b}c|d"},
        {"<b>a<color=#f00>b</b>c</color>d", "{b}a|{b #ff0000ff}b|{b}c|d"},
        {"<size=20>a<voffset=4>b</voffset>c</size>", "{s20}a|{s20 v4}b|{s20}c"},
        // Left open, or closed without opening.
        {"<b>open", "{b}open"},
        {"<size=20>a<b>b", "{s20}a|{b s20}b"},
        {"</color>x</b></size></voffset>", "x"},
        // Unknown, misspelt or broken tags show as written, within the run around them.
        {"a<i>b</i>c", "a<i>b</i>c"},
        {"<B>x</B>", "<B>x</B>"},
        {"<b >x</b >", "<b >x</b >"},
        {"<b=1>x", "<b=1>x"},
        {"<color>x", "<color>x"},
        {"<<b>x", "<<b>x"},
        {"a < b > c", "a < b > c"},
        {"1 < 2", "1 < 2"},
        {"a>b", "a>b"},
        {"&lt;b&gt;x", "&lt;b&gt;x"},
        {"<b>a<i>b</b>", "{b}a<i>b"},
        // Every colour form, quoted or not.
        {"<color=#0f08>x", "{#00ff0088}x"},
        {"<color=#12AB34>x", "{#12ab34ff}x"},
        {"<color=#12ab3480>x", "{#12ab3480}x"},
        {"<color=\"#00f\">x", "{#0000ffff}x"},
        {"<color='#00f'>x", "{#0000ffff}x"},
        {"<color=#12345>x", "<color=#12345>x"},
        {"<color=#ggg>x", "<color=#ggg>x"},
        {"<color=red>x", "<color=red>x"},
        {"<color=>x", "<color=>x"},
        {"<color=\"#00f'>x", "<color=\"#00f'>x"},
        {"<color=#f00\xc5\xbc>x", "<color=#f00\xc5\xbc>x"},
        // Sizes: a relative size drops an absolute one, an absolute one keeps the scale.
        {"<size=50%>a", "{x0.5}a"},
        {"<size=20><size=50%>a", "{x0.5}a"},
        {"<size=50%><size=20>a", "{s20 x0.5}a"},
        {"<size= 20 >a", "{s20}a"},
        {"<size=0>a", "<size=0>a"},
        {"<size=-3>a", "<size=-3>a"},
        {"<size=%>a", "<size=%>a"},
        {"<size=big>a", "<size=big>a"},
        // Icons and gaps take the style around them.
        {"<sprite=0><space=5>150", "{i0}|{g5}|150"},
        {"<b><color=#0E8C50><sprite=2 tint=1></color></b>", "{b #0e8c50ff i2t}"},
        {"<sprite=2 tint=0>", "{i2}"},
        {"<sprite='4'>", "{i4}"},
        {"<sprite=-1>", "<sprite=-1>"},
        {"<sprite= 0>", "<sprite= 0>"},
        {"<sprite=1 glow=2>x", "<sprite=1 glow=2>x"},
        {"<sprite=x>", "<sprite=x>"},
        {"<space=0>a", "{g0}|a"},
        {"<space=-1>a", "<space=-1>a"},
        {"<voffset=-4>a</voffset>b", "{v-4}a|b"},
        {"<voffset=up>a", "<voffset=up>a"},
        // Text that is not UTF-8 still shows where it was.
        {"\xff<b>\xc5</b>", "\xef\xbf\xbd|{b}\xef\xbf\xbd"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.text)), c.runs) << c.text;
}

TEST(RichText, WithoutMarkupTheWholeTextIsOnePlainRun) {
    EXPECT_EQ(Describe(ParseRichText("<b>a</b><sprite=0>", false)), "<b>a</b><sprite=0>");
    EXPECT_EQ(ParseRichText("", false).size(), 1u);
}

}  // namespace
