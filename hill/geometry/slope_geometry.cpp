/*
 * Turns a hill's stored curves into its landing slope: a sampled line with a run-out, a collision
 * outline, measurement data, a profile with widths and, on request, the surface points across the
 * slope. Build runs these stages in a fixed order, and later ones read what earlier ones left in
 * the result. The line is worked on in 2D first; SlopeModify then stores half the slope's width in
 * z, and the side lines follow from that by mirroring. BuildSurfaces comes after SlopeLong is
 * ready and moves its own copies into their final position, leaving SlopeLong as it was.
 */
#include "hill/geometry/slope_geometry.h"

#include "competition/scoring/measurement_functions.h"
#include "foundation/helpers/points_functions.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/create_collider_helper.h"
#include "hill/geometry/bezier_calculations.h"
#include "hill/geometry/linear_function_calculator.h"
#include "hill/geometry/operations.h"
#include "hill/geometry/profile_geometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A missing curve and a failed sampling both give an empty line, so callers test for emptiness
// alone. With `store`, the sampling runs through that object, from which Build afterwards reads
// `secondPoint`.
std::vector<glm::vec2> Sample(const std::optional<BezierPoints>& bezier, glm::vec3 offset, BezierCollider2D* store) {
    if (!bezier) return {};
    std::optional<std::vector<glm::vec2>> line =
        store ? store->GenerateBezier(*bezier, offset, true) : BezierCollider2D::GenerateBezierStatic(*bezier, offset);
    return line ? std::move(*line) : std::vector<glm::vec2>{};
}

// The path length of `point` along `line`: up to the last line point not beyond it in x, then
// straight to it.
float LengthAlong(const std::vector<glm::vec3>& line, glm::vec3 point) {
    if (line.size() < 2) return 0;
    int index = 0;
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
        // The scan does not stop at the first point beyond, so it relies on x rising along the
        // line. A point before the line leaves index 0 and gives its straight distance from the
        // first point.
        if (line[i].x <= point.x) index = i;
    }
    // Keeps the index on the start of a segment. On a flat line at x = 0, 10 and 20, a point at x
    // = 25 is measured as 10 to the second point plus 15 straight on, which is 25.
    index = std::min(index, static_cast<int>(line.size()) - 2);
    float length = 0;
    for (int i = 1; i <= index; ++i) length += glm::distance(line[i - 1], line[i]);
    return length + glm::distance(line[index], point);
}

}  // namespace

