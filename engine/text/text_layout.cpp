/*
 * Turns a text into positioned quads for glyphs and icons, with line boxes and a total size.
 * LayoutText runs three steps: BuildAtoms flattens the parsed runs into atoms with font, size and
 * advance, BreakLines cuts that list into index ranges, and a last pass places each range from the
 * top down. Font measurements are in pixels and are divided by pixelsPerUnit, so the results are
 * in units. MeasureText and PreferredHeight run the same full layout and keep only its size, so
 * measured and placed text agree.
 */
#include "engine/text/text_layout.h"

#include "engine/text/rich_text.h"

#include <algorithm>
#include <cmath>

namespace {

// One placeable item: a character or an inline icon, with its resolved style.
struct Atom {
    char32_t codepoint = 0;
    int sprite = -1;
    Font* font = nullptr;
    int pixelSize = 1;
    float size = 0;  // units
    float advance = 0;
    glm::vec4 color{1.0f};
    bool tint = false;
    // A blank advance taken from a run's space. It draws nothing and, unlike a space character, is
    // neither trimmed nor a place to wrap.
    bool gap = false;
    float voffset = 0;
};

bool IsSpace(const Atom& a) { return a.sprite < 0 && !a.gap && (a.codepoint == U' ' || a.codepoint == U'\t'); }
bool IsNewline(const Atom& a) { return a.sprite < 0 && a.codepoint == U'\n'; }

// Icons sit on the baseline and are as tall as the text's capitals, roughly.
constexpr float SpriteScale = 1.0f;
// A share of the text size, added after the icon: at size 32 an icon advances 35.2 units.
constexpr float SpriteGap = 0.1f;

std::vector<Atom> BuildAtoms(std::string_view text, const TextSettings& s, Font* regular, Font* bold) {
    std::vector<Atom> atoms;
    for (const TextRun& run : ParseRichText(text, s.richText)) {
        // An explicit run size replaces the base size; otherwise the base is scaled, so 32 with a
        // scale of 0.5 gives 16.
        const float size = run.size ? *run.size : s.size * run.sizeScale;
        Font* font = run.bold && bold ? bold : regular;
        // Glyphs are rasterised at whole pixels, at least 1: size 10 at 1.25 pixels per unit is
        // 12.5 and rounds to 13.
        const int pixelSize = std::max(1, int(std::lround(size * s.pixelsPerUnit)));
        // A run's own colour still takes the block's alpha, so fading the whole text fades
        // coloured runs too.
        const glm::vec4 color = run.color ? *run.color * glm::vec4(1, 1, 1, s.color.a) : s.color;
        if (run.sprite >= 0) {
            Atom a;
            a.sprite = run.sprite;
            a.font = font;
            a.pixelSize = pixelSize;
            a.size = size;
            a.advance = size * (SpriteScale + SpriteGap);
            a.color = color;
            a.tint = run.tint;
            a.voffset = run.voffset;
            atoms.push_back(a);
            continue;
        }
        if (run.space > 0) {
            Atom a;
            a.gap = true;
            a.font = font;
            a.pixelSize = pixelSize;
            a.size = size;
            a.advance = run.space;
            atoms.push_back(a);
            continue;
        }
        for (char32_t c : run.text) {
            // Dropping the carriage return makes a CR LF pair count as one line break.
            if (c == U'\r') continue;
            Atom a;
            a.codepoint = c;
            a.font = font;
            a.pixelSize = pixelSize;
            a.size = size;
            a.color = color;
            a.voffset = run.voffset;
            // A newline keeps an advance of 0, and a tab is as wide as one space.
            if (c != U'\n' && font)
                a.advance = font->GetGlyph(c == U'\t' ? U' ' : c, pixelSize).advance / s.pixelsPerUnit;
            atoms.push_back(a);
        }
    }
    return atoms;
}

struct LineRange {
    size_t begin;
    size_t end;  // exclusive; trailing spaces left out
};

// Greedy wrapping over half-open index ranges. With width 10 and advances of 2, "aaa bbb"
// overflows at the second b: the first line is "aaa", and the new line starts at the first b with
// the pen at 2.
std::vector<LineRange> BreakLines(const std::vector<Atom>& atoms, bool wrap, float width) {
    std::vector<LineRange> lines;
    size_t begin = 0;
    float pen = 0;
    size_t lastBreak = std::string::npos;  // index of the space after which the line may end
    // Reads begin by reference, so a line has to be pushed before begin moves on to the next one.
    auto trimmedEnd = [&](size_t end) {
        while (end > begin && IsSpace(atoms[end - 1])) --end;
        return end;
    };
    for (size_t i = 0; i < atoms.size(); ++i) {
        const Atom& a = atoms[i];
        if (IsNewline(a)) {
            lines.push_back({begin, trimmedEnd(i)});
            begin = i + 1;
            pen = 0;
            lastBreak = std::string::npos;
            continue;
        }
        // Spaces may hang past the width, since they are trimmed later. Requiring i > begin gives
        // each line at least one atom, so an atom wider than the box cannot cause endless empty
        // lines.
        if (wrap && width > 0 && !IsSpace(a) && pen + a.advance > width && i > begin) {
            // Without a space on this line the word itself is split, before the atom that
            // overflows.
            size_t next = i;
            if (lastBreak != std::string::npos && lastBreak >= begin) next = lastBreak + 1;
            lines.push_back({begin, trimmedEnd(next)});
            begin = next;
            while (begin < i && IsSpace(atoms[begin])) ++begin;
            pen = 0;
            // The part of the word carried over to the new line already takes up room there.
            for (size_t k = begin; k < i; ++k) pen += atoms[k].advance;
            lastBreak = std::string::npos;
        }
        if (IsSpace(a)) lastBreak = i;
        pen += a.advance;
    }
    // Pushed even when nothing is left, so an empty text has one line and a final newline adds an
    // empty one.
    lines.push_back({begin, trimmedEnd(atoms.size())});
    return lines;
}

}  // namespace

