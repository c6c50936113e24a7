// TriangleBvh: a bounding-volume hierarchy over a triangle mesh, for ray casts against mesh
// colliders. Built once per mesh (median split on the longest axis of the triangle centres, up to
// four triangles a leaf); queries walk it nearest box first. Plain data, no scene needed.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct TriangleHit {
    float distance = 0.0f;  // in units of the ray direction's length
    uint32_t triangleIndex = 0;
    glm::vec3 normal{0.0f};  // unit, facing the ray's origin
};

class TriangleBvh {
public:
    TriangleBvh() = default;
    // Indices come in threes; triangles with an index out of range are left out.
    TriangleBvh(std::vector<glm::vec3> vertices, const std::vector<uint32_t>& indices);

    bool Empty() const { return nodes.empty(); }
    size_t TriangleCount() const { return triangles.size(); }
    glm::vec3 BoundsMin() const { return nodes.empty() ? glm::vec3(0) : nodes[0].min; }
    glm::vec3 BoundsMax() const { return nodes.empty() ? glm::vec3(0) : nodes[0].max; }

    // The nearest triangle crossed by origin + t * direction with 0 <= t <= maxT; both faces count.
    std::optional<TriangleHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxT) const;
    // Every triangle crossed, in no particular order.
    void RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxT, std::vector<TriangleHit>& out) const;
    // Calls `visit(index, a, b, c)` for every triangle whose leaf box, grown by `margin` on each
    // side, the segment from `from` to `to` passes through: the candidates of a swept sphere.
    void VisitNearSegment(
        glm::vec3 from, glm::vec3 to, float margin,
        const std::function<void(uint32_t, const glm::vec3&, const glm::vec3&, const glm::vec3&)>& visit) const;

private:
    struct Node {
        glm::vec3 min, max;
        uint32_t first;  // children: left = first, right = first + 1; leaf: first triangle
        uint32_t count;  // triangles in a leaf, 0 for an inner node
    };
    struct Triangle {
        uint32_t a, b, c;
        uint32_t index;  // the triangle's number in the mesh
    };
    void Build(uint32_t node, uint32_t begin, uint32_t end);
    template <typename Visit>
    void Walk(glm::vec3 origin, glm::vec3 direction, float& maxT, Visit&& visit) const;

    std::vector<glm::vec3> vertices;
    std::vector<Triangle> triangles;
    std::vector<Node> nodes;
};
