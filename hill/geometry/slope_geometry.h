// SlopeGeometry: the points of a hill's landing slope, computed from its records: the landing
// line with its smooth run-out (the landing collider), the collision box under it, the reduced
// profile with its half width in z, the slope body's outline, the surface lines and cross-section
// grids the terrain and the distance lines use, and the end walls of the hill. The slope
// component and the hill model builder use it; points are in venue coordinates.
#pragma once

#include "hill/geometry/in_run_geometry.h"
#include "hill/geometry/slope_data.h"
#include "hill/records/complex_special_properties.h"
#include "hill/records/hill_data.h"
#include "hill/records/vector2_s.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <vector>

class SlopeGeometry {
public:
    // The terrain grid step the wider surface lines reach across.
    static constexpr float TerrainGridStep = 32;
    // Far wider than any slope the hill limits allow; a section this wide comes from a broken profile.
    static constexpr float MaxSectionWidth = 10000;

    // `measurementLine` is the distance measurement's line from the take-off; without one it is
    // made from the slope outline as the distance measurement makes it. Without `withSurfaces` the
    // surface bounds and sections that the terrain and the 3D slope stand on stay empty.
    static SlopeGeometry Build(const HillData& hill, const ComplexSpecialProperties& special,
                               const InRunGeometry& inRun, bool is_hill_to_play, int colliderPointsQuantity,
                               const std::optional<std::vector<glm::vec3>>& measurementLine = std::nullopt,
                               bool withSurfaces = true);

    // z of `line` at point.x, linear between points; the first z before the line and the last z
    // beyond it.
    static float GetZOnPoint(glm::vec3 point, const std::vector<glm::vec3>& line);
    float GetSlopeDepthOnPoint(glm::vec3 point) const { return GetZOnPoint(point, SlopeLong); }
    glm::vec3 GetSlopePoint(float zeroToOne) const;
    float GetSlopeXMax() const { return slopeMinMax[1].x; }

    // The landing line followed by 75 run-out points that leave it along its direction and end
    // horizontally.
    static std::vector<glm::vec2> GetSlopeExtended(const std::vector<glm::vec2>& points);
    static std::vector<glm::vec2> GetSlopeBoundPoints(const std::vector<glm::vec2>& points, bool isUsingExtensions,
                                                      std::vector<glm::vec2>* slopeMinMax = nullptr);
    // z = half width: min / 2 up to 0.2 K, 90% of max / 2 at HS, max / 2 at the end of the line.
    static std::vector<glm::vec3> SlopeModify(const std::vector<glm::vec3>& input, float minValue, float maxValue,
                                              const std::vector<glm::vec3>& measurementLine, int k_point,
                                              int hill_size);
    // The measurement figures of the landing line from the take-off: its first point and the line
    // itself, where it is steepest (the start of its steepest downward piece), its first piece's
    // direction and angle to the x axis, and its lowest point (the last point not counted).
    static void MeasureSlopeData(SlopeData& SD, const std::vector<glm::vec3>& lineFromTakeoff);
    static std::vector<glm::vec3> CreateSlopeLongWithOffsets(const std::vector<glm::vec3>& input, float z0, float z1);
    static std::vector<glm::vec3> CustomOffsetsOnSurfaceLine(const std::vector<glm::vec3>& line, glm::vec3 progPoint,
                                                             const std::vector<Special_TL>& entries);

    std::vector<glm::vec2> line;
    std::vector<glm::vec2> BezierExtendedLine;
    std::vector<glm::vec3> Slope;
    std::vector<glm::vec3> SlopeLong;
    std::vector<glm::vec3> SlopeLongWithZModOffset;
    std::vector<glm::vec2> SlopeBoundPoints;
    std::vector<glm::vec3> SurfaceMainCenter;
    std::vector<glm::vec3> Surface_Bound_Left;
    std::vector<glm::vec3> Surface_Bound_Right;
    std::vector<glm::vec3> Surface_Bound_Left_Wider;
    std::vector<glm::vec3> Surface_Bound_Right_Wider;
    std::vector<glm::vec3> Surface_Bound_Left_WithCustomOffsets;
    std::vector<glm::vec3> Surface_Bound_Right_WithCustomOffsets;
    std::vector<glm::vec3> Surface_Bound_Left_Extended;
    std::vector<glm::vec3> Surface_Bound_Right_Extended;
    std::vector<std::vector<glm::vec3>> Surface_3D;
    std::vector<std::vector<glm::vec3>> Surface_3D_Extended;
    std::vector<glm::vec2> slopeMinMax;
    std::vector<glm::vec2> wyplaszczSmoothBezier;
    // The two 9999 m walls at the ends of the hill, joined over the top.
    std::vector<glm::vec2> SlopeBorder;
    // The main segment's end point: where the "Meta" marker stands.
    Vector2S secondPoint;
    int lineParts = 0;
    SlopeData SD;

private:
    // The bounds left and right of the long slope, their wider and lifted kinds, and the sections
    // across from bound to bound.
    static void BuildSurfaces(SlopeGeometry& g, const HillData& hill, const InRunGeometry& inRun);
};
