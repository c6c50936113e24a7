#include "engine/physics2d/polygon_collider2d.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

float SignedArea(const std::vector<glm::vec2>& p) {
    float area = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return area * 0.5f;
}

// Drops repeated points and points on a straight line between their neighbours. In place: the
// hill outlines are cut into hundreds of pieces, each cleaned on its own.
void Clean(std::vector<glm::vec2>& p) {
    size_t kept = 0;
    for (const glm::vec2& v : p)
        if (kept == 0 || glm::distance(p[kept - 1], v) > 0.003f) p[kept++] = v;
    p.resize(kept);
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
}

bool IsConvex(const std::vector<glm::vec2>& p) {
    for (size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    return true;
}

bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a clean counter-clockwise outline: repeatedly cut off a convex corner whose
// triangle holds no other point.
std::vector<std::vector<glm::vec2>> EarClipped(const std::vector<glm::vec2>& p) {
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

// Where a chain whose x grows along it crosses the upright line at `x`: its own vertex there,
// exactly, or a point on the edge across it.
glm::vec2 ChainAt(const std::vector<glm::vec2>& chain, float x) {
    auto after = std::lower_bound(chain.begin(), chain.end(), x, [](glm::vec2 p, float v) { return p.x < v; });
    if (after->x == x) return *after;
    const glm::vec2 before = *(after - 1);
    return {x, before.y + (after->y - before.y) * ((x - before.x) / (after->x - before.x))};
}

// The outline split into its lower and upper chains, both from left to right, when it is a
// surface over a floor: x grows strictly along the lower chain and falls strictly along the
// upper one, with at most an upright wall at either end. Empty otherwise.
std::optional<std::pair<std::vector<glm::vec2>, std::vector<glm::vec2>>> Chains(const std::vector<glm::vec2>& p) {
    const size_t n = p.size();
    size_t start = 0;
    for (size_t i = 1; i < n; ++i)
        if (p[i].x < p[start].x || (p[i].x == p[start].x && p[i].y < p[start].y)) start = i;
    auto at = [&](size_t k) { return p[(start + k) % n]; };
    std::vector<glm::vec2> lower{at(0)}, upper;
    lower.reserve(n);
    upper.reserve(n);
    size_t k = 1;
    while (k < n && at(k).x > at(k - 1).x) lower.push_back(at(k++));
    while (k < n && at(k).x == at(k - 1).x && at(k).y > at(k - 1).y) ++k;  // the right wall
    upper.push_back(at(k - 1));
    while (k < n && at(k).x < at(k - 1).x) upper.push_back(at(k++));
    while (k < n && at(k).x == at(k - 1).x && at(k).y < at(k - 1).y) ++k;  // the left wall
    if (k != n || lower.size() < 2 || upper.size() < 2 || upper.back().x != lower.front().x) return std::nullopt;
    std::reverse(upper.begin(), upper.end());
    return std::pair{std::move(lower), std::move(upper)};
}

// Narrowest slice kept on its own; a narrower one would lose corners to Box2D's welding.
constexpr float NarrowestSlice = 0.05f;

// A surface over a floor cut at the surface's and the floor's corners into upright slices. A
// slice's box spans only its own stretch of the surface, where any cut into triangles would
// reach from one end of a long slope to the other, so that a ray or a body meets few of them;
// the outline's edges stay the edges of the pieces. Empty when the outline has no such form.
std::optional<std::vector<std::vector<glm::vec2>>> UprightSlices(const std::vector<glm::vec2>& p) {
    const auto chains = Chains(p);
    if (!chains) return std::nullopt;
    const auto& [lower, upper] = *chains;
    std::vector<float> cuts;
    cuts.reserve(lower.size() + upper.size());
    for (const auto* chain : {&lower, &upper})
        for (glm::vec2 v : *chain) cuts.push_back(v.x);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::vector<std::vector<glm::vec2>> pieces;
    for (size_t from = 0; from + 1 < cuts.size();) {
        size_t to = from + 1;
        while (to + 1 < cuts.size() && cuts[to] - cuts[from] < NarrowestSlice) ++to;
        // Counter-clockwise: along the floor, up the right side, back along the surface.
        std::vector<glm::vec2> piece;
        piece.reserve(2 * (to - from + 1));
        for (size_t c = from; c <= to; ++c) piece.push_back(ChainAt(lower, cuts[c]));
        for (size_t c = to + 1; c-- > from;) piece.push_back(ChainAt(upper, cuts[c]));
        Clean(piece);
        if (piece.size() <= 8 && IsConvex(piece)) {
            pieces.push_back(std::move(piece));
        } else if (piece.size() >= 3) {
            // Narrow slices taken together around a bend: cut further, still within their stretch.
            for (auto& triangle : EarClipped(piece)) pieces.push_back(std::move(triangle));
        }
        from = to;
    }
    return pieces;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

std::vector<std::vector<glm::vec2>> PolygonCollider2D::ConvexPieces(const std::vector<glm::vec2>& outline) {
    std::vector<glm::vec2> p = outline;
    Clean(p);
    if (p.size() < 3) return {};
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    if (p.size() <= 8 && IsConvex(p)) return {p};
    if (auto slices = UprightSlices(p)) return std::move(*slices);

    return EarClipped(p);
}

std::vector<ColliderShape2D> PolygonCollider2D::Shapes() const {
    std::vector<glm::vec2> outline;
    outline.reserve(points.size());
    for (const glm::vec2& v : points) outline.push_back(v + Offset());
    std::vector<std::vector<glm::vec2>> pieces = ConvexPieces(outline);
    std::vector<ColliderShape2D> shapes;
    shapes.reserve(pieces.size());
    for (auto& piece : pieces) {
        ColliderShape2D shape;
        shape.kind = ColliderShape2D::Kind::POLYGON;
        shape.points = std::move(piece);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}
