/*
 * Splits marked-up UTF-8 into runs of one style each, and converts between UTF-8 and code points.
 * ParseRichText decodes the text, then hands plain characters to a RunBuilder and whatever stands
 * between "<" and ">" to ApplyTag. The tag readers push a style, or place an icon or gap, through
 * the same builder. The builder's stack of styles and its pending characters are the only state,
 * and they last for one parse.
 */
#include "engine/text/rich_text.h"

#include "engine/core/number_text.h"

#include <algorithm>

namespace {

// What an open tag changes is laid over a copy of the style around it, so nested tags add up: a
// colour inside bold text stays bold.
struct Style {
    bool bold = false;
    std::optional<glm::vec4> color;
    float sizeScale = 1;
    std::optional<float> size;
    float voffset = 0;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of matching quotes, single or double. The size check keeps a lone quote from
// counting as both ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

TextRun StyledRun(const Style& style) {
    TextRun run;
    run.bold = style.bold;
    run.color = style.color;
    run.sizeScale = style.sizeScale;
    run.size = style.size;
    run.voffset = style.voffset;
    return run;
}

// Tag names and numbers are ASCII, so any other character may become "?" here. The caller keeps
// the original characters for a tag that has to be shown as written.
std::string Narrow(std::u32string_view text) {
    std::string result;
    for (char32_t c : text) result.push_back(c < 128 ? char(c) : '?');
    return result;
}

// The runs of a text as it is read: the styles of the tags open so far, and the characters of the
// run not yet closed by a change of style.
class RunBuilder {
public:
    const Style& Current() const { return styles.back(); }
    void AddCharacters(std::u32string_view characters) { pending.append(characters); }
    void Open(const Style& style) {
        // Flushed before the push, because Flush gives the pending characters the style on top of
        // the stack. The other order would restyle text that stands before the tag.
        Flush();
        styles.push_back(style);
    }
    // Tags that close without having opened are ignored, as they would be by any forgiving reader.
    void Close() {
        Flush();
        // The base style is never popped, so Current() has an element to return.
        if (styles.size() > 1) styles.pop_back();
    }
    void AddIcon(int sprite, bool tint) {
        TextRun& run = AddStyledRun();
        run.sprite = sprite;
        run.tint = tint;
    }
    void AddGap(float units) { AddStyledRun().space = units; }
    // Closes the last run and gives the runs away, so the builder is done after this call.
    std::vector<TextRun> Finish() {
        Flush();
        return std::move(runs);
    }

private:
    void Flush() {
        if (pending.empty()) return;
        runs.push_back(StyledRun(Current()));
        runs.back().text = std::move(pending);
        // A moved-from string may hold anything, so it is emptied explicitly before more
        // characters are appended.
        pending.clear();
    }
    // Icons and gaps get a run of their own, after the text before them has been closed. The
    // reference holds only until the next run is added, which may move the vector.
    TextRun& AddStyledRun() {
        Flush();
        runs.push_back(StyledRun(Current()));
        return runs.back();
    }

