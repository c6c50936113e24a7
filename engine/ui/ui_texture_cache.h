// UiTextureCache: the textures the UI draws with that outlive any one widget: sprites by resource
// path, loaded once, and each font's glyph atlas wrapped as a texture and refreshed when glyphs
// were added. The UI module owns one for the engine's lifetime, so GPU resources go with the
// engine rather than at process exit.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

class Font;
class Texture;

class UiTextureCache {
public:
    UiTextureCache();
    ~UiTextureCache();

    // Null when the picture is missing (logged once).
    std::shared_ptr<Texture> Sprite(std::string_view resourcePath);
    const Texture* Atlas(Font& font);

private:
    struct AtlasEntry {
        std::shared_ptr<Texture> texture;
        uint64_t version = 0;
    };
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> sprites;
    std::map<const Font*, AtlasEntry> atlases;
};
