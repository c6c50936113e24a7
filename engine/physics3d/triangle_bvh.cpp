/*
 * Builds a tree of bounding boxes over a triangle list and answers ray and segment queries by
 * skipping the boxes they miss. The constructor filters the triangles, then Build reorders them in
 * place so that each leaf is an unbroken run of the array, while `index` keeps a triangle's number
 * in the mesh. Raycast and RaycastAll share Walk, which hands crossings to a callback that may
 * shorten the ray; VisitNearSegment has its own loop and leaves the exact test to its caller. A
 * tree without nodes is empty, and queries on it find nothing.
 */
#include "engine/physics3d/triangle_bvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr uint32_t LeafSize = 4;

// Slab test: the entry distance into the box, or nothing when the ray misses it within maxT.
// A ray parallel to a slab is inside it or not at all (even when it runs along its face).
std::optional<float> EnterBox(glm::vec3 origin, glm::vec3 inverse, glm::vec3 min, glm::vec3 max, float maxT) {
    // Starting at 0 gives an origin inside the box an entry of 0 and rules out boxes behind the
    // ray.
    float enter = 0.0f, exit = maxT;
    for (int axis = 0; axis < 3; ++axis) {
        // A zero direction component has an infinite inverse, and an origin exactly on a face
        // would then make 0 * infinity, a NaN. Such an axis is judged by position alone.
        if (std::isinf(inverse[axis])) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        float t0 = (min[axis] - origin[axis]) * inverse[axis];
        float t1 = (max[axis] - origin[axis]) * inverse[axis];
        // min and max put the two crossings in order for either heading: origin 5, direction -1
        // and a slab from 1 to 3 give t0 = 4 and t1 = 2, so enter is 2 and exit 4.
        enter = std::max(enter, std::min(t0, t1));
        exit = std::min(exit, std::max(t0, t1));
    }
    if (enter > exit) return std::nullopt;
    return enter;
}

// Möller-Trumbore, both faces.
std::optional<float> HitTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 e1 = b - a, e2 = c - a;
    glm::vec3 p = glm::cross(direction, e2);
    float det = glm::dot(e1, p);
    // The ray runs along the triangle's plane, or the triangle has no area; dividing by det would
    // give nonsense.
    if (std::abs(det) < 1e-12f) return std::nullopt;
    float inv = 1.0f / det;
    glm::vec3 s = origin - a;
    float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    glm::vec3 q = glm::cross(s, e1);
    float v = glm::dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return std::nullopt;
    // May be negative, for a triangle behind the origin; Walk drops those.
    return glm::dot(e2, q) * inv;
}

}  // namespace

TriangleBvh::TriangleBvh(std::vector<glm::vec3> verts, const std::vector<uint32_t>& indices)
    : vertices(std::move(verts)) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // The number comes from the place in the input, so a skipped triangle does not shift the
        // ones after it: if number 1 is left out, the next is still 2.
        triangles.push_back({a, b, c, static_cast<uint32_t>(i / 3)});
    }
    if (triangles.empty()) return;
    // A tree in which every inner node has two children and no leaf is empty has fewer than twice
    // as many nodes as triangles.
    nodes.reserve(2 * triangles.size());
    nodes.push_back({});
    Build(0, 0, static_cast<uint32_t>(triangles.size()));
}

void TriangleBvh::Build(uint32_t nodeIndex, uint32_t begin, uint32_t end) {
    glm::vec3 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
    glm::vec3 cmin = min, cmax = max;
    for (uint32_t i = begin; i < end; ++i) {
        const Triangle& t = triangles[i];
        for (uint32_t v : {t.a, t.b, t.c}) {
            min = glm::min(min, vertices[v]);
            max = glm::max(max, vertices[v]);
        }
        glm::vec3 centre = (vertices[t.a] + vertices[t.b] + vertices[t.c]) / 3.0f;
        cmin = glm::min(cmin, centre);
        cmax = glm::max(cmax, centre);
    }
    nodes[nodeIndex].min = min;
    nodes[nodeIndex].max = max;
    glm::vec3 extent = cmax - cmin;
    // When all centres coincide no axis can part them, so they share one leaf, even if there are
    // more than LeafSize.
    if (end - begin <= LeafSize || std::max({extent.x, extent.y, extent.z}) <= 0.0f) {
        nodes[nodeIndex].first = begin;
        nodes[nodeIndex].count = end - begin;
        return;
    }
    int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    uint32_t middle = begin + (end - begin) / 2;
    // Three times the centre, which sorts the same without the division.
    auto centre = [this, axis](const Triangle& t) {
        return vertices[t.a][axis] + vertices[t.b][axis] + vertices[t.c][axis];
    };
    // A full sort is not needed, only the lower half before `middle` and the upper half from it
    // on: 10 triangles split 5 and 5, and 5 split 2 and 3.
    std::nth_element(triangles.begin() + begin, triangles.begin() + middle, triangles.begin() + end,
                     [&](const Triangle& x, const Triangle& y) { return centre(x) < centre(y); });
    // Both children are added before either is built, so they stay neighbours and one index finds
    // the pair. Nodes are reached by index throughout, as adding to the vector may move them.
    uint32_t left = static_cast<uint32_t>(nodes.size());
    nodes.push_back({});
    nodes.push_back({});
    nodes[nodeIndex].first = left;
    nodes[nodeIndex].count = 0;
    Build(left, begin, middle);
    Build(left + 1, middle, end);
}

