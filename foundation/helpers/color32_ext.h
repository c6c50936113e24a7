// Color32Ext: comparing 8-bit colours channel by channel (the pixel tools).
#pragma once

#include <glm/vec4.hpp>

#include <cstdint>

using Color32 = glm::vec<4, uint8_t>;

class Color32Ext {
public:
    static bool IsEqualTo(Color32 aCol, Color32 aRef) { return aCol == aRef; }
};
