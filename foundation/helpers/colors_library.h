// ColorsLibrary: colours the game draws from a seeded random source, so that one game seed gives
// the same look on every device: the venue's sky and fog base colour from a fixed table, and a
// small jitter of a colour in hue, saturation and value. The venue builder uses both for the play
// scene's sky, sun and fog.
#pragma once

#include "foundation/helpers/random_mine.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

class ColorsLibrary {
public:
    // One draw picks an entry of the sky and fog table.
    static glm::vec4 GetRandomSkyFogColor(RandomMine& rand);
    // "#RRGGBB" or "RRGGBBAA", with or without "#" or "0x"; alpha 255 unless given.
    static glm::vec4 hexToColor(std::string_view hex);
    // A packed colour (red in the lowest byte, alpha in the highest) as channels 0..1.
    static glm::vec4 FromPacked(uint32_t packed);
    // Three draws, in the order hue, saturation, value, each within +-range; the value is not
    // clamped, and the alpha of the result is 1.
    static glm::vec4 HSVRandomizer(RandomMine& rand, glm::vec4 color, float hRange, float sRange, float vRange);
};