SlopeGeometry SlopeGeometry::Build(const HillData& hill, const ComplexSpecialProperties& special,
                                   const InRunGeometry& inRun, bool is_hill_to_play, int colliderPointsQuantity,
                                   const std::optional<std::vector<glm::vec3>>& measurementLine, bool withSurfaces) {
    SlopeGeometry g;
    const HillConstruction& c = hill.construction;
    const glm::vec3 offset = c.GetBezierOffset(true, false);
    BezierCollider2D stored;
    const std::vector<glm::vec2> before = Sample(c.bezier_slope_v_ext_bef, offset, nullptr);
    const std::vector<glm::vec2> main = Sample(c.bezier_slope_v, offset, &stored);
    const std::vector<glm::vec2> after = Sample(c.bezier_slope_v_ext_aft, offset, nullptr);
    // The run-out takes its direction from the last three points, so a shorter main curve ends the
    // build with the geometry still at its defaults.
    if (main.size() < 3) return g;
    g.secondPoint = stored.secondPoint;
    const bool advanced = special.use_advaced_slope != 0;
    std::vector<std::vector<glm::vec2>> parts;
    // The parts are added in riding order, extension before, main curve, extension after, because
    // the merge simply joins them.
    if (advanced && !before.empty()) parts.push_back(before);
    parts.push_back(main);
    if (advanced && !after.empty()) parts.push_back(after);
    g.lineParts = static_cast<int>(parts.size());
    g.line = Operations::MergeVectors(parts);

    g.BezierExtendedLine = GetSlopeExtended(g.line);
    // The extended line starts with a full copy of `line`, so what follows that many points is the
    // run-out alone. This depends on GetSlopeExtended appending and not altering earlier points.
    g.wyplaszczSmoothBezier.assign(g.BezierExtendedLine.begin() + static_cast<std::ptrdiff_t>(g.line.size()),
                                   g.BezierExtendedLine.end());
    g.SlopeBoundPoints = GetSlopeBoundPoints(g.BezierExtendedLine, advanced, &g.slopeMinMax);
    // The bound points continue from the end of the extended line, down, back underneath and up to
    // its start, so the two arrays form one outline in sequence.
    g.SD.line = Operations::MergeVectors(std::vector<std::vector<glm::vec2>>{g.BezierExtendedLine, g.SlopeBoundPoints});

    std::vector<glm::vec3> measured =
        measurementLine ? *measurementLine
                        : MeasurementFunctions::MeasurementLineFromOutline(g.SD.line, inRun.IRD.takeoffPoint.x);
    // A measurement line needs one segment at least; without it the extended slope line stands in.
    // This has to be settled before the widths are set, because SlopeModify places them by lengths
    // along this line.
    if (measured.size() < 2) measured = Operations::Vec2ToVec3Array(g.BezierExtendedLine);
    MeasureSlopeData(g.SD, measured);
    std::vector<glm::vec3> profile = Operations::Vec2ToVec3Array(
        CreateColliderHelper::BLReduction(g.BezierExtendedLine, is_hill_to_play, g.lineParts, colliderPointsQuantity));
    profile =
        SlopeModify(profile, hill.slope.GetMinDepth(), hill.slope.GetMaxDepth(), measured, c.k_point, c.hill_size);
    if (profile.empty()) return SlopeGeometry{};

    float lowest = profile.front().y;
    for (const glm::vec3& p : profile) lowest = std::min(lowest, p.y);
    const glm::vec3 first = profile.front();
    const glm::vec3 last = profile.back();
    // A height of 0 means automatic. With the last point at -95 and the lowest at -100 the height
    // is 5 + 25 = 30, which puts the bottom at -125, 25 below the lowest point.
    const float height = hill.slope.height != 0 ? hill.slope.height : std::abs(lowest - last.y) + 25;
    const float endRun = special.use_advaced_slope == 1 ? 1.0f : 200.0f;
    const glm::vec3 corner1(last.x + endRun, last.y, last.z);
    const glm::vec3 corner2(last.x + endRun, last.y - height, last.z);
    const glm::vec3 corner3(first.x - endRun, last.y - height, first.z);
    const glm::vec3 corner4(first.x - endRun, first.y, first.z);
    g.Slope = profile;
    // The corner order is a contract with ProfileGeometry::Create3DModelNew, which removes the two
    // bottom corners by their position from the back and moves the last corner to the front.
    g.Slope.insert(g.Slope.end(), {corner1, corner2, corner3, corner4});

    g.SlopeLong = profile;
    // The open version of the outline: near end moved out, profile, far end moved out, with no
    // bottom corners. The side lines and surfaces are made from it.
    g.SlopeLong.insert(g.SlopeLong.begin(), corner4);
    g.SlopeLong.push_back(corner1);
    g.SlopeLongWithZModOffset =
        CreateSlopeLongWithOffsets(g.SlopeLong, hill.slope.linePosZStart, hill.slope.linePosZEnd);

    if (withSurfaces) BuildSurfaces(g, hill, inRun);

    const float inRunStart = inRun.BezierLine.empty() ? g.slopeMinMax[0].x : inRun.BezierLine.front().x - 1.25f;
    // The border starts at whichever reaches further back, the in-run with its 1.25 margin or the
    // slope's own near end. The lookups in `slopeMinMax` rely on GetSlopeBoundPoints having filled
    // both of its entries.
    const float x0 = std::min(inRunStart, g.slopeMinMax[0].x);
    const float y0 = g.slopeMinMax[0].y;
    g.SlopeBorder = {{x0, y0}, {x0, y0 + 9999}, {g.slopeMinMax[1].x, g.slopeMinMax[1].y + 9999}, g.slopeMinMax[1]};
    return g;
}

