// UiImage: a picture or a flat colour filling its rectangle. The sprite is a PNG by resource path
// ("Flags_v2/pl"), loaded once and shared; generated pictures (the colour picker's fields) are set
// as textures. Named UiImage because Image is the renderer's pixel buffer.
#pragma once

#include "engine/ui/graphic.h"

#include <memory>
#include <string>
#include <string_view>

class UiImage : public Graphic {
public:
    const std::string& Sprite() const { return sprite; }
    // An empty path shows the plain colour.
    void SetSprite(std::string_view resourcePath);
    void SetTexture(std::shared_ptr<Texture> texture);
    const Texture* GetTexture() const { return texture.get(); }

    void Populate(const UiDrawContext& context) override;
    const char* KindName() const override { return "Image"; }

    // Loaded once per path and kept while the engine runs; null when missing.
    static std::shared_ptr<Texture> LoadSprite(std::string_view resourcePath);

protected:
    std::shared_ptr<const Material> DefaultMaterial() const override;

private:
    std::string sprite;
    std::shared_ptr<Texture> texture;
};
