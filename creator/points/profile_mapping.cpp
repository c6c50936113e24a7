/*
 * Converts between the hill's stored curves and the flat array of point positions, and lays out
 * curves that have no usable shape yet. Reading adds the profile origin to each model point;
 * writing subtracts it and then re-bases the curves and columns. The two directions use different
 * point lists, because the extensions are placed from their own joints but read from the landing
 * slope's ends. The Expand functions change only the array, so the hill follows once
 * WriteHillFromPoints runs.
 */
#include "creator/points/profile_mapping.h"

#include "hill/geometry/linear_function_calculator.h"
#include "hill/records/hill_data.h"

#include <glm/geometric.hpp>

namespace {

using P = PointType;
using BT = HillLoader::BezierType;

// A missing or short curve gives (0, 0), so after the shift in PointsFromHill its points lie
// together on the origin.
glm::vec2 ModelPoint(const std::optional<BezierPoints>& curve, size_t i) {
    return curve && curve->size() > i ? (*curve)[i].Vector2() : glm::vec2(0);
}

struct CurvePoints {
    const std::optional<BezierPoints> HillConstruction::*curve;
    std::array<PointType, 4> points;
};

// Which point holds each of the four stored points of the curves that are placed one to one.
constexpr CurvePoints PlacedCurves[] = {
    {&HillConstruction::bezier_in_run_v, {P::IR1, P::IR2, P::IR3, P::IR4}},
    {&HillConstruction::bezier_slope_v, {P::SL1, P::SL2, P::SL3, P::SL4}},
    {&HillConstruction::bezier_slope_v_ext_bef, {P::SLm4, P::SLm3, P::SLm1, P::SLm2}},
    {&HillConstruction::bezier_slope_v_ext_aft, {P::SLp5, P::SLp6, P::SLp8, P::SLp7}},
    {&HillConstruction::bezier_addition_v, {P::AD1, P::AD2, P::AD3, P::AD4}},
};

// The points a curve is read from; the extensions are joined to the landing slope's ends.
std::array<PointType, 4> ReadPoints(BT type) {
    // SL1 stands in for SLm1 and SL3 for SLp5, so dragging an end of the slope takes the
    // extension's joint along and no gap opens.
    switch (type) {
    case BT::NAJAZD: return {P::IR1, P::IR2, P::IR3, P::IR4};
    case BT::ZJAZD: return {P::SL1, P::SL2, P::SL3, P::SL4};
    case BT::DODATEK: return {P::AD1, P::AD2, P::AD3, P::AD4};
    case BT::SLOPE_EXT_BEF: return {P::SLm4, P::SLm3, P::SL1, P::SLm2};
    case BT::SLOPE_EXT_AFT: return {P::SL3, P::SLp6, P::SLp8, P::SLp7};
    }
    return {};
}

struct ColumnPoint {
    ColumnProperties HillData::*column;
    Vector2S ColumnProperties::*end;
    PointType point;
};
constexpr ColumnPoint ColumnPoints[] = {
    {&HillData::column1, &ColumnProperties::pos1, P::CL1},
    {&HillData::column1, &ColumnProperties::pos2, P::CL2},
    {&HillData::column2, &ColumnProperties::pos1, P::CL3},
    {&HillData::column2, &ColumnProperties::pos2, P::CL4},
};

}  // namespace

ProfilePoints PointsFromHill(const HillData& hill) {
    const HillConstruction& c = hill.construction;
    const glm::vec2 origin = c.bezier_base_v.Vector2();
    ProfilePoints points{};
    for (const CurvePoints& curve : PlacedCurves)
        for (size_t i = 0; i < 4; ++i) At(points, curve.points[i]) = ModelPoint(c.*curve.curve, i) + origin;
    At(points, P::IRB) = hill.inrun.base_position.Vector2() + origin;
    for (const ColumnPoint& cp : ColumnPoints) At(points, cp.point) = (hill.*cp.column.*cp.end).Vector2() + origin;
    return points;
}

