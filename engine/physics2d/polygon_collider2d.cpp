#include "engine/physics2d/polygon_collider2d.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<glm::vec2>& p) {
    float area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return area * 0.5f;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<glm::vec2> Clean(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> p;
    for (const glm::vec2& v : outline)
        if (p.empty() || glm::distance(p.back(), v) > 0.003f) p.push_back(v);
    while (p.size() > 1 && glm::distance(p.front(), p.back()) <= 0.003f) p.pop_back();
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            glm::vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
            if (std::abs(Cross(a, b, c)) < 1e-7f) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<glm::vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

std::vector<std::vector<glm::vec2>> PolygonCollider2D::ConvexPieces(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> p = Clean(outline);
    if (p.size() < 3) return {};
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= 8 && IsConvex(p)) return {p};

    // Ear clipping: repeatedly cut off a convex corner whose triangle holds no other point.
    std::vector<std::vector<glm::vec2>> pieces;
    std::vector<size_t> index(p.size());
    for (size_t i = 0; i < index.size(); ++i) index[i] = i;
    size_t failures = 0;
    size_t i = 0;
    while (index.size() > 3) {
        size_t n = index.size();
        size_t ia = index[(i + n - 1) % n], ib = index[i % n], ic = index[(i + 1) % n];
        glm::vec2 a = p[ia], b = p[ib], c = p[ic];
        bool ear = Cross(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            size_t j = index[k];
            if (j != ia && j != ib && j != ic && InsideTriangle(p[j], a, b, c)) ear = false;
        }
        // A self-touching outline may have no clean ear left; cutting the corner anyway keeps
        // as much of the shape as possible.
        if (ear || failures > n) {
            if (Cross(a, b, c) > 1e-6f) pieces.push_back({a, b, c});
            index.erase(index.begin() + static_cast<long>(i % n));
            failures = 0;
            // The next try is one corner on, not the corner just before: staying would fan every
            // triangle out of one point, and a long strip would become hundreds of overlapping
            // slivers as wide as the whole strip, each paired with all the others.
            ++i;
        } else {
            ++i;
            ++failures;
        }
        i %= index.size();
    }
    glm::vec2 a = p[index[0]], b = p[index[1]], c = p[index[2]];
    if (Cross(a, b, c) > 1e-6f) pieces.push_back({a, b, c});
    return pieces;
}

std::vector<ColliderShape2D> PolygonCollider2D::Shapes() const {
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (const glm::vec2& v : points) outline.push_back(v + Offset());
    std::vector<ColliderShape2D> shapes;
    for (auto& piece : ConvexPieces(outline)) {
        ColliderShape2D shape;
        shape.kind = ColliderShape2D::Kind::POLYGON;
        shape.points = std::move(piece);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}