void SlopeGeometry::BuildSurfaces(SlopeGeometry& g, const HillData& hill, const InRunGeometry& inRun) {
    const HillConstruction& c = hill.construction;
    // 1.4142135 is the square root of 2, so the wider side lines lie one diagonal of a terrain
    // grid cell outside the slope's edges.
    const float wider = TerrainGridStep * 1.4142135f;
    const std::vector<Special_TL> lifts = hill.special.GetAllOf("TL");
    const glm::vec3 prog = inRun.IRD.takeoffPoint;
    g.Surface_Bound_Left = g.SlopeLong;
    // Mirroring negates z and so needs the centre line at z = 0. All the side lines are therefore
    // made before the shift and rotation below.
    g.Surface_Bound_Right = Operations::VectorMirroredZ(g.SlopeLong);
    g.SurfaceMainCenter = Operations::ReplaceVector(g.SlopeLong, Axis::Z, 0);
    g.Surface_Bound_Left_Wider = Operations::ModifyVector(g.Surface_Bound_Left, Axis::Z, wider);
    g.Surface_Bound_Right_Wider = Operations::ModifyVector(g.Surface_Bound_Right, Axis::Z, -wider);
    g.Surface_Bound_Left_WithCustomOffsets = CustomOffsetsOnSurfaceLine(g.Surface_Bound_Left, prog, lifts);
    g.Surface_Bound_Right_WithCustomOffsets = CustomOffsetsOnSurfaceLine(g.Surface_Bound_Right, prog, lifts);

    const glm::vec3 shift(0, 0, c.GetZPositionOffsetAllMerged());
    const glm::vec3 pivot = c.GetThresholdWorldPosition(true);
    // Going through pointers gives all seven lines the same shift and then the same rotation. A
    // new side line has to join this list, or it stays behind in the unrotated position.
    for (std::vector<glm::vec3>* surface :
         {&g.SurfaceMainCenter, &g.Surface_Bound_Left, &g.Surface_Bound_Right, &g.Surface_Bound_Left_Wider,
          &g.Surface_Bound_Right_Wider, &g.Surface_Bound_Left_WithCustomOffsets,
          &g.Surface_Bound_Right_WithCustomOffsets}) {
        *surface = c.TranslatePointsByHillRotation(Operations::OffsetVector(*surface, shift), pivot);
    }

    const size_t sections = std::min(g.Surface_Bound_Left.size(), g.Surface_Bound_Right.size());
    // Points across are half a unit apart, so twice the terrain width is the number of extra
    // points on each side: a width of 10 gives 20. Negative values are treated as 0 further down.
    const int outside = static_cast<int>(2 * hill.slope.terrain_width);
    g.Surface_3D.resize(sections);
    g.Surface_3D_Extended.resize(sections);
    g.Surface_Bound_Left_Extended.resize(sections);
    g.Surface_Bound_Right_Extended.resize(sections);
    // One line across for all the sections, each section's points sized once: a slope has hundreds.
    std::vector<glm::vec3> across(2);
    for (size_t i = 0; i < sections; ++i) {
        across[0] = g.Surface_Bound_Left[i];
        across[1] = g.Surface_Bound_Right[i];
        // A width that is not a number or beyond any slope still gives one point across, so that
        // every section has its two ends.
        const float width = glm::distance(across[0], across[1]);
        // A width of 10 gives 21 points, both edges included. A width of 10.3 also gives 21, the
        // last of them 10 from the left edge. Checking the width first keeps an infinite or huge
        // value from reaching the cast to int.
        const int inside = std::isfinite(width) && width < MaxSectionWidth ? static_cast<int>(2 * width) + 1 : 1;
        const int total = inside + 2 * std::max(outside, 0);
        g.Surface_3D_Extended[i].reserve(static_cast<size_t>(total));
        g.Surface_3D[i].reserve(static_cast<size_t>(inside));
        for (int j = 0; j < total; ++j) {
            const int fromLeft = j - std::max(outside, 0);
            // Negative lengths continue past the left edge and lengths above the width past the
            // right one, so one call serves slope and terrain alike. With 20 points outside, j = 0
            // asks for -10. If both edges coincide, all points of the section fall on that spot.
            const glm::vec3 p = ProfileGeometry::GetPointAtLength(across, 0.5f * static_cast<float>(fromLeft)).point;
            g.Surface_3D_Extended[i].push_back(p);
            if (fromLeft >= 0 && fromLeft < inside) g.Surface_3D[i].push_back(p);
        }
        // `total` is at least 1, so front and back exist for each section.
        g.Surface_Bound_Left_Extended[i] = g.Surface_3D_Extended[i].front();
        g.Surface_Bound_Right_Extended[i] = g.Surface_3D_Extended[i].back();
    }
}

float SlopeGeometry::GetZOnPoint(glm::vec3 point, const std::vector<glm::vec3>& line) {
    if (line.empty()) return 0;
    for (size_t b = 0; b < line.size(); ++b) {
        if (line[b].x < point.x) continue;
        // A point at or before the start takes the first width, with no previous point to
        // interpolate from.
        if (b == 0) return line[0].z;
        const glm::vec3 a = line[b - 1];
        const glm::vec3 c = line[b];
        // The point before this one has a smaller x than the point asked for, and this one does
        // not, so the divisor is above zero. Between (x 0, z 4) and (x 10, z 6), x = 5 gives 5.
        // The search expects x to rise along the line.
        return a.z + (c.z - a.z) * (point.x - a.x) / (c.x - a.x);
    }
    // Beyond the line the width holds: a zero width would pinch the slope shut at its end.
    return line.back().z;
}

