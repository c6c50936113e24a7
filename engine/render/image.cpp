/*
 * Converts between PNG bytes and bottom-up RGBA8 pixels, and saves images to disk. PNG stores rows
 * from the top down, so decoding flips the rows after reading and encoding flips a copy before
 * writing. Saving encodes first and touches the disk only once there are bytes to store.
 */
#include "engine/render/image.h"

#include "engine/core/log.h"
#include "engine/core/paths.h"

#include <cstring>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace {

// Swaps rows in place, from the outside in. With height 5, rows 0 and 4, then 1 and 3, change
// places and row 2 stays.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height) {
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> row(stride);
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + y * stride;
        uint8_t* b = rgba.data() + (height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

// Write callback for stb: context is the output vector, and appending keeps the result whole
// however many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    auto* bytes = static_cast<uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

glm::u8vec4 Image::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Widened before multiplying so that large images don't overflow int. In an image 4 wide,
    // pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return glm::u8vec4(p[0], p[1], p[2], p[3]);
}

std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes) {
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb expand every PNG to four channels, whatever the file holds; the size
    // computed below relies on it.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        Log::Error(std::string("PNG NOT DECODED: ") + stbi_failure_reason());
        return std::nullopt;
    }
    Image image{width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    FlipRows(image.rgba, width, height);
    return image;
}

// Returns no bytes for an empty image or for a buffer shorter than its dimensions need, which
// would otherwise be read past its end.
std::vector<uint8_t> EncodePng(const Image& image) {
    std::vector<uint8_t> out;
    if (image.Empty() || image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) return out;
    std::vector<uint8_t> topDown = image.rgba;
    FlipRows(topDown, image.width, image.height);
    stbi_write_png_to_func(AppendBytes, &out, image.width, image.height, 4, topDown.data(), image.width * 4);
    return out;
}

bool WritePng(const Image& image, const std::filesystem::path& path) {
    std::vector<uint8_t> png = EncodePng(image);
    if (png.empty()) {
        Log::Error("NO IMAGE TO WRITE TO " + path.string());
        return false;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    // The rename below would put the image in place of whatever is at the path, a device too.
    if (!Paths::IsReplaceableFile(path) || !Paths::IsReplaceableFile(temporary)) {
        Log::Error("NOT A FILE, NOT REPLACED: " + path.string());
        return false;
    }
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Closed before the check because buffered bytes may fail only when flushed; a failed open
        // shows up here too.
        out.close();
        if (!out) {
            Log::Error("CANNOT WRITE " + path.string());
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Error("CANNOT WRITE " + path.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
