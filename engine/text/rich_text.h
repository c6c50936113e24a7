// Rich text: the markup of the game's labels parsed into runs of one style each. Known tags are
// <b>..</b>, <color=#RRGGBB[AA]>..</color>, <size=N> or <size=N%>..</size>, <sprite=N> (an
// inline icon; coin amounts are written "<sprite=0><space=5>" + number; "<sprite=N tint=1>" takes
// the text's colour instead of its own), <space=N> (a gap of N units) and <voffset=N>..</voffset>
// (raised by N units). Anything else that looks like a tag is shown as written. Used by text
// layout.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextRun {
    std::u32string text;
    bool bold = false;
    std::optional<glm::vec4> color;  // none: the label's own colour
    float sizeScale = 1;             // relative to the label's size, unless `size` is set
    std::optional<float> size;       // absolute size in units
    int sprite = -1;                 // >= 0: this run is one inline icon and `text` is empty
    bool tint = false;               // the icon is drawn in the run's colour
    float space = 0;                 // > 0: this run is a gap of that many units and `text` is empty
    float voffset = 0;               // units the run is raised above the baseline
};

// Invalid bytes become U+FFFD, so bad input still shows where it was.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
// `text` marked to show in the bold face.
inline std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }
// Without markup the whole text is one plain run.
std::vector<TextRun> ParseRichText(std::string_view utf8, bool markup = true);
// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<glm::vec4> ParseHexColor(std::string_view text);
