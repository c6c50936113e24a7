/*
 * Makes textures at first use and finds them again by key: sprites by path, glyph atlases by the
 * font's address.
 */
#include "engine/ui/ui_texture_cache.h"

#include "engine/render/texture.h"
#include "engine/text/font.h"

UiTextureCache::UiTextureCache() = default;
UiTextureCache::~UiTextureCache() = default;

std::shared_ptr<Texture> UiTextureCache::Sprite(std::string_view resourcePath) {
    if (resourcePath.empty()) return nullptr;
    if (auto it = sprites.find(resourcePath); it != sprites.end()) return it->second;
    auto texture = Texture::FromPng(resourcePath);
    // A null result is stored too, so a missing picture is not loaded again.
    sprites.emplace(std::string(resourcePath), texture);
    return texture;
}

const Texture* UiTextureCache::Atlas(Font& font) {
    AtlasEntry& entry = atlases[&font];
    const GlyphAtlas& atlas = font.Atlas();
    if (!entry.texture) {
        entry.texture = Texture::FromAlpha(atlas.Width(), atlas.Height(), atlas.Pixels());
        entry.version = atlas.Version();
    } else if (entry.version != atlas.Version()) {
        // The pixels change inside the same texture object, so pointers returned earlier remain
        // valid.
        entry.texture->SetPixels(atlas.Width(), atlas.Height(), atlas.Pixels());
        entry.version = atlas.Version();
    }
    return entry.texture.get();
}
