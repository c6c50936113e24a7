// Text layout: places the glyphs and inline icons of a (rich) text in lines, wrapping at a width,
// and measures the result. Coordinates are in units with the block's top-left corner at the
// origin, x to the right and y up (so lines go down into negative y); `pixelsPerUnit` says how
// finely glyphs are rasterised for the screen they land on. Used by the UI labels and the text
// overlay; pure enough to test without a scene.
#pragma once

#include "engine/text/font.h"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

enum class HorizontalAlignment { LEFT, CENTER, RIGHT };

struct TextSettings {
    Font* font = nullptr;      // null: the shipped regular face
    Font* boldFont = nullptr;  // null: the shipped bold face
    float size = 32;           // units
    glm::vec4 color{1.0f};
    bool richText = true;
    bool wrap = false;
    float width = 0;  // the box: lines wrap at it (when `wrap`) and align within it
    HorizontalAlignment alignment = HorizontalAlignment::LEFT;
    float lineSpacing = 1;
    float pixelsPerUnit = 1;
};

struct TextQuad {
    glm::vec2 min{0};
    glm::vec2 max{0};
    Font* font = nullptr;  // the atlas to sample; null for inline icons
    glm::ivec2 atlasPosition{0};
    glm::ivec2 atlasSize{0};
    glm::vec4 color{1.0f};
    int sprite = -1;
};

struct TextLine {
    float width = 0;
    float top = 0;  // y of the line's top edge
    float height = 0;
};

struct TextBlock {
    std::vector<TextQuad> quads;
    std::vector<TextLine> lines;
    glm::vec2 size{0};  // widest line by the sum of line heights
};

TextBlock LayoutText(std::string_view text, const TextSettings& settings);
glm::vec2 MeasureText(std::string_view text, const TextSettings& settings);
// The height the text needs when wrapped at `width`.
float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
