/*
 * Measures along a landing profile and places numbered posts and coloured strips on it. Load comes
 * first: it prepares running lengths, so that PointAt can find a point by binary search instead of
 * walking the line, and creates the holders for the markers. PutIndicatorOnDistance is the way in
 * for every marker type, PutLineOnDistance being a call to it with LINE; it places the post and
 * has PutLine add strips where the mode and settings allow. Two lines are in play: distances refer
 * to measurementLine, while widths and the surface under a strip come from slopeLine.
 */
#include "hill/build/distance_measurement.h"

#include "competition/scoring/measurement_functions.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "foundation/games/game_model.h"
#include "foundation/settings/settings.h"
#include "hill/build/indicator_label.h"
#include "hill/build/indicator_manager.h"
#include "hill/geometry/slope_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/mesh/mesh_upload.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Lifts strips by 0.010, 0.011 or 0.012 by order, so that overlapping ones do not lie in one
// plane.
float OrderLift(DistanceMeasurement::LayerOrder order) { return 0.01f + 0.001f * static_cast<float>(order); }

float OrderShiftZ(DistanceMeasurement::LayerOrder order) {
    switch (order) {
    case DistanceMeasurement::LayerOrder::ORDER_1: return -0.05f;
    case DistanceMeasurement::LayerOrder::ORDER_2: return -0.1f;
    default: return 0;
    }
}

}  // namespace

void DistanceMeasurement::Load(std::vector<glm::vec3> line, std::vector<glm::vec3> slopeWithOffsets,
                               const SlopeProperties& props, int mode, HillModel model, GameObject* hillFirstChild) {
    measurementLine = std::move(line);
    measurementLength = MeasurementFunctions::GetLineTotalDistance(measurementLine);
    flatLine = measurementLine;
    for (glm::vec3& p : flatLine) p.z = 0;
    // Entry i is the length from the first point to point i: (0,0), (3,-4), (9,-12) give 0, 5, 15.
    // The list has as many entries as flatLine and never decreases while the points are finite,
    // which the search in PointAt relies on.
    lengthsTo.assign(flatLine.size(), 0.0f);
    for (size_t i = 1; i < flatLine.size(); ++i)
        lengthsTo[i] = lengthsTo[i - 1] + glm::distance(flatLine[i - 1], flatLine[i]);
    slopeLine = std::move(slopeWithOffsets);
    slope = props;
    renderMode = mode;
    hillModel = model;
    Indicators.clear();
    GameObject* holder = GameObject::Create("MeasurementObjects", hillFirstChild);
    GameObject* indicators = GameObject::Create("Indicators", holder);
    for (int i = 0; i < 3; ++i) CanvasParent[i] = GameObject::Create("Indicators" + std::to_string(i), indicators);
    LinesParent = GameObject::Create("Lines", holder);
}

float DistanceMeasurement::GetDistance(glm::vec2 hit, bool ignore_z_axis) const {
    // NaN in the distance's place asks for the lookup by point instead of by length.
    return MeasurementFunctions::GetPointData(measurementLine, MeasurementFunctions::NaN, {hit.x, hit.y, 0},
                                              MeasurementFunctions::NaN, ignore_z_axis)
        .distance;
}

glm::vec2 DistanceMeasurement::GetPoint(float distance) const { return PointAt(distance); }

