#include "engine/text/glyph_atlas.h"

#include "engine/core/assert.h"

#include <algorithm>
#include <cstring>

namespace {
// A gap around every glyph keeps bilinear sampling from bleeding in the neighbour.
constexpr int Padding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int width, int initialHeight)
    : width(width), height(initialHeight), pixels(size_t(width) * size_t(initialHeight), 0) {
    // Growing doubles the height, which an empty atlas never could.
    SKIJUMP_ASSERT(width > 0 && initialHeight > 0);
}

std::optional<glm::ivec2> GlyphAtlas::Add(glm::ivec2 size, const uint8_t* alpha, int pitch) {
    SKIJUMP_ASSERT(size.x >= 0 && size.y >= 0);
    SKIJUMP_ASSERT(alpha || size.x == 0 || size.y == 0);
    SKIJUMP_ASSERT(pitch >= size.x);
    const int w = size.x + Padding;
    const int h = size.y + Padding;
    if (w > width || size.x < 0 || size.y < 0) return std::nullopt;

    Shelf* chosen = nullptr;
    for (Shelf& shelf : shelves) {
        // A shelf much taller than the glyph wastes space; small glyphs of a large size stay out.
        if (shelf.height >= h && shelf.height <= h * 2 && shelf.usedWidth + w <= width) {
            chosen = &shelf;
            break;
        }
    }
    if (!chosen) {
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + h > height) Grow(top + h);
        shelves.push_back({top, h, 0});
        chosen = &shelves.back();
    }
    const glm::ivec2 corner{chosen->usedWidth, chosen->y};
    chosen->usedWidth += w;
    for (int row = 0; row < size.y; ++row)
        std::memcpy(&pixels[size_t(corner.y + row) * size_t(width) + size_t(corner.x)], alpha + ptrdiff_t(row) * pitch,
                    size_t(size.x));
    ++version;
    return corner;
}

void GlyphAtlas::Grow(int neededHeight) {
    int newHeight = height;
    while (newHeight < neededHeight) newHeight *= 2;
    pixels.resize(size_t(width) * size_t(newHeight), 0);
    height = newHeight;
}