TextBlock LayoutText(std::string_view text, const TextSettings& s) {
    Font* regular = s.font ? s.font : Font::Regular();
    Font* bold = s.boldFont ? s.boldFont : Font::Bold();
    TextBlock block;
    // Past this check every atom has a font, because BuildAtoms falls back to the regular face
    // when there is no bold one.
    if (!regular || s.pixelsPerUnit <= 0) return block;
    const std::vector<Atom> atoms = BuildAtoms(text, s, regular, bold);
    const int basePixels = std::max(1, int(std::lround(s.size * s.pixelsPerUnit)));

    float top = 0;
    for (const LineRange& range : BreakLines(atoms, s.wrap, s.width)) {
        float ascender = 0, lineHeight = 0, width = 0;
        for (size_t i = range.begin; i < range.end; ++i) {
            const Atom& a = atoms[i];
            const FontMetrics m = a.font->Metrics(a.pixelSize);
            ascender = std::max(ascender, m.ascender / s.pixelsPerUnit);
            lineHeight = std::max(lineHeight, m.lineHeight / s.pixelsPerUnit);
            width += a.advance;
        }
        // A line with nothing to measure takes the regular face at the base size, so blank lines
        // keep their height.
        if (range.begin == range.end) {
            const FontMetrics m = regular->Metrics(basePixels);
            ascender = m.ascender / s.pixelsPerUnit;
            lineHeight = m.lineHeight / s.pixelsPerUnit;
        }
        if (range.end > range.begin && IsSpace(atoms[range.end - 1])) width -= atoms[range.end - 1].advance;
        const float box = std::max(s.width, 0.0f);
        float pen = s.alignment == HorizontalAlignment::CENTER  ? (box - width) * 0.5f
                    : s.alignment == HorizontalAlignment::RIGHT ? box - width
                                                                : 0.0f;
        if (box <= 0) pen = s.alignment == HorizontalAlignment::LEFT ? 0.0f : pen;
        // The tallest ascender sets one baseline for the line, so runs of different sizes stand
        // level.
        const float baseline = top - ascender;
        for (size_t i = range.begin; i < range.end; ++i) {
            const Atom& a = atoms[i];
            if (a.sprite >= 0) {
                TextQuad q;
                const float side = a.size * SpriteScale;
                // The icon's bottom edge hangs 0.15 of its size below the baseline, 4.8 units at
                // size 32.
                q.min = {pen, baseline + a.voffset - a.size * 0.15f};
                q.max = q.min + glm::vec2(side);
                q.sprite = a.sprite;
                // An untinted icon keeps its own colours but still fades with the text's alpha.
                q.color = a.tint ? a.color : glm::vec4(1, 1, 1, a.color.a);
                block.quads.push_back(q);
            } else if (!IsSpace(a) && !a.gap) {
                const Glyph& g = a.font->GetGlyph(a.codepoint, a.pixelSize);
                // A glyph without pixels gets no quad, but the pen still advances past it.
                if (g.size.x > 0 && g.size.y > 0) {
                    TextQuad q;
                    const float x = pen + float(g.bearing.x) / s.pixelsPerUnit;
                    const float glyphTop = baseline + a.voffset + float(g.bearing.y) / s.pixelsPerUnit;
                    q.min = {x, glyphTop - float(g.size.y) / s.pixelsPerUnit};
                    q.max = {x + float(g.size.x) / s.pixelsPerUnit, glyphTop};
                    q.font = a.font;
                    q.atlasPosition = g.atlasPosition;
                    q.atlasSize = g.size;
                    q.color = a.color;
                    block.quads.push_back(q);
                }
            }
            pen += a.advance;
        }
        const float height = lineHeight * s.lineSpacing;
        block.lines.push_back({width, top, height});
        block.size.x = std::max(block.size.x, width);
        top -= height;
    }
    block.size.y = -top;
    return block;
}

glm::vec2 MeasureText(std::string_view text, const TextSettings& settings) { return LayoutText(text, settings).size; }

// Works on a copy, so the caller's settings stay as they are. A width of 0 or less turns wrapping
// off, because BreakLines wraps only at a positive width.
float PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
    TextSettings wrapped = settings;
    wrapped.wrap = true;
    wrapped.width = width;
    return LayoutText(text, wrapped).size.y;
}
