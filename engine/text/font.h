// Font: a TrueType face loaded with FreeType, rasterising glyphs on demand into its GlyphAtlas at
// any pixel size. Text layout, the UI labels and the text overlay measure and draw through it.
// Fonts are shared by resource path ("Fonts/DejaVuSans") and live for the whole process.
#pragma once

#include "engine/text/glyph_atlas.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Glyph {
    glm::ivec2 atlasPosition{0};  // top-left corner in the atlas, pixels
    glm::ivec2 size{0};           // bitmap size, pixels
    glm::ivec2 bearing{0};        // from the pen to the bitmap's left edge and up to its top edge
    float advance = 0;            // pen movement, pixels
};

struct FontMetrics {
    float ascender = 0;   // above the baseline, pixels
    float descender = 0;  // below the baseline, positive, pixels
    float lineHeight = 0;
};

class Font {
public:
    static constexpr std::string_view RegularPath = "Fonts/DejaVuSans";
    static constexpr std::string_view BoldPath = "Fonts/DejaVuSans-Bold";

    // Null (with a log line) when the resource is missing or is not a font.
    static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);
    // The shared font of a resource path, loaded on first use; null when it cannot be loaded.
    static Font* Get(std::string_view resourcePath);
    // The shipped regular and bold faces.
    static Font* Regular();
    static Font* Bold();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name; }
    // The glyph of a code point at a pixel size (at least 1; sizes past 512 are drawn at 512);
    // missing code points give the face's missing-glyph box.
    const Glyph& GetGlyph(char32_t codepoint, int pixelSize);
    FontMetrics Metrics(int pixelSize);
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    struct Face;
    Font(std::unique_ptr<Face> face, std::vector<uint8_t> bytes, std::string name);
    void UsePixelSize(int pixelSize);

    std::unique_ptr<Face> face;
    std::vector<uint8_t> bytes;  // FreeType reads the face from this memory for its whole life
    std::string name;
    GlyphAtlas atlas;
    int currentPixelSize = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs;
    std::map<int, FontMetrics> metrics;
};
