// GlyphAtlas: one alpha bitmap that holds the rasterised glyphs of a font, packed in shelves.
// It grows in height when full; the version changes whenever pixels change, so whoever uploads
// the bitmap to the GPU knows when to do it again. Used by Font.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

class GlyphAtlas {
public:
    // Both sizes are at least 1.
    explicit GlyphAtlas(int width = 1024, int initialHeight = 256);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    uint64_t Version() const { return version; }

    // Copies a `size` block of alpha rows (`pitch` bytes apart, top row first, so `pitch` is at
    // least the width) into free space; returns its top-left corner, or nothing when the block is
    // wider than the atlas.
    std::optional<glm::ivec2> Add(glm::ivec2 size, const uint8_t* alpha, int pitch);

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };
    void Grow(int neededHeight);

    int width;
    int height;
    std::vector<uint8_t> pixels;
    std::vector<Shelf> shelves;
    uint64_t version = 1;
};