glm::vec3 DistanceMeasurement::PointAt(float distance) const {
    // The walk's own cases where the running lengths tell nothing more: no distance, no line, or
    // one whose lengths do not grow along it.
    if (std::isnan(distance) || flatLine.size() < 2 || !std::isfinite(lengthsTo.back()))
        return MeasurementFunctions::GetPointData(measurementLine, distance, glm::vec3(0)).point;
    const int last = static_cast<int>(flatLine.size()) - 1;
    glm::vec3 point;
    if (distance < 0) {
        // A negative distance continues the first segment backwards, so -2 is a point 2 before the
        // line's start.
        point = flatLine[0] + glm::normalize(flatLine[1] - flatLine[0]) * distance;
    } else if (const auto after = std::upper_bound(lengthsTo.begin() + 1, lengthsTo.end(), distance);
               after != lengthsTo.end() || distance == lengthsTo.back()) {
        // The segment whose end lies beyond the distance, or the last point when the line ends there.
        const int k = after != lengthsTo.end() ? static_cast<int>(after - lengthsTo.begin()) - 1 : last;
        // k is the last point whose length does not exceed the distance. With lengths 0, 5, 15 and
        // distance 7, k is 1 and rest is 2, which gives (3,-4) + 2 * (0.6,-0.8) = (4.2,-5.6). A
        // rest under 0.005 snaps to the point itself. Because the search wants a strictly greater
        // length, repeated points are stepped over and the segment normalized here has a length
        // above zero.
        const float rest = distance - lengthsTo[static_cast<size_t>(k)];
        point =
            rest < 0.005f || k == last
                ? flatLine[static_cast<size_t>(k)]
                : flatLine[static_cast<size_t>(k)] +
                      glm::normalize(flatLine[static_cast<size_t>(k) + 1] - flatLine[static_cast<size_t>(k)]) * rest;
    } else {
        // Past the end the last segment is continued: distance 18 on that line lies 3 beyond
        // (9,-12), at (10.8,-14.4).
        point = flatLine[static_cast<size_t>(last)] +
                glm::normalize(flatLine[static_cast<size_t>(last)] - flatLine[static_cast<size_t>(last) - 1]) *
                    (distance - lengthsTo.back());
    }
    // Only a notice: the point is returned all the same.
    if (point.x == 0 && point.y == 0) Log::Warning("E KU POINT =  0 cos nie tak : " + std::to_string(distance));
    return point;
}

// A distance from 0 to the line's length is on it, as the walk along the line finds; the length is
// summed in the walk's order, so the bounds agree to the bit.
bool DistanceMeasurement::OnMeasurementLine(float distance) const {
    if (std::isnan(distance) || measurementLine.size() < 2)
        return MeasurementFunctions::GetPointData(measurementLine, distance, glm::vec3(0)).onLine;
    return distance >= 0 && distance <= measurementLength;
}

std::string DistanceMeasurement::LabelText(float distance) {
    // A remainder after the multiplication by 10 means a second decimal is needed: 98.25 gives
    // 982.5 and so "98.25". 120.5 gives 1205, passes, and is caught by the next line as "120.5".
    if (std::fmod(distance * 10, 1.0f) != 0) return FormatFixed(distance, 2);
    if (std::fmod(distance, 1.0f) != 0) return FormatFixed(distance, 1);
    return FormatFixed(distance, 0);
}

std::optional<float> DistanceMeasurement::LabelScale(const std::string& labelText) {
    // The point takes little room, so only the other characters count: "98.5" has three and keeps
    // the template's scale, "120.5" has four and gets 3.7, "120.55" has five and gets 3.1.
    const auto characters = std::count_if(labelText.begin(), labelText.end(), [](char c) { return c != '.'; });
    if (characters == 4) return 3.7f;
    if (characters > 4) return 3.1f;
    return std::nullopt;
}

bool DistanceMeasurement::StripsShown(bool lineHasToBeShown) const {
    // lineHasToBeShown stands in for the slope's setting only; the 2D render mode and the hill
    // models other than FULL_3D have no strips even then.
    return renderMode != static_cast<int>(Settings::RenderMode::RENDER_2D) && hillModel == HillModel::FULL_3D &&
           (slope.lines_enabled == 1 || lineHasToBeShown);
}

