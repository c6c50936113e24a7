// ColorS: a storable RGBA colour (channels 0..1) of the hill records, written with its fields
// and a nested "Color" mirror.
#pragma once

#include <glm/vec4.hpp>

struct ColorS {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    ColorS() = default;
    ColorS(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    explicit ColorS(glm::vec4 c) : r(c.r), g(c.g), b(c.b), a(c.a) {}

    glm::vec4 Color() const { return {r, g, b, a}; }
    void SetColor(glm::vec4 c) {
        r = c.r;
        g = c.g;
        b = c.b;
        a = c.a;
    }
    glm::vec4 Convert() const { return {r, g, b, a}; }
    bool operator==(const ColorS&) const = default;
};
