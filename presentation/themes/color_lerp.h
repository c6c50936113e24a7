// ColorLerp: keeps the colour of a title block's "Title" and "SubTitle" labels drifting from one
// bright colour of its palette to another, one blend per 1 / rate seconds of game time.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <array>
#include <functional>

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

    void Start() override;
    void Update() override;

    static std::array<glm::vec4, 15> Palette();

private:
    int Draw(int n) const;
};
