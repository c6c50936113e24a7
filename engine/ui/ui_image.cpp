#include "engine/ui/ui_image.h"

#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

#include <map>

std::shared_ptr<Texture> UiImage::LoadSprite(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<Texture>, std::less<>> cache;
    if (resourcePath.empty()) return nullptr;
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    auto texture = Texture::FromPng(resourcePath);
    cache.emplace(std::string(resourcePath), texture);
    return texture;
}

void UiImage::SetSprite(std::string_view resourcePath) {
    sprite = std::string(resourcePath);
    texture = LoadSprite(resourcePath);
}

void UiImage::SetTexture(std::shared_ptr<Texture> newTexture) {
    sprite.clear();
    texture = std::move(newTexture);
}

void UiImage::Populate(const UiDrawContext& context) {
    const UiRect r = Rect().Rect();
    AddRect(context, r.min, r.Max(), glm::vec2(0), glm::vec2(1), DrawColor(context), texture.get());
}
