// ColorLerp: keeps the colour of a title block's "Title" and "SubTitle" labels drifting from one
// bright colour of its palette to another, one blend per 1 / rate seconds of game time. Given the
// block's backdrop, every colour it shows is first made readable on it (4.5 : 1 or more): the
// bright palette as it stands would vanish on the light theme's grey.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <optional>

class Text;

class ColorLerp : public Component {
public:
    glm::vec4 colourStart{1};
    glm::vec4 colourEnd{1};
    float rate = 1;
    float i = 0;
    int indexStart = 0;
    int indexEnd = 1;
    std::array<glm::vec4, 15> colors = Palette();
    Text* Title = nullptr;
    Text* SubTitle = nullptr;
    // An index 0 .. n - 1; the process-wide generator unless a test sets its own.
    std::function<int(int)> drawBelow;
    // The colour behind the labels; none keeps the palette as it is.
    std::optional<glm::vec4> background;

    void Start() override;
    void Update() override;

    static std::array<glm::vec4, 15> Palette();
    // WCAG contrast of two opaque colours, 1 .. 21.
    static float Contrast(glm::vec4 a, glm::vec4 b);
    // The colour darkened (on a light backdrop) or lightened (on a dark one) just enough to reach
    // 4.5 : 1 on the backdrop; a colour that already does is kept.
    static glm::vec4 Readable(glm::vec4 colour, glm::vec4 backdrop);

private:
    int Draw(int n) const;
    glm::vec4 Shown(glm::vec4 colour) const { return background ? Readable(colour, *background) : colour; }
};
