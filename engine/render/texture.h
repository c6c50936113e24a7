// Texture: an image the renderer samples: one-pixel colour textures for flat materials, PNGs from
// the game data or from bytes, raw pixels, and alpha-only glyph atlases (sampled as white with
// that alpha). Pixels stay on the CPU and go to the GPU when first drawn or after a change.
// Texel (0, 0) is the bottom-left, where uv (0, 0) samples.
#pragma once

#include "engine/render/gpu_resource.h"
#include "engine/render/image.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

enum class FilterMode { POINT, BILINEAR };
enum class TextureFormat { RGBA8, ALPHA8 };
enum class TextureWrapMode { CLAMP, REPEAT };

class Texture : public GpuResource {
public:
    // At least one pixel each way; `pixels` fill the image (4 bytes a pixel for RGBA8, 1 for
    // ALPHA8) or are empty for a blank one. The same holds for SetPixels.
    Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels);

    static std::shared_ptr<Texture> Solid(const glm::vec4& color);
    // A resource path under data/ ("Flags_v2/pl") or a file path; null when missing or broken (logged).
    static std::shared_ptr<Texture> FromPng(std::string_view resourcePath);
    static std::shared_ptr<Texture> FromPng(const std::vector<uint8_t>& pngBytes);
    // Rows from the bottom up, 4 bytes a pixel.
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    static std::shared_ptr<Texture> FromImage(const Image& image);
    static std::shared_ptr<Texture> FromAlpha(int width, int height, std::vector<uint8_t> alpha);

    int Width() const { return width; }
    int Height() const { return height; }
    TextureFormat Format() const { return format; }
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Replaces the whole image (same format); the GPU copy follows on the next draw.
    void SetPixels(int newWidth, int newHeight, std::vector<uint8_t> newPixels);
    Image ToImage() const;

    FilterMode Filter() const { return filter; }
    void SetFilter(FilterMode mode);
    TextureWrapMode Wrap() const { return wrap; }
    void SetWrap(TextureWrapMode mode);

    // Render textures keep their pixels on the GPU only.
    virtual bool IsRenderTarget() const { return false; }

protected:
    int width;
    int height;
    TextureFormat format;
    std::vector<uint8_t> pixels;
    FilterMode filter = FilterMode::BILINEAR;
    TextureWrapMode wrap = TextureWrapMode::REPEAT;
};
