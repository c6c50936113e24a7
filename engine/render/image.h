// Image: RGBA8 pixels in memory, rows from the bottom up (as the screen's y axis runs), with PNG
// reading and writing. Screenshots, render read-backs, textures and the developer tools use it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    bool Empty() const { return width <= 0 || height <= 0; }
    // (0, 0) is the bottom-left pixel; outside the image reads as transparent black.
    glm::u8vec4 Pixel(int x, int y) const;
};

std::optional<Image> DecodePng(const std::vector<uint8_t>& bytes);
std::vector<uint8_t> EncodePng(const Image& image);
// Written to a temporary beside `path` and renamed, so an old file is never left half replaced.
bool WritePng(const Image& image, const std::filesystem::path& path);
