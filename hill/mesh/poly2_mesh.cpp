/*
 * Triangulates a planar polygon by rotating it into the x-y plane, working there in 2D and
 * rotating the result back. The 2D step drops the depth, so the rotated depths are saved
 * beforehand and put back on each vertex. An outline of exactly four points takes a shortcut and
 * becomes two triangles with no rotation at all.
 */
#include "hill/mesh/poly2_mesh.h"

#include "engine/geometry/triangulation.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <unordered_map>

namespace {

float AngleDegrees(glm::vec3 a, glm::vec3 b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // A zero-length vector has no direction; the angle counts as 0 instead of dividing by zero.
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float c = glm::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

// The shortest rotation taking `from` onto `to` (both unit vectors); a half turn about an axis
// across `from` when they are opposite.
glm::quat FromToRotation(glm::vec3 from, glm::vec3 to) {
    const float d = glm::dot(from, to);
    // For opposite vectors both 1 + d and the cross product below vanish, leaving nothing to
    // normalise, so an axis is chosen by hand.
    if (d < -0.999999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), from);
        return glm::angleAxis(3.14159265f, glm::normalize(axis));
    }
    const glm::vec3 c = glm::cross(from, to);
    // From (1, 0, 0) to (0, 0, 1), d is 0 and c is (0, -1, 0); the normalised (1, 0, -1, 0) is a
    // quarter turn about -y.
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

// The rotated first four outline points keep their own depth; every other vertex takes their
// mean, which is exact for a planar outline.
struct SavedDepths {
    std::vector<glm::vec3> savedZs;
    float zAvg = 0;

    float GetZSaved(float x, float y) const {
        for (const glm::vec3& p : savedZs) {
            // Exact comparison matches only while x and y come back from the triangulation
            // unchanged; a point that differs at all gets the mean.
            if (p.x == x && p.y == y) return p.z;
        }
        return zAvg;
    }
};

}  // namespace

void Poly2Mesh::Polygon::CalcPlaneNormal(glm::vec3 hint) {
    if (outside.size() < 3) {
        planeNormal = glm::vec3(0);
        return;
    }
    glm::vec3 n = glm::cross(outside[1] - outside[0], outside[2] - outside[0]);
    const float length = glm::length(n);
    // Nearly collinear points give a zero normal, which CalcRotation answers with the identity.
    n = length > 1e-5f ? n / length : glm::vec3(0);
    // With the default hint, a normal of (0, 0, 1) is 180 degrees off and its negative 0, so it
    // flips to (0, 0, -1).
    if (AngleDegrees(n, hint) > AngleDegrees(-n, hint)) n = -n;
    planeNormal = n;
}

void Poly2Mesh::Polygon::CalcRotation() {
    // A normal that is already set is kept; only a zero one is worked out here.
    if (glm::dot(planeNormal, planeNormal) < 1e-10f) CalcPlaneNormal();
    const glm::vec3 d = planeNormal - glm::vec3(0, 0, 1);
    if (glm::dot(d, d) < 1e-10f || glm::dot(planeNormal, planeNormal) < 1e-10f) {
        rotation = glm::quat(1, 0, 0, 0);
    } else {
        rotation = FromToRotation(planeNormal, glm::vec3(0, 0, 1));
    }
}

MeshData Poly2Mesh::CreateMeshNew(Polygon polygon) {
    if (polygon.outside.size() != 4) return CreateMeshOld(std::move(polygon));
    MeshData mesh;
    mesh.vertices = polygon.outside;
    // The two triangles share the diagonal 1-3 and keep the outline's winding, so the points must
    // run round the quad in order.
    mesh.triangles = {0, 1, 3, 1, 2, 3};
    mesh.RecalculateNormals();
    return mesh;
}

MeshData Poly2Mesh::CreateMeshOld(Polygon polygon) {
    if (polygon.outside.size() < 3) return {};
    const glm::quat identity(1, 0, 0, 0);
    // The identity stands for a rotation not yet worked out. The absolute value is needed because
    // q and -q are the same rotation.
    if (std::abs(glm::dot(polygon.rotation, identity)) > 0.999999f) polygon.CalcRotation();

    SavedDepths depths;
    const size_t saved = std::min<size_t>(4, polygon.outside.size());
    for (size_t i = 0; i < saved; ++i) depths.savedZs.push_back(polygon.rotation * polygon.outside[i]);
    for (const glm::vec3& p : depths.savedZs) depths.zAvg += p.z;
    depths.zAvg /= static_cast<float>(saved);

    std::vector<std::vector<glm::vec2>> holes;
    holes.reserve(polygon.holes.size());
    for (const std::vector<glm::vec3>& hole : polygon.holes) holes.push_back(ConvertPoints(hole, polygon.rotation));
    const Triangulation t = TriangulatePolygon(ConvertPoints(polygon.outside, polygon.rotation), holes);

    const glm::quat inverse = glm::inverse(polygon.rotation);
    MeshData mesh;
    // Gives each point used one shared vertex, numbered by first use: codes 5, 2, 7 then 5, 7, 9
    // become 0, 1, 2 then 0, 2, 3.
    std::unordered_map<int, int> vertexOfCode;
    mesh.triangles.reserve(t.triangles.size() * 3);
    for (const std::array<int, 3>& triangle : t.triangles) {
        for (int code : triangle) {
            auto [it, added] = vertexOfCode.try_emplace(code, static_cast<int>(mesh.vertices.size()));
            if (added) {
                const glm::vec2 p = t.points[code];
                mesh.vertices.push_back(inverse * glm::vec3(p.x, p.y, depths.GetZSaved(p.x, p.y)));
            }
            mesh.triangles.push_back(it->second);
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

std::vector<glm::vec2> Poly2Mesh::ConvertPoints(const std::vector<glm::vec3>& points, glm::quat rotation) {
    std::vector<glm::vec2> output;
    output.reserve(points.size());
    for (const glm::vec3& p : points) {
        const glm::vec3 r = rotation * p;
        output.emplace_back(r.x, r.y);
    }
    return output;
}