    std::vector<Style> styles{Style{}};
    std::u32string pending;
    std::vector<TextRun> runs;
};

// Each tag reader returns false, changing nothing, when its value does not read: the tag is then
// shown as written.
bool OpenColor(std::string_view value, RunBuilder& builder) {
    const auto color = ParseHexColor(value);
    if (!color) return false;
    Style next = builder.Current();
    next.color = color;
    builder.Open(next);
    return true;
}

// "N" units, or "N%" of the label's size.
bool OpenSize(std::string_view value, RunBuilder& builder) {
    const bool percent = !value.empty() && value.back() == '%';
    const auto number = ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
    // Zero and negative sizes do not count as sizes, so such a tag is shown as written.
    if (!number || *number <= 0) return false;
    Style next = builder.Current();
    if (percent) {
        // The percentage replaces an outer one rather than multiplying it: "50%" inside "200%"
        // gives 0.5. An absolute size from an outer tag must be cleared, since it would take
        // precedence over the scale.
        next.sizeScale = *number / 100.0f;
        next.size.reset();
    } else {
        next.size = *number;
    }
    builder.Open(next);
    return true;
}

bool OpenRaised(std::string_view value, RunBuilder& builder) {
    const auto number = ParseFloat(value);
    if (!number) return false;
    Style next = builder.Current();
    next.voffset = *number;
    builder.Open(next);
    return true;
}

// "N" or "N tint=1".
bool PlaceIcon(std::string_view value, RunBuilder& builder) {
    const size_t blank = value.find(' ');
    // Without a blank, `blank` is npos and the whole value is read as the number.
    const auto index = ParseInt(value.substr(0, blank));
    const std::string_view attributes = blank == std::string_view::npos ? "" : value.substr(blank + 1);
    if (!index || *index < 0 || !(attributes.empty() || attributes == "tint=1" || attributes == "tint=0")) return false;
    builder.AddIcon(int(*index), attributes == "tint=1");
    return true;
}

bool PlaceGap(std::string_view value, RunBuilder& builder) {
    const auto number = ParseFloat(value);
    if (!number || *number < 0) return false;
    builder.AddGap(*number);
    return true;
}

// `tag` is what stands between "<" and ">"; false when it is no tag this reader knows.
bool ApplyTag(std::string_view tag, RunBuilder& builder) {
    if (tag == "b") {
        Style next = builder.Current();
        next.bold = true;
        builder.Open(next);
        return true;
    }
    // Each opening tag pushes one style whatever it changes, so every closing tag is the same
    // single pop.
    if (tag == "/b" || tag == "/color" || tag == "/size" || tag == "/voffset") {
        builder.Close();
        return true;
    }
    const size_t eq = tag.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, eq);
    const std::string_view value = Unquote(tag.substr(eq + 1));
    if (name == "color") return OpenColor(value, builder);
    if (name == "size") return OpenSize(value, builder);
    if (name == "voffset") return OpenRaised(value, builder);
    if (name == "sprite") return PlaceIcon(value, builder);
    if (name == "space") return PlaceGap(value, builder);
    return false;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = uint8_t(utf8[i]);
        // The lead byte's high bits give the sequence length. 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + size_t(length) > utf8.size()) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken one is still
            // read: C3 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        // The mask drops the length bits: for C3 A9, C3 & 1F is 3, and the loop below makes (3 <<
        // 6) | 29, which is E9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = uint8_t(utf8[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(length);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates and values past 10FFFF have no valid UTF-8 form, so they are written as the
        // replacement character.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = U'\uFFFD';
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// Reads three or four single digits, or three or four pairs, as channels from 0 to 1. Any other
// count, a missing "#" or a character that is no hex digit gives nothing.
std::optional<glm::vec4> ParseHexColor(std::string_view text) {
    text = Unquote(text);
    if (text.empty() || text.front() != '#') return std::nullopt;
    text.remove_prefix(1);
    std::vector<int> digits;
    for (char c : text) {
        const int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        digits.push_back(d);
    }
    // Alpha stays 1 when the text gives only three channels.
    glm::vec4 color{1.0f};
    if (digits.size() == 3 || digits.size() == 4) {
        // Multiplying by 17 doubles the digit, as in 8 to 88 hex: "#F80" gives 255, 136 and 0,
        // each then divided by 255.
        for (size_t k = 0; k < digits.size(); ++k) color[int(k)] = float(digits[k] * 17) / 255.0f;
    } else if (digits.size() == 6 || digits.size() == 8) {
        for (size_t k = 0; k < digits.size() / 2; ++k)
            color[int(k)] = float(digits[2 * k] * 16 + digits[2 * k + 1]) / 255.0f;
    } else {
        return std::nullopt;
    }
    return color;
}

std::vector<TextRun> ParseRichText(std::string_view utf8, bool markup) {
    std::u32string text = DecodeUtf8(utf8);
    if (!markup) {
        TextRun run;
        run.text = std::move(text);
        return {std::move(run)};
    }
    RunBuilder builder;
    size_t i = 0;
    while (i < text.size()) {
        // A "<" with no ">" anywhere after it is ordinary text, so "a < b" comes through whole.
        const size_t close = text[i] == U'<' ? text.find(U'>', i + 1) : std::u32string::npos;
        if (close == std::u32string::npos) {
            builder.AddCharacters(std::u32string_view(text).substr(i, 1));
            ++i;
            continue;
        }
        const std::u32string_view written = std::u32string_view(text).substr(i, close - i + 1);
        // The narrowed copy lives only for this call, so tag readers must not keep views into it.
        if (!ApplyTag(Narrow(written.substr(1, written.size() - 2)), builder)) builder.AddCharacters(written);
        i = close + 1;
    }
    return builder.Finish();
}