template <typename Visit>
void TriangleBvh::Walk(glm::vec3 origin, glm::vec3 direction, float& maxT, Visit&& visit) const {
    if (nodes.empty()) return;
    glm::vec3 inverse = 1.0f / direction;
    struct Entry {
        uint32_t node;
        float enter;
    };
    // Halving keeps the tree to about 30 levels for 32-bit counts, and each level leaves at most
    // one more entry waiting, so 64 is enough.
    Entry stack[64];
    int top = 0;
    if (auto enter = EnterBox(origin, inverse, nodes[0].min, nodes[0].max, maxT)) stack[top++] = {0, *enter};
    while (top > 0) {
        Entry e = stack[--top];
        // maxT may have shrunk since this box was pushed.
        if (e.enter > maxT) continue;
        const Node& node = nodes[e.node];
        if (node.count > 0) {
            for (uint32_t i = node.first; i < node.first + node.count; ++i) {
                const Triangle& t = triangles[i];
                auto hit = HitTriangle(origin, direction, vertices[t.a], vertices[t.b], vertices[t.c]);
                // maxT goes along by reference, so a visitor that lowers it also cuts the rest of
                // the walk.
                if (hit && *hit >= 0.0f && *hit <= maxT) visit(t, *hit, maxT);
            }
            continue;
        }
        auto l = EnterBox(origin, inverse, nodes[node.first].min, nodes[node.first].max, maxT);
        auto r = EnterBox(origin, inverse, nodes[node.first + 1].min, nodes[node.first + 1].max, maxT);
        // The nearer child goes on top, so it is searched first and can cut the farther one.
        if (l && r) {
            bool leftFirst = *l <= *r;
            stack[top++] = leftFirst ? Entry{node.first + 1, *r} : Entry{node.first, *l};
            stack[top++] = leftFirst ? Entry{node.first, *l} : Entry{node.first + 1, *r};
        } else if (l) {
            stack[top++] = {node.first, *l};
        } else if (r) {
            stack[top++] = {node.first + 1, *r};
        }
    }
}

std::optional<TriangleHit> TriangleBvh::Raycast(glm::vec3 origin, glm::vec3 direction, float maxT) const {
    std::optional<TriangleHit> best;
    Walk(origin, direction, maxT, [&](const Triangle& t, float distance, float& limit) {
        if (best && distance >= best->distance) return;
        best = TriangleHit{distance, t.index, {}};
        // Boxes and triangles beyond this hit no longer matter; RaycastAll leaves the limit alone
        // and so sees every crossing.
        limit = distance;
        glm::vec3 n = glm::normalize(glm::cross(vertices[t.b] - vertices[t.a], vertices[t.c] - vertices[t.a]));
        best->normal = glm::dot(n, direction) > 0 ? -n : n;
    });
    return best;
}

void TriangleBvh::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxT, std::vector<TriangleHit>& out) const {
    Walk(origin, direction, maxT, [&](const Triangle& t, float distance, float&) {
        glm::vec3 n = glm::normalize(glm::cross(vertices[t.b] - vertices[t.a], vertices[t.c] - vertices[t.a]));
        out.push_back({distance, t.index, glm::dot(n, direction) > 0 ? -n : n});
    });
}

void TriangleBvh::VisitNearSegment(
    glm::vec3 from, glm::vec3 to, float margin,
    const std::function<void(uint32_t, const glm::vec3&, const glm::vec3&, const glm::vec3&)>& visit) const {
    if (nodes.empty()) return;
    glm::vec3 direction = to - from;
    // The direction is the whole segment, so the parameter runs from 0 to 1. If both ends coincide
    // every inverse is infinite, and the test becomes whether the point lies in the grown box.
    glm::vec3 inverse = 1.0f / direction;
    glm::vec3 grow(margin);
    uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
        const Node& node = nodes[stack[--top]];
        if (!EnterBox(from, inverse, node.min - grow, node.max + grow, 1.0f)) continue;
        if (node.count == 0) {
            stack[top++] = node.first;
            stack[top++] = node.first + 1;
            continue;
        }
        for (uint32_t i = node.first; i < node.first + node.count; ++i) {
            const Triangle& t = triangles[i];
            visit(t.index, vertices[t.a], vertices[t.b], vertices[t.c]);
        }
    }
}