BezierPoints GetBezierFromPoints(const ProfilePoints& points, glm::vec2 origin, BT type) {
    BezierPoints result;
    for (PointType p : ReadPoints(type)) result.emplace_back(At(points, p) - origin);
    return result;
}

void WriteHillFromPoints(HillData& hill, const ProfilePoints& points) {
    HillConstruction& c = hill.construction;
    // Copied before anything is written: every point was placed with this origin, and the
    // re-basing below may change the stored one.
    const glm::vec2 origin = c.bezier_base_v.Vector2();
    c.bezier_in_run_v = GetBezierFromPoints(points, origin, BT::NAJAZD);
    c.bezier_slope_v = GetBezierFromPoints(points, origin, BT::ZJAZD);
    c.bezier_addition_v = GetBezierFromPoints(points, origin, BT::DODATEK);
    c.bezier_slope_v_ext_bef = GetBezierFromPoints(points, origin, BT::SLOPE_EXT_BEF);
    c.bezier_slope_v_ext_aft = GetBezierFromPoints(points, origin, BT::SLOPE_EXT_AFT);
    hill.inrun.base_position = Vector2S(At(points, P::IRB) - origin);
    for (const ColumnPoint& cp : ColumnPoints) hill.*cp.column.*cp.end = Vector2S(At(points, cp.point) - origin);

    // The in-run base is kept where it is relative to the new origin, as the model stores it.
    const Vector2S edge = c.GetProg();
    // The edge is held as a copy, so the columns are shifted by the same amount as the curves.
    c.RecalculateBeziersWithBase(edge);
    hill.column1.RecalculateBeziersWithBase(edge);
    hill.column2.RecalculateBeziersWithBase(edge);
}

bool IsAdditionCollapsed(const ProfilePoints& points) {
    const glm::vec2 first = At(points, P::AD1);
    // Exact comparison is enough here: a hill without an addition curve gets four identical sums
    // in PointsFromHill and so counts as collapsed.
    return At(points, P::AD2) == first && At(points, P::AD3) == first && At(points, P::AD4) == first;
}

void ExpandAddition(ProfilePoints& points) {
    const glm::vec2 start = At(points, P::IR1);
    const glm::vec2 slope = At(points, P::SL1);
    // With IR1 at (-90, 45) and SL1 at (0, -3), the ends AD1 and AD3 go to (-125, -4) and (-100,
    // -4), their handles AD2 and AD4 to (-125, 46) and (-100, 46).
    At(points, P::AD1) = {start.x - 35, slope.y - 1};
    At(points, P::AD2) = {start.x - 35, start.y + 1};
    At(points, P::AD3) = {start.x - 10, slope.y - 1};
    At(points, P::AD4) = {start.x - 10, start.y + 1};
}

bool ExtensionsUnplaced(const ProfilePoints& points) {
    const glm::vec2 handle = At(points, P::SLm2);
    // Only the extension before the slope is tested, and the answer stands for both. A missing
    // curve puts SLm2 and SLm3 on the same spot, which the second test catches at any origin.
    return handle == glm::vec2(0) || handle == At(points, P::SLm3) || handle == At(points, P::SL1);
}

void ExpandExtension(ProfilePoints& points) {
    const glm::vec2 start = At(points, P::SL1);
    const glm::vec2 end = At(points, P::SL3);
    const PointType before[] = {P::SLm1, P::SLm2, P::SLm3, P::SLm4};
    const PointType after[] = {P::SLp5, P::SLp6, P::SLp7, P::SLp8};
    for (int i = 0; i < 4; ++i) {
        // Shifts run 15, 30, 45, 60: from a slope start at x = 0, SLm1 lands at -15 and SLm4 at
        // -60.
        const float shift = 15.0f * static_cast<float>(i + 1);
        At(points, before[i]) = {start.x - shift, start.y};
        At(points, after[i]) = {end.x + shift, end.y};
    }
}

float PointSizeForDistance(float distance) {
    // The line rises 9.9 over 500, or 0.0198 per unit, so a distance of 100 gives 2.08.
    static const LinearFunctionCalculator size({0, 500}, {0.1f, 10}, false);
    return size.CalculateParameter(distance);
}