std::vector<GameObject*> DistanceMeasurement::PutIndicatorOnDistance(float distance, glm::vec4 color,
                                                                     IndicatorType type, float overrideWidthMult,
                                                                     LayerOrder order,
                                                                     std::optional<glm::vec4> textColor, float widthOv,
                                                                     bool lineHasToBeShown) {
    if (distance <= 0) return {};
    const glm::vec2 p = GetPoint(distance);
    const float a = SlopeGeometry::GetZOnPoint({p.x, p.y, 0}, slopeLine);
    // With a half width of 10, ORDER_2 and no offset in the settings, the post's z is 10 - 0.175 -
    // 0.1 = 9.725. The 2D creator keeps its posts at z 0.
    const float z =
        hillModel == HillModel::CREATOR_2D ? 0 : a - 0.175f + slope.indicators_position_z + OrderShiftZ(order);

    std::vector<GameObject*> made;
    // For LINE the marker is an empty named object at the point; its strips are separate objects
    // beside it under LinesParent and do not depend on its position.
    GameObject* marker = type == IndicatorType::LINE
                             ? GameObject::Create("Line" + FormatFloat(distance), LinesParent.Get())
                             : CreatePost(distance, color, textColor.value_or(glm::vec4(1)), order);
    marker->transform.SetLocalPosition({p.x, p.y + IndicatorsOffsetY, z});
    if (type != IndicatorType::LINE) made.push_back(marker);

    if (type != IndicatorType::INDI && StripsShown(lineHasToBeShown)) {
        // Here the multiplier is the share of the full width that is cut away, once from the left
        // and once from the right. On a slope from -10 to 10 with 0.75, "duo" covers 5 to 10 and
        // "uno" -10 to -5; at 0.5 they meet in the middle.
        if (overrideWidthMult < 1) {
            PutLine(distance, widthOv, color, overrideWidthMult, 0, order, "duo");
            PutLine(distance, widthOv, color, 0, overrideWidthMult, order, "uno");
        } else if (GameObject* strip = PutLine(distance, widthOv, color, 0, 0, order, "")) {
            made.push_back(strip);
        }
    }
    // LINE ends here with an empty result, even if a full strip was made, and is not entered in
    // Indicators.
    if (type == IndicatorType::LINE) return {};
    // A switched-off post is still listed and returned; the zero scale on its root hides the model
    // and the labels together.
    if (slope.indicators_enabled == 0) marker->transform.SetLocalScale(glm::vec3(0));
    Indicators.emplace_back(marker);
    return made;
}

void DistanceMeasurement::PutLineOnDistance(float distance, glm::vec4 color, float overrideWidthMult, LayerOrder order,
                                            std::optional<glm::vec4> textColor, float widthOv, bool lineHasToBeShown) {
    PutIndicatorOnDistance(distance, color, IndicatorType::LINE, overrideWidthMult, order, textColor, widthOv,
                           lineHasToBeShown);
}

GameObject* DistanceMeasurement::CreatePost(float distance, glm::vec4 color, glm::vec4 textColor, LayerOrder order) {
    GameObject* post =
        GameObject::Create("LengthIndicator" + FormatFloat(distance), CanvasParent[static_cast<int>(order)].Get());
    GameObject* model = IndicatorManager::CreateTemplate(post, PostShapes(color));
    model->GetComponent<IndicatorManager>()->PickIndicator(static_cast<IndicatorManager::Type>(slope.indicatorsType));
    // The post itself was put IndicatorsOffsetY, 2.275, above the line, so with a position setting
    // of 0 the model's origin ends up 0.125 below its point.
    model->transform.SetLocalPosition({0, slope.indicators_position_y - 2.4f, 0});
    model->transform.SetLocalScale(glm::vec3(slope.indicators_size * 0.3f));
    const std::string text = LabelText(distance);
    const std::optional<float> scale = LabelScale(text);
    // The digits are only ever seen.
    const MeshData digits = Renderer::FramesDrawn() ? IndicatorLabel::Digits(text, textColor) : MeshData{};
    // The digit mesh is built once above and handed to each label of the post. Without a scale for
    // the text, the labels keep the template's.
    for (IndicatorLabel* label : post->GetComponentsInChildren<IndicatorLabel>(true)) {
        label->SetText(text, textColor, digits);
        if (scale) label->GetGameObject().transform.SetLocalScale(glm::vec3(*scale));
    }
    return post;
}

const IndicatorManager::Shapes& DistanceMeasurement::PostShapes(glm::vec4 color) {
    // Posts of one colour share a set, found by exact comparison. A new colour may make the vector
    // reallocate, so the returned reference holds only until the next one is added; CreatePost
    // uses it at once.
    for (const IndicatorManager::Shapes& shapes : postShapes)
        if (shapes.color == color) return shapes;
    // The posts' solid shapes are only ever seen.
    return postShapes.emplace_back(Renderer::FramesDrawn() ? IndicatorManager::Shapes::Make(color)
                                                           : IndicatorManager::Shapes{color, {}, {}, {}, {}});
}

