// ColorsLibrary: the game's shared colour palettes (the general one of every screen, the hill
// creator's element colours, the in-match chat's and the results table's) and the colours drawn
// from a seeded random source, so that one game seed gives the same look on every device: the
// venue's sky and fog base colour and a small jitter in hue, saturation and value. Packed colours
// hold red in the lowest byte and alpha in the highest.
#pragma once

#include "engine/render/gradient.h"
#include "foundation/helpers/random_mine.h"

#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>

class ColorsLibrary {
public:
    // 8-bit channels as a colour of channels 0..1.
    static glm::vec4 Channels(int r, int g, int b, int a) { return glm::vec4(r, g, b, a) / 255.0f; }

    static constexpr uint32_t grayDark = 0xFF525252u;
    static constexpr uint32_t grayStart = 0x00000000u;
    static constexpr uint32_t gray = 0xFFB4B4B4u;
    static constexpr uint32_t white = 0xFFFFFFFFu;
    static constexpr uint32_t red = 0xFF2C1EFFu;
    static constexpr uint32_t salmon = 0xFF5E4CFFu;
    static constexpr uint32_t orange = 0xFF2395FFu;
    static constexpr uint32_t yellow = 0xFF1EFFE5u;
    static constexpr uint32_t green = 0xFFAAFF1Eu;
    static constexpr uint32_t pink = 0xFF9000FFu;
    static constexpr uint32_t grayHiddenPos = 0xFF1D1D1Eu;
    static inline const glm::vec4 grayLight{0.78431374f, 0.78431374f, 0.78431374f, 1};
    static constexpr uint32_t invisible = 0x00000000u;
    static constexpr uint32_t transparent = 0x00000000u;

    // The hill creator's editing points, see-through so the profile shows beneath them.
    struct HCM {
        static inline const glm::vec4 blue = Channels(63, 72, 204, 102);
        static inline const glm::vec4 blueLight = Channels(0, 162, 232, 102);
        static inline const glm::vec4 violet = Channels(125, 60, 179, 102);
        static inline const glm::vec4 red = Channels(237, 28, 36, 102);
        static inline const glm::vec4 redLight = Channels(250, 102, 75, 102);
        static inline const glm::vec4 green = Channels(34, 177, 76, 102);
        static inline const glm::vec4 greenLight = Channels(108, 179, 32, 102);
        static inline const glm::vec4 yellow = Channels(255, 201, 14, 102);
        static inline const glm::vec4 yellowLight = Channels(255, 242, 0, 102);
        static inline const glm::vec4 brown = Channels(128, 64, 64, 102);
        static inline const glm::vec4 brownLight = Channels(185, 122, 87, 102);
        static inline const glm::vec4 cyan = Channels(153, 217, 234, 102);
        static inline const glm::vec4 cyanLight = Channels(0, 255, 255, 102);
    };

    struct MiniChat {
        static constexpr uint32_t white = 0xFFFFFFFFu;
        static constexpr uint32_t red = 0xFF2C1EFFu;
        static constexpr uint32_t green = 0xFF609900u;
    };

    // The results table: a row's name colour and background by who jumped.
    struct TableItem {
        struct Text {
            static inline const glm::vec4 player = Channels(30, 255, 170, 255);
            static inline const glm::vec4 enemy = Channels(255, 170, 170, 255);
            static inline const glm::vec4 opponent = Channels(232, 232, 232, 255);
            static inline const glm::vec4 gold = Channels(255, 253, 206, 255);
        };
        struct Background {
            static inline const glm::vec4 player = Channels(0, 82, 74, 255);
            static inline const glm::vec4 enemy = Channels(103, 28, 30, 255);
            static inline const glm::vec4 opponent = Channels(19, 13, 9, 255);
            static inline const glm::vec4 gold = Channels(156, 131, 33, 255);
        };
    };

    // The colour at both ends, with `alpha` at both ends; the simulated jumpers' trails use it.
    static Gradient GetGradient(glm::vec4 color, float alpha);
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