glm::vec3 SlopeGeometry::GetSlopePoint(float zeroToOne) const {
    if (Slope.empty()) return glm::vec3(0);
    const float at = std::isnan(zeroToOne) ? 0.0f : std::clamp(zeroToOne, 0.0f, 1.0f);
    // Picks a stored point without interpolating: with 11 points, 0.57 gives 5.7 and so index 5.
    // The fraction runs over the whole outline, its four corners included, and NaN counts as 0.
    return Slope[static_cast<size_t>(static_cast<float>(Slope.size() - 1) * at)];
}

std::vector<glm::vec2> SlopeGeometry::GetSlopeExtended(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> output = points;
    if (points.size() < 3) return output;
    const glm::vec2 a = points[points.size() - 3];
    const glm::vec2 b = points[points.size() - 2];
    const glm::vec2 c = points.back();
    const float e = static_cast<float>(GlobalVariables::MaximumBezierPointsAdvanced) / 150.0f;
    // Continues from the last point in the direction of the two points before it. With e = 1 and b
    // - a = (1, -0.5), d lies (4, -2) beyond c.
    const glm::vec2 d = c + 4 * e * (b - a);
    const float length = glm::distance(d, c);
    // The second control point lies on the line from c through d, so the run-out leaves the slope
    // in that direction without a kink. The last two share d.y, which makes the curve finish
    // level.
    const std::vector<Vector2S> runOut = {Vector2S(c), Vector2S(c + 1.25f * (d - c)), Vector2S(d.x + 5 * length, d.y),
                                          Vector2S(d.x + 2.5f * length, d.y)};
    const std::vector<glm::vec2> sampled =
        BezierCalculations::GenerateBezier(runOut, GlobalVariables::MaximumBezierPoints + 1);
    // The first sample is the curve's start, c, which already ends `output`; adding it again would
    // create a segment of no length.
    output.insert(output.end(), sampled.begin() + 1, sampled.end());
    return output;
}

std::vector<glm::vec2> SlopeGeometry::GetSlopeBoundPoints(const std::vector<glm::vec2>& points, bool isUsingExtensions,
                                                          std::vector<glm::vec2>* slopeMinMax) {
    if (points.empty()) {
        // Both entries are filled even for an empty line, so a caller can read index 0 and 1
        // without a size check.
        if (slopeMinMax) *slopeMinMax = {glm::vec2(0), glm::vec2(0)};
        return {};
    }
    const glm::vec2 f = points.front();
    const glm::vec2 l = points.back();
    const float e = isUsingExtensions ? 1.0f : 200.0f;
    if (slopeMinMax) *slopeMinMax = {{f.x - e, f.y}, {l.x + e, l.y}};
    // Both bottom points use the far end's height less 200, so the bottom is level. With ends (0,
    // 0) and (150, -80) and e = 1 the points are (151, -80), (151, -280), (-1, -280) and (-1, 0).
    return {{l.x + e, l.y}, {l.x + e, l.y - 200}, {f.x - e, l.y - 200}, {f.x - e, f.y}};
}

std::vector<glm::vec3> SlopeGeometry::SlopeModify(const std::vector<glm::vec3>& input, float minValue, float maxValue,
                                                  const std::vector<glm::vec3>& measurementLine, int k_point,
                                                  int hill_size) {
    // The first width mark sits at a fifth of `k_point` along the measurement line: 120 gives 24.
    // The second uses `hill_size` as a length directly.
    const glm::vec3 atK = ProfileGeometry::GetPointAtLength(measurementLine, 0.2f * static_cast<float>(k_point)).point;
    const glm::vec3 atHs = ProfileGeometry::GetPointAtLength(measurementLine, static_cast<float>(hill_size)).point;
    // The measurement line and the profile are different polylines, so both marks are converted
    // into lengths along the profile before they are used with it.
    const float s1 = LengthAlong(input, atK);
    const float s2 = LengthAlong(input, atHs);
    const float total = ProfileGeometry::GetLineTotalDistance(input);
    // The values are halved because z holds the distance from the centre line to one edge. A
    // minimum of 10 and a maximum of 30 give 5 at the first mark, 13.5 at the second and 15 at the
    // end.
    const LinearFunctionCalculator width({s1, s2, total}, {minValue / 2, 0.9f * maxValue / 2, maxValue / 2}, true);
    std::vector<glm::vec3> output = input;
    float length = 0;
    for (size_t k = 0; k < output.size(); ++k) {
        // Measured on `input`, since the z values being written to `output` would lengthen its
        // segments.
        if (k > 0) length += glm::distance(input[k - 1], input[k]);
        output[k].z = width.CalculateParameter(length);
    }
    return output;
}

