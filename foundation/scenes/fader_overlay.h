// FaderOverlay: what the fader covers in one frame: a colour and the screen rectangles (in
// pixels, x from the left, y from the top) to fill with it, drawn at `depth`. The UI layer draws
// it through Fader::SetOverlayDrawer.
#pragma once

#include <glm/vec4.hpp>

#include <vector>

struct FaderOverlay {
    glm::vec4 color{0, 0, 0, 0};        // RGBA 0..1; alpha is the fade's opacity
    std::vector<glm::vec4> rectangles;  // x, y, width, height
    int depth = 25;
};
