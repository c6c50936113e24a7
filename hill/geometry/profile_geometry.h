// ProfileGeometry: the static geometry of a built hill's profiles: the solid bodies under the
// landing slope and the addition, quads between profile points, cutting a profile to a window of
// lengths, points along lines and segment crossing tests. The in-run, slope and addition builders
// and the decorations use it; the terrain uses the perpendicular offset. Profiles are ordered
// arrays of 3D points, x along the hill, y up, z across it, in metres.
#pragma once

#include "hill/geometry/operations.h"
#include "hill/mesh/mesh_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <vector>

class ProfileGeometry {
public:
    // A point found at a path length along a polyline.
    struct LinePoint {
        // The first point of the segment holding the length (the last point beyond the end).
        int index = 0;
        glm::vec3 point{0};
        bool onLine = false;
    };

    // The point at path length `distance` from the first point, continuing along the first or
    // last segment beyond the ends; a remainder under 5 mm past a point gives the point itself.
    // Zero-length segments are stepped over, so the result is finite for any finite line.
    static LinePoint GetPointAtLength(const std::vector<glm::vec3>& line, float distance);
    static float GetLineTotalDistance(const std::vector<glm::vec3>& line);

    // The slope's or the addition's solid body; `slope_height` NaN means down to the body's own
    // bottom line. Only SLOPE and ADDITION have a body.
    static MeshData Create3DModelNew(const std::vector<glm::vec3>& vertices, PolygonType type, float slope_height,
                                     glm::vec4 color);
    static std::vector<glm::vec3> OverrideY(const std::vector<glm::vec3>& vertices, float Y);
    // y on the chord between the first and the last point; a profile whose ends share their x
    // takes the first y.
    static std::vector<glm::vec3> OverrideYSpecial(const std::vector<glm::vec3>& vertices);
    // The quad between point `index`, the next point (0 after the last) and both moved by `offset`.
    static std::vector<glm::vec3> GetPolygon(const std::vector<glm::vec3>& vertices2D, int index, glm::vec3 offset);
    static glm::vec2 OffsetVectorPerpendicular(glm::vec2 A, glm::vec2 B, float distance);
    static glm::vec3 GetPointOnLineDistance(glm::vec3 p1_ref_point, glm::vec3 p2, float distance);
    // p1 + (p2 - p1) * t with t = distance / D, or distance / D - D for a negative distance (D the
    // distance p1-p2): stored hills' in-runs are extended this way.
    static glm::vec3 GetPointOnLineDistanceNew(glm::vec3 p1_ref_point, glm::vec3 p2, float distance);
    static std::vector<glm::vec2> GetPointsOnLine(glm::vec2 p1, glm::vec2 p2, int quantity);
    static std::vector<glm::vec3> LimitHeight(const std::vector<glm::vec3>& input, float limiter_y);
    // The part of the profile between two path lengths (an end of 0 means the whole length).
    static std::vector<glm::vec3> CutLimitLengthBetween(const std::vector<glm::vec3>& input, float limit_length_start,
                                                        float limit_length_end);
    static bool isIntersecting(glm::vec2 p1, glm::vec2 p2, glm::vec2 q1, glm::vec2 q2);
    static bool CheckForIntersection(const std::vector<glm::vec2>& tempPoints, glm::vec2 p1, glm::vec2 p2);
    static bool CheckIntersectPass(const std::vector<glm::vec2>& input, int insertIndex, bool checkBoth);
};