std::vector<glm::vec3> SlopeGeometry::CreateSlopeLongWithOffsets(const std::vector<glm::vec3>& input, float z0,
                                                                 float z1) {
    const float total = ProfileGeometry::GetLineTotalDistance(input);
    // A line without length offers no range to spread the offsets over, so the start offset goes
    // to all points.
    if (total <= 0) return Operations::ModifyVector(input, Axis::Z, z0);
    return Operations::LinearOffsetModificationLength(input, Axis::Z, LinearFunctionCalculator({0, total}, {z0, z1}));
}

std::vector<glm::vec3> SlopeGeometry::CustomOffsetsOnSurfaceLine(const std::vector<glm::vec3>& line,
                                                                 glm::vec3 progPoint,
                                                                 const std::vector<Special_TL>& entries) {
    if (entries.empty()) return line;
    // These knots hold the lift at zero until 0.001 before the first entry. An entry from 20 to 30
    // with values 1 and 2 gives knots at 19.999, 20, 30 and 30.001 with lifts 0, 1, 2 and 0, so
    // distance 25 is lifted by 1.5.
    std::vector<float> x = {std::numeric_limits<float>::lowest(), entries.front().from - 0.001f};
    std::vector<float> y = {0, 0};
    for (const Special_TL& entry : entries) {
        x.insert(x.end(), {entry.from, entry.to});
        y.insert(y.end(), {entry.fromValue, entry.toValue});
    }
    // The last entry's end closes the lifted range, as the first entry's start opens it, so the
    // entries are expected in rising order of distance. The knots at the float limits extend the
    // zero lift to both sides.
    x.insert(x.end(), {entries.back().to + 0.001f, std::numeric_limits<float>::max()});
    y.insert(y.end(), {0, 0});
    const LinearFunctionCalculator lift(x, y);
    std::vector<glm::vec3> output = line;
    for (glm::vec3& p : output)
        p.y += lift.CalculateParameter(PointsFunctions::PointsDistance(p, progPoint, false, true));
    return output;
}

void SlopeGeometry::MeasureSlopeData(SlopeData& SD, const std::vector<glm::vec3>& lineFromTakeoff) {
    SD.lineFromTakeoff = lineFromTakeoff;
    SD.takeoffBase = lineFromTakeoff.empty() ? glm::vec3(0) : lineFromTakeoff.front();
    // Results are reset before the size check, so a short line leaves no values from an earlier
    // measurement. In that case `lowestPoint` stays infinite. `SD.line` is not touched.
    SD.slopeBreakPoint = glm::vec3(0);
    SD.lowestPoint = glm::vec3(std::numeric_limits<float>::infinity());
    SD.slopeDirection = glm::vec3(0);
    SD.slopeAngleDegrees = 0;
    if (lineFromTakeoff.size() < 2) return;
    float steepest = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < lineFromTakeoff.size(); ++i) {
        const glm::vec3 d = lineFromTakeoff[i + 1] - lineFromTakeoff[i];
        const float angle = std::atan2(d.y, d.x) * 57.29578f;
        // Downhill angles are negative, so the smallest is the steepest descent, and its starting
        // point becomes the break point. The strict comparison keeps the first of equal angles:
        // with -10, -35, -35 and -20 it is the start of the second segment.
        if (angle < steepest) {
            steepest = angle;
            SD.slopeBreakPoint = lineFromTakeoff[i];
        }
        if (lineFromTakeoff[i].y < SD.lowestPoint.y) SD.lowestPoint = lineFromTakeoff[i];
    }
    const glm::vec3 first = lineFromTakeoff[1] - lineFromTakeoff[0];
    const float length = glm::length(first);
    // Too short a first segment has no reliable direction, so direction and angle keep their
    // zeros.
    if (length < 0.00001f) return;
    SD.slopeDirection = first / length;
    // The clamp holds a rounded value just above 1 inside the range of acos, which would otherwise
    // return NaN. The angle has no sign: direction (0.8, -0.6, 0) gives about 36.9, the same as a
    // climb of that steepness.
    SD.slopeAngleDegrees = std::acos(std::clamp(SD.slopeDirection.x, -1.0f, 1.0f)) * 57.29578f;
}
