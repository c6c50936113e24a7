/*
 * Turns hex text and packed integers into float colours and draws the seeded ones. Random picks
 * take their numbers from the caller's RandomMine, so the number and order of draws are part of
 * the result: changing either shifts whatever is drawn from that source afterwards.
 */
#include "foundation/helpers/colors_library.h"

#include "engine/ui/color_picker.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// The sky and fog tints a venue may draw: near-whites with a touch of blue, cyan, green, cream,
// peach or rose, and two muted greys; the venue builder blends the pick a random part of the way
// towards light grey.
constexpr std::array<std::string_view, 24> SkyFogColors = {"FFFCFC", "EFEFFF", "D3F4FF", "CEFFF9", "B2FCFF", "89FFFD",
                                                           "A3FFEF", "ECFFDD", "FFF7EA", "FBFFD8", "FFFFBF", "FFE8B7",
                                                           "FFF999", "F5FFD1", "FFFFFF", "FFE2B2", "FF9B7C", "FFBAAF",
                                                           "FFC9D0", "FFD6DA", "FFF0E2", "96A59F", "BBB8D7", "F4EAE0"};

// Reads two hex digits as 0..1. A pair beyond the end of the text, or one that does not start with
// a hex digit, counts as 0.
float HexByte(const std::string& text, size_t offset) {
    int value = 0;
    if (offset + 2 <= text.size()) std::from_chars(text.data() + offset, text.data() + offset + 2, value, 16);
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

glm::vec4 ColorsLibrary::GetRandomSkyFogColor(RandomMine& rand) {
    const float u = rand.Range(0, static_cast<int>(SkyFogColors.size()) - 1);
    // The float draw is cut down to a whole index and held within 0..23, so no draw can read
    // outside the table.
    const size_t index = std::min(static_cast<size_t>(std::max(u, 0.0f)), SkyFogColors.size() - 1);
    return hexToColor(SkyFogColors[index]);
}

glm::vec4 ColorsLibrary::hexToColor(std::string_view hex) {
    std::string text(hex);
    // Marks are removed wherever they stand, not just at the front; each removal shortens the
    // text, so the search ends.
    for (const std::string_view mark : {"0x", "#"}) {
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.erase(at, mark.size());
    }
    // Tested after the marks are gone. "#FF9B7C" leaves six digits: red 1, green 155/255, blue
    // 124/255, alpha 1.
    const float alpha = text.size() == 8 ? HexByte(text, 6) : 1.0f;
    return {HexByte(text, 0), HexByte(text, 2), HexByte(text, 4), alpha};
}

glm::vec4 ColorsLibrary::FromPacked(uint32_t packed) {
    // For 0xFF2395FF, shift 0 gives red 0xFF, shift 8 green 0x95 and shift 16 blue 0x23.
    auto channel = [packed](int shift) { return static_cast<float>((packed >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

Gradient ColorsLibrary::GetGradient(glm::vec4 color, float alpha) {
    Gradient gradient;
    gradient.SetKeys({{glm::vec3(color), 0}, {glm::vec3(color), 1}}, {{alpha, 0}, {alpha, 1}});
    return gradient;
}

glm::vec4 ColorsLibrary::HSVRandomizer(RandomMine& rand, glm::vec4 color, float hRange, float sRange, float vRange) {
    glm::vec3 hsv = RgbToHsv(glm::vec3(color));
    // Separate statements fix the order of the draws, which the same seed needs to give the same
    // colour.
    hsv.x += rand.Range(-hRange, hRange);
    hsv.y += rand.Range(-sRange, sRange);
    hsv.z += rand.Range(-vRange, vRange);
    return glm::vec4(HsvToRgbUnclamped(hsv), 1);
}
