/*
 * Turns font bytes into glyph bitmaps and line metrics through FreeType, and caches the results.
 * Get finds or loads a shared font, FromBytes opens a face over the bytes, and GetGlyph and
 * Metrics look in their maps before asking FreeType. The face has one active pixel size, so both
 * call UsePixelSize before reading from it.
 */
#include "engine/text/font.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace {

// Starts FreeType on first use. A failed start stays null, is not tried again, and makes FromBytes
// fail.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) Log::Error("FREETYPE INIT FAILED");
        return lib;
    }();
    return library;
}

std::map<std::string, std::unique_ptr<Font>, std::less<>>& SharedFonts() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    return fonts;
}

constexpr int MinimumPixelSize = 1;
constexpr int MaximumPixelSize = 512;

}  // namespace

struct Font::Face {
    FT_Face handle = nullptr;
    ~Face() {
        if (handle) FT_Done_Face(handle);
    }
};

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    FT_Library library = Library();
    if (!library || bytes.empty()) {
        Log::Error("FONT NOT LOADED: " + name);
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    // FreeType reads from this buffer without copying it. Moving the vector into the Font below
    // keeps the buffer where it is, so the pointer stays good.
    if (FT_New_Memory_Face(library, bytes.data(), FT_Long(bytes.size()), 0, &face->handle) != 0) {
        face->handle = nullptr;
        Log::Error("FONT NOT LOADED: " + name);
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(std::move(face), std::move(bytes), std::move(name)));
}

Font* Font::Get(std::string_view resourcePath) {
    auto& fonts = SharedFonts();
    if (auto it = fonts.find(resourcePath); it != fonts.end()) return it->second.get();
    std::unique_ptr<Font> font;
    if (auto bytes = Resources::ReadBytes(resourcePath))
        font = FromBytes(std::move(*bytes), std::string(resourcePath));
    else
        Log::Error("FONT NOT FOUND: " + std::string(resourcePath));
    Font* result = font.get();
    // A failed load is remembered too, so a missing font is reported once and not read again.
    fonts.emplace(std::string(resourcePath), std::move(font));
    return result;
}

Font* Font::Regular() { return Get(RegularPath); }
Font* Font::Bold() { return Get(BoldPath); }

Font::Font(std::unique_ptr<Face> face, std::vector<uint8_t> bytes, std::string name)
    : face(std::move(face)), bytes(std::move(bytes)), name(std::move(name)) {}

// Defaulted here because the header only declares Face, and deleting one needs its full type.
Font::~Font() = default;

void Font::UsePixelSize(int pixelSize) {
    if (pixelSize == currentPixelSize) return;
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(face->handle, 0, FT_UInt(pixelSize));
    currentPixelSize = pixelSize;
}

const Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
    SKIJUMP_ASSERT(pixelSize > 0);
    // Clamped before the lookup, so sizes 600 and 700 share the entry of 512.
    pixelSize = std::clamp(pixelSize, MinimumPixelSize, MaximumPixelSize);
    const auto key = std::make_pair(codepoint, pixelSize);
    if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;

    Glyph glyph;
    UsePixelSize(pixelSize);
    if (FT_Load_Char(face->handle, FT_ULong(codepoint), FT_LOAD_RENDER) == 0) {
        // The next load overwrites this slot, so the pixels are copied into the atlas at once.
        const FT_GlyphSlot slot = face->handle->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.size = {int(bitmap.width), int(bitmap.rows)};
        glyph.bearing = {slot->bitmap_left, slot->bitmap_top};
        // FreeType counts in 64ths of a pixel: 832 is 13 pixels.
        glyph.advance = float(slot->advance.x) / 64.0f;
        // A space has an advance but no pixels, and takes no room in the atlas.
        if (glyph.size.x > 0 && glyph.size.y > 0) {
            if (auto corner = atlas.Add(glyph.size, bitmap.buffer, bitmap.pitch))
                glyph.atlasPosition = *corner;
            else
                glyph.size = {0, 0};
        }
    }
    // A glyph that failed to load is cached too, as an empty one. Map entries do not move, so the
    // returned reference survives later insertions.
    return glyphs.emplace(key, glyph).first->second;
}

FontMetrics Font::Metrics(int pixelSize) {
    SKIJUMP_ASSERT(pixelSize > 0);
    pixelSize = std::clamp(pixelSize, MinimumPixelSize, MaximumPixelSize);
    if (auto it = metrics.find(pixelSize); it != metrics.end()) return it->second;
    UsePixelSize(pixelSize);
    const FT_Size_Metrics& m = face->handle->size->metrics;
    FontMetrics result;
    result.ascender = float(m.ascender) / 64.0f;
    // FreeType gives depths below the baseline as negative numbers: -256 becomes 4 pixels.
    result.descender = std::abs(float(m.descender) / 64.0f);
    result.lineHeight = float(m.height) / 64.0f;
    metrics.emplace(pixelSize, result);
    return result;
}
