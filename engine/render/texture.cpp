/*
 * Holds an image as a tightly packed byte array, from which both pixel access and conversion to
 * and from images work. The factories all end in the one constructor, which settles the size and
 * the byte count, and they adjust filter or wrap afterwards where the use needs it. Changes to
 * pixels, size or sampling call MarkChanged, the signal that a copy made earlier is out of date.
 */
#include "engine/render/texture.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <algorithm>
#include <fstream>

namespace {
// Clamps first, since converting an out-of-range float to a byte is undefined; adding 0.5 rounds
// to nearest, so 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

size_t BytesPerPixel(TextureFormat format) { return format == TextureFormat::RGBA8 ? 4 : 1; }

// Pixels for a whole image of that size, or none for a blank one. Any other count would be cut or
// padded into a picture that is not the one meant.
bool FitsImage(const std::vector<uint8_t>& pixels, int width, int height, TextureFormat format) {
    // Widened before multiplying, so the product is not computed in int, where a large image could
    // overflow.
    return pixels.empty() || pixels.size() == static_cast<size_t>(width) * height * BytesPerPixel(format);
}
}  // namespace

Texture::Texture(int w, int h, TextureFormat f, std::vector<uint8_t> p)
    : width(std::max(1, w)), height(std::max(1, h)), format(f), pixels(std::move(p)) {
    SKIJUMP_ASSERT(w > 0 && h > 0);
    // Checks the member, because p has already been moved from.
    SKIJUMP_ASSERT(FitsImage(pixels, w, h, f));
    // A blank image gets its bytes here: zeros, so transparent black in RGBA8 and zero alpha in
    // ALPHA8.
    pixels.resize(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& color) {
    auto texture = std::make_shared<Texture>(
        1, 1, TextureFormat::RGBA8,
        std::vector<uint8_t>{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
    texture->filter = FilterMode::POINT;
    return texture;
}

// Tries the game's resources first and the path as a plain file second, so a resource wins when
// both exist.
std::shared_ptr<Texture> Texture::FromPng(std::string_view resourcePath) {
    std::optional<std::vector<uint8_t>> bytes = Resources::ReadBytes(resourcePath);
    if (!bytes) {
        std::ifstream file{std::string(resourcePath), std::ios::binary};
        // The empty braces make the default iterator that marks the end of the stream.
        if (file) bytes = std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
    }
    if (!bytes) {
        Log::Error("TEXTURE NOT FOUND " + std::string(resourcePath));
        return nullptr;
    }
    return FromPng(*bytes);
}

std::shared_ptr<Texture> Texture::FromPng(const std::vector<uint8_t>& pngBytes) {
    std::optional<Image> image = DecodePng(pngBytes);
    if (!image) return nullptr;
    return FromImage(*image);
}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, std::vector<uint8_t> rgba) {
    return std::make_shared<Texture>(w, h, TextureFormat::RGBA8, std::move(rgba));
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image) {
    return FromPixels(image.width, image.height, image.rgba);
}

std::shared_ptr<Texture> Texture::FromAlpha(int w, int h, std::vector<uint8_t> alpha) {
    auto texture = std::make_shared<Texture>(w, h, TextureFormat::ALPHA8, std::move(alpha));
    // Glyph atlases must not bleed from one edge into the other.
    texture->wrap = TextureWrapMode::CLAMP;
    return texture;
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    // Reading outside the image gives transparent black instead of wrapping, whatever the wrap
    // mode. The test for empty pixels covers textures that hold none on the CPU, whose width and
    // height alone would let the index through.
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return glm::vec4(0.0f);
    // Rows follow one another without padding: in an image 4 wide, pixel (1, 2) has index 9, and
    // its RGBA8 bytes start at 36.
    size_t i = static_cast<size_t>(y) * width + x;
    if (format == TextureFormat::ALPHA8) return glm::vec4(1.0f, 1.0f, 1.0f, pixels[i] / 255.0f);
    const uint8_t* p = pixels.data() + i * 4;
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, const glm::vec4& color) {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
    size_t i = static_cast<size_t>(y) * width + x;
    if (format == TextureFormat::ALPHA8) {
        // Only alpha is stored in this format; the colour's red, green and blue are dropped.
        pixels[i] = ToByte(color.a);
    } else {
        uint8_t* p = pixels.data() + i * 4;
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
        p[3] = ToByte(color.a);
    }
    MarkChanged();
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<uint8_t> newPixels) {
    SKIJUMP_ASSERT(newWidth > 0 && newHeight > 0);
    // Measured against the current format, which this call keeps, so an ALPHA8 texture takes one
    // byte a pixel here too.
    SKIJUMP_ASSERT(FitsImage(newPixels, newWidth, newHeight, format));
    width = std::max(1, newWidth);
    height = std::max(1, newHeight);
    pixels = std::move(newPixels);
    pixels.resize(static_cast<size_t>(width) * height * BytesPerPixel(format), 0);
    MarkChanged();
}

Image Texture::ToImage() const {
    Image image{width, height, {}};
    if (format == TextureFormat::RGBA8) {
        image.rgba = pixels;
        return image;
    }
    image.rgba.reserve(pixels.size() * 4);
    // Alpha-only pixels become white with that alpha, matching what GetPixel returns for them.
    for (uint8_t a : pixels) image.rgba.insert(image.rgba.end(), {255, 255, 255, a});
    return image;
}

void Texture::SetFilter(FilterMode mode) {
    // Setting the same mode again must not count as a change, or the texture would be marked for
    // nothing.
    if (filter == mode) return;
    filter = mode;
    MarkChanged();
}

void Texture::SetWrap(TextureWrapMode mode) {
    if (wrap == mode) return;
    wrap = mode;
    MarkChanged();
}
