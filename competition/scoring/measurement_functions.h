// MeasurementFunctions: distances along a polyline of 3D points ordered by x. The landing is
// measured on the hill's measurement line (the landing profile from the take-off edge); hill
// building, terrain and the creator's telemetry use the same operations on other lines.
#pragma once

#include <glm/glm.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

struct PointData {
    int index = 0;
    float distance = 0;
    glm::vec3 point{0.0f};
    bool onLine = false;
};

class MeasurementFunctions {
public:
    static constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

    // The measurement line of a slope outline: from the take-off edge's x along the outline,
    // leaving out the four closing bound points; empty when fewer than one point would remain.
    static std::vector<glm::vec3> MeasurementLineFromOutline(const std::vector<glm::vec2>& outline, float takeoffX);

    // Point to distance when `distance` is NaN (the straight distance from the vertex before the
    // point, truncated toward zero to 0.01 m), otherwise distance (or `xExact` - x of vertex 0)
    // to a point on the line or on the extension of its end segments.
    static PointData GetPointData(const std::vector<glm::vec3>& line, float distance, glm::vec3 point,
                                  float xExact = NaN, bool ignoreDepth = true);
    // -1 for a negative or NaN distance, -9 beyond the end, else the segment holding it.
    static int FindIndexOfDistance(float distance, const std::vector<glm::vec3>& line);
    static int FindIndexOfPoint(glm::vec3 point, const std::vector<glm::vec3>& line, bool getFormer);
    static float GetTotalDistanceToIndex(int index, const std::vector<glm::vec3>& line);
    static float GetLineTotalDistance(const std::vector<glm::vec3>& line);
    static bool IsInTheLine(glm::vec3 point, const std::vector<glm::vec3>& line);
    // The nearest of the five vertices around the point within `maxDistance` (NaN: no limit);
    // infinity when none qualifies.
    static glm::vec3 FindClosestPoint(const std::vector<glm::vec3>& line, glm::vec3 point, float maxDistance);

    // The vertex at or after a distance: the segment holding it with `getFormer`, else the
    // vertex that ends that segment.
    static int GetLineIndexAtPoint(float distance, bool getFormer, const std::vector<glm::vec3>& line);
    // The (x, y) of the vertices lying between two distances along the line.
    static std::vector<glm::vec2> GetAllPointsBetween(float distanceA, float distanceB,
                                                      const std::vector<glm::vec3>& line);
    // The (x, y) of the vertices whose x lies after a.x and up to b.x.
    static std::vector<glm::vec2> GetAllPointsBetween(glm::vec3 a, glm::vec3 b, const std::vector<glm::vec3>& line);
    // The point of the line's segment under or over `point`, on that segment's straight line;
    // nothing when the point lies beyond the line's ends.
    static std::optional<glm::vec2> lineLineIntersection(const std::vector<glm::vec3>& line, glm::vec3 point);
    // Where line AB crosses line CD, in double precision; nothing for parallel lines.
    static std::optional<glm::vec2> lineLineIntersection(glm::vec2 A, glm::vec2 B, glm::vec2 C, glm::vec2 D);
};
