/*
 * Blends shapes into a grid of colours finer than the picture, in call order, so a later shape
 * lies over an earlier one. Polygon and Disc hand Cover a bounding box and an inside test, and Bar
 * is a four-point Polygon. Gradient overwrites the whole grid, so it has to come before the
 * shapes. Picture averages the grid into pixels and leaves it unchanged.
 */
#include "app/tool/flat_painter.h"

#include <algorithm>
#include <cmath>

FlatPainter::FlatPainter(int width, int height)
    : width(width), height(height), samples(static_cast<size_t>(width) * height * Samples * Samples) {}

template <typename Inside>
void FlatPainter::Cover(glm::vec2 low, glm::vec2 high, glm::vec3 colour, float alpha, Inside inside) {
    const int columns = width * Samples, rows = height * Samples;
    // Clamped to the canvas, so a shape may reach past its edges and only the part on it is
    // painted.
    const int x0 = std::max(0, static_cast<int>(std::floor(low.x * Samples)));
    const int x1 = std::min(columns - 1, static_cast<int>(std::ceil(high.x * Samples)));
    const int y0 = std::max(0, static_cast<int>(std::floor(low.y * Samples)));
    const int y1 = std::min(rows - 1, static_cast<int>(std::ceil(high.y * Samples)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // The sample's centre, in pixels: with four samples a side, x = 5 lies at 5.5 / 4 =
            // 1.375.
            const glm::vec2 at((x + 0.5f) / Samples, (y + 0.5f) / Samples);
            if (!inside(at)) continue;
            glm::vec3& sample = samples[static_cast<size_t>(y) * columns + x];
            sample = glm::mix(sample, colour, alpha);
        }
    }
}

void FlatPainter::Gradient(glm::vec3 bottom, glm::vec3 top) {
    const int columns = width * Samples, rows = height * Samples;
    for (int y = 0; y < rows; ++y) {
        const glm::vec3 colour = glm::mix(bottom, top, (y + 0.5f) / rows);
        std::fill_n(samples.begin() + static_cast<ptrdiff_t>(y) * columns, columns, colour);
    }
}

void FlatPainter::Polygon(const std::vector<glm::vec2>& points, glm::vec3 colour, float alpha) {
    glm::vec2 low(1e9f), high(-1e9f);
    for (glm::vec2 p : points) low = glm::min(low, p), high = glm::max(high, p);
    // Even-odd crossings of a ray to the right.
    Cover(low, high, colour, alpha, [&points](glm::vec2 at) {
        bool inside = false;
        // Starting j at the last point brings in the edge that closes the outline.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const glm::vec2 a = points[i], b = points[j];
            // One end must lie above the point and the other not, so a corner where the outline
            // passes through counts once. A level edge never passes this test, which keeps the
            // division from being by zero.
            if ((a.y > at.y) != (b.y > at.y) && at.x < (b.x - a.x) * (at.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        }
        return inside;
    });
}

void FlatPainter::Disc(glm::vec2 centre, float radius, glm::vec3 colour, float alpha) {
    Cover(centre - radius, centre + radius, colour, alpha,
          [centre, radius](glm::vec2 at) { return glm::distance(at, centre) <= radius; });
}

void FlatPainter::Bar(glm::vec2 from, glm::vec2 to, float thickness, glm::vec3 colour) {
    // The two points must differ, as a zero length has no direction to normalise.
    const glm::vec2 along = glm::normalize(to - from);
    const glm::vec2 side = glm::vec2(-along.y, along.x) * (thickness / 2);
    Polygon({from + side, to + side, to - side, from - side}, colour);
}

Image FlatPainter::Picture() const {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
    const int columns = width * Samples;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::vec3 sum(0);
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    sum += samples[static_cast<size_t>(y * Samples + sy) * columns + x * Samples + sx];
            // Clamped before the cast below, since a colour above 1 would not fit a byte. Alpha
            // keeps the 255 it was filled with.
            const glm::vec3 colour = glm::clamp(sum / float(Samples * Samples), 0.0f, 1.0f);
            uint8_t* pixel = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<uint8_t>(std::lround(colour[c] * 255));
        }
    }
    return image;
}
