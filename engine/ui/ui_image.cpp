/*
 * Holds an image's texture, fetched by path from the UI module's shared cache or handed in
 * directly, and emits one quad with it over the image's rectangle.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

std::shared_ptr<Texture> UiImage::LoadSprite(std::string_view resourcePath) {
    return UiModule::Get().Textures().Sprite(resourcePath);
}

void UiImage::SetSprite(std::string_view resourcePath) {
    sprite = std::string(resourcePath);
    texture = LoadSprite(resourcePath);
}

// Clearing the path keeps Sprite() from naming a picture that is no longer shown.
void UiImage::SetTexture(std::shared_ptr<Texture> newTexture) {
    sprite.clear();
    texture = std::move(newTexture);
}

void UiImage::Populate(const UiDrawContext& context) {
    const UiRect r = Rect().Rect();
    AddRect(context, r.min, r.Max(), glm::vec2(0), glm::vec2(1), DrawColor(context), texture.get());
}

std::shared_ptr<const Material> UiImage::DefaultMaterial() const {
    static const std::shared_ptr<const Material> shared = Material::Create("UI/Default");
    return shared;
}