GameObject* DistanceMeasurement::PutLine(float distance, float halfWidth, glm::vec4 color, float startShortening,
                                         float endShortening, LayerOrder order, const std::string& nameSuffix) {
    // Both ends have to lie on the line: at distance 0.1 with a half width of 0.15 the strip would
    // start at -0.05, so none is made.
    if (!OnMeasurementLine(distance - halfWidth) || !OnMeasurementLine(distance + halfWidth)) return nullptr;
    // Where no frame is drawn the strip is there, with nothing to show.
    const auto at = [&](float d) { return PointAt(d); };
    MeshData mesh = Renderer::FramesDrawn() ? StripMesh(at(distance - halfWidth), at(distance + halfWidth), color,
                                                        startShortening, endShortening)
                                            : MeshData{};

    GameObject* strip = GameObject::Create("LINE " + FormatFloat(distance) + "_" + nameSuffix, LinesParent.Get());
    strip->transform.SetLocalPosition({0, OrderLift(order), 0});
    auto* renderer = strip->AddComponent<MeshRenderer>();
    // Has to come before the upload, which moves the mesh away.
    std::shared_ptr<Material> material = MaterialFor(mesh);
    renderer->SetMesh(UploadMesh(std::move(mesh)));
    renderer->SetMaterial(std::move(material));
    return strip;
}

MeshData DistanceMeasurement::StripMesh(glm::vec3 from, glm::vec3 to, glm::vec4 color, float startShortening,
                                        float endShortening) const {
    // The strip follows the slope's own vertices, so that it lies on the drawn surface rather
    // than on the smoother measurement line under or over it.
    std::vector<glm::vec2> points = {glm::vec2(from)};
    for (glm::vec2 vertex : MeasurementFunctions::GetAllPointsBetween(from, to, slopeLine)) points.push_back(vertex);
    points.emplace_back(to);
    std::vector<glm::vec3> edge1, edge2;
    for (size_t i = 0; i < points.size(); ++i) {
        glm::vec2 p = points[i];
        // Depths are read afresh at each point, so the strip's edges follow a slope whose width
        // changes within it.
        auto [left, right] = GetLineDepthsOnPointWithOffsets(p, slopeLine);
        // Only the two ends come from the measurement line and need moving onto the slope; without
        // an intersection an end stays where it was.
        if (i == 0 || i + 1 == points.size()) {
            if (const auto onSlope = MeasurementFunctions::lineLineIntersection(slopeLine, {p.x, p.y + 5, 0}))
                p = *onSlope;
        }
        // Taken before either edge moves, so that both shortenings are shares of the full width:
        // from -10 to 10, a start of 0.75 moves the left edge by 15 to 5.
        const float width = std::abs(left) + std::abs(right);
        if (startShortening > 0) left += width * startShortening;
        if (endShortening > 0) right -= width * endShortening;
        edge1.emplace_back(p.x, p.y, left);
        edge2.emplace_back(p.x, p.y, right);
    }
    // Both edges are turned round together, so that points with the same index still face each
    // other across the strip.
    std::reverse(edge1.begin(), edge1.end());
    std::reverse(edge2.begin(), edge2.end());
    return MeshGenerator::CreateObject(edge1, edge2, color, MeshGenerator::TextureType::SOLID, false, false, false,
                                       std::vector{MeshGenerator::MeshSides::DOWN});
}

std::array<float, 2> DistanceMeasurement::GetLineDepthsOnPointWithOffsets(glm::vec2 point,
                                                                          const std::vector<glm::vec3>& line) const {
    const float a = SlopeGeometry::GetZOnPoint({point.x, point.y, 0}, line);
    // Without an enabled first fence, or outside the full 3D mode, the strip reaches from edge to
    // edge.
    if (renderMode != static_cast<int>(Settings::RenderMode::RENDER_3D_FULL) || slope.fences.empty() ||
        slope.fences.front().enabled != 1)
        return {-a, a};
    const FenceProperties& fence = slope.fences.front();
    // How far the strip stays inside the edge: the fence's least depth, plus its least z position
    // as a share of half the slope's least depth, with negative positions leading inwards. Depth
    // 0.2, position -0.1 and slope depth 20 give 0.2 + 1 = 1.2.
    const float m = fence.GetMinOrMaxOf(LookProperty::DEPTH, Extremum::MIN) +
                    fence.GetMinOrMaxOf(LookProperty::POSITION_Z, Extremum::MIN) * slope.GetMinDepth() * -0.5f;
    // Side 0 pulls in both edges, 1 the right one, 2 the left one. With a = 10 and m = 1.2, side 0
    // gives -8.8 to 8.8 and side 1 gives -10 to 8.8.
    switch (fence.side) {
    case 0: return {m - a, a - m};
    case 1: return {-a, a - m};
    case 2: return {m - a, a};
    default: return {-a, a};
    }
}
