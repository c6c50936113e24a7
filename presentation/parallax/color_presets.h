// Area presentation/parallax: the painted background behind the play scene's hills, its colour presets and the matching hill shade.
// ColorPresets: one background colour preset, the colours of its layers from the sky outwards.
// ParallaxPresets holds the 22 of them; the venue's background record and the parallax
// controllers pick one by its ColorPreset number.
#pragma once

#include <glm/vec4.hpp>

#include <vector>

enum class ColorPreset {
    P0START = 0,
    P1,
    P2,
    P3,
    P4,
    P5,
    P6,
    P7,
    P8,
    P9,
    P10,
    P11,
    P12,
    P13,
    P14,
    P15,
    P16,
    P17,
    P18,
    P19,
    P20,
    P21
};

class ColorPresets {
public:
    ColorPresets() = default;
    ColorPresets(std::vector<glm::vec4> colors, bool canModifyLayer0, bool setCanvasLight)
        : colors(std::move(colors)), canModifyLayer0(canModifyLayer0), setCanvasLight(setCanvasLight) {}

    const std::vector<glm::vec4>& Colors() const { return colors; }
    void SetColors(std::vector<glm::vec4> value) { colors = std::move(value); }
    bool CanModifyLayer0() const { return canModifyLayer0; }
    void SetCanModifyLayer0(bool value) { canModifyLayer0 = value; }
    bool SetCanvasLight() const { return setCanvasLight; }
    void SetSetCanvasLight(bool value) { setCanvasLight = value; }

private:
    std::vector<glm::vec4> colors;
    bool canModifyLayer0 = true;
    bool setCanvasLight = false;
};
