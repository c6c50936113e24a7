// FlatPainter: a small painter of flat shapes for the tools that draw the game's pictures: polygons,
// discs and vertical gradients laid on a canvas, each edge smoothed by sampling every pixel four by
// four times. Coordinates are pixels with y up from the bottom, as Image keeps its rows.
#pragma once

#include "engine/render/image.h"

#include <glm/glm.hpp>

#include <vector>

class FlatPainter {
public:
    FlatPainter(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // From `bottom` at y = 0 to `top` at the picture's top edge.
    void Gradient(glm::vec3 bottom, glm::vec3 top);
    // Any simple polygon, its points in order; `alpha` lays it over what is there.
    void Polygon(const std::vector<glm::vec2>& points, glm::vec3 colour, float alpha = 1);
    void Disc(glm::vec2 centre, float radius, glm::vec3 colour, float alpha = 1);
    // A bar of `thickness` from one point to the other.
    void Bar(glm::vec2 from, glm::vec2 to, float thickness, glm::vec3 colour);
    Image Picture() const;

private:
    static constexpr int Samples = 4;
    template <typename Inside>
    void Cover(glm::vec2 low, glm::vec2 high, glm::vec3 colour, float alpha, Inside inside);

    int width;
    int height;
    std::vector<glm::vec3> samples;
};
