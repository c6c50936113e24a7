/*
 * Converts between points and lengths along a stored profile, and builds posts and coloured bands
 * at given lengths. Load has to run first, since it stores the profile, the half widths and the
 * settings, and creates the holders that later objects go under. PutIndicatorOnDistance builds a
 * post through CreatePost and, for INDILINE, passes the same arguments on to PutLineOnDistance,
 * which takes its mesh from LineBand. The order value runs through all of them and keeps markers
 * at the same place apart.
 */
#include "hill/build/distance_markers.h"

#include "competition/scoring/measurement_functions.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/render/mesh_renderer.h"
#include "hill/build/indicator_manager.h"
#include "hill/geometry/slope_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/mesh/mesh_upload.h"

#include <cmath>

namespace {

void AddMesh(GameObject* object, const MeshData& mesh) {
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(UploadMesh(mesh));
    renderer->SetMaterial(MaterialFor(mesh));
}

// A box of the given size standing on its base centre.
MeshData Box(glm::vec3 size, glm::vec4 color) {
    const std::vector<glm::vec2> outline = {
        {-size.x / 2, 0}, {-size.x / 2, size.y}, {size.x / 2, size.y}, {size.x / 2, 0}};
    MeshData box = MeshGenerator::CreateSimpleObject(outline, size.z, color, MeshGenerator::TextureType::SOLID);
    // The outline is already centred on x and starts at y 0; this shift by half the depth centres
    // z too, so that turning or scaling a box works about its base centre.
    box.Translate({0, 0, -size.z / 2});
    return box;
}

// Gives bands heights of 0.010, 0.011 and 0.012 for orders 0 to 2, so that bands crossing at one
// distance do not share a plane and a higher order lies on top.
float OrderLift(DistanceMarkers::LayerOrder order) { return 0.01f + 0.001f * static_cast<float>(order); }

// Added to a post's z, where negative values lead away from the slope's middle: a higher order
// stands further out.
float OrderShiftZ(DistanceMarkers::LayerOrder order) {
    switch (order) {
    case DistanceMarkers::LayerOrder::ORDER_1: return -0.05f;
    case DistanceMarkers::LayerOrder::ORDER_2: return -0.1f;
    default: return 0;
    }
}

}  // namespace

void DistanceMarkers::Load(std::vector<glm::vec3> line, std::vector<glm::vec3> widths, const SlopeProperties& props,
                           bool allowed, GameObject* hillFirstChild) {
    measurementLine = std::move(line);
    halfWidths = std::move(widths);
    slope = props;
    linesAllowed = allowed;
    GameObject* holder = GameObject::Create("MeasurementObjects", hillFirstChild);
    GameObject* indicators = GameObject::Create("Indicators", holder);
    // CreatePost looks these up by name from the number of its LayerOrder, so the count and the
    // names have to match the enum's values.
    for (int i = 0; i < 3; ++i) GameObject::Create("Indicators" + std::to_string(i), indicators);
    indicatorsParent = indicators;
    linesParent = GameObject::Create("Lines", holder);
}

float DistanceMarkers::GetDistance(glm::vec2 hit, bool ignore_z_axis) const {
    // NaN in the distance's place makes the lookup go by the point; PointAtDistance below does the
    // reverse and passes a distance with a zero point.
    return MeasurementFunctions::GetPointData(measurementLine, MeasurementFunctions::NaN, {hit.x, hit.y, 0},
                                              MeasurementFunctions::NaN, ignore_z_axis)
        .distance;
}

glm::vec3 DistanceMarkers::PointAtDistance(float distance) const {
    return MeasurementFunctions::GetPointData(measurementLine, distance, glm::vec3(0)).point;
}

float DistanceMarkers::HalfWidthAt(float x) const {
    return halfWidths.empty() ? 0 : SlopeGeometry::GetZOnPoint({x, 0, 0}, halfWidths);
}

std::string DistanceMarkers::DistanceText(float distance) {
    // Takes the first number of decimals at which the scaled value is whole within 1e-4, which
    // absorbs float error. For 120.5, scale 1 leaves 0.5 over and scale 10 gives 1205, so the text
    // is "120.5"; 98.25 fails both and falls through to two decimals.
    for (int decimals = 0; decimals < 2; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        if (std::abs(distance * scale - std::round(distance * scale)) < 1e-4) return FormatFixed(distance, decimals);
    }
    return FormatFixed(distance, 2);
}

std::vector<GameObject*> DistanceMarkers::PutIndicatorOnDistance(float distance, glm::vec4 color, IndicatorType _type,
                                                                 float overrideWidthMult, LayerOrder order,
                                                                 std::optional<glm::vec4> textColor, float widthOv,
                                                                 bool lineHasToBeShown) {
    if (distance <= 0 || _type == IndicatorType::LINE || measurementLine.size() < 2) return {};
    // The post comes first in the result, and it is made even where the line is then refused by
    // the settings.
    std::vector<GameObject*> made = {CreatePost(distance, color, textColor.value_or(glm::vec4(1)), order)};
    if (_type == IndicatorType::INDILINE) {
        for (GameObject* line :
             PutLineOnDistance(distance, color, overrideWidthMult, order, widthOv, lineHasToBeShown)) {
            made.push_back(line);
        }
    }
    return made;
}

std::vector<GameObject*> DistanceMarkers::PutLineOnDistance(float distance, glm::vec4 color, float overrideWidthMult,
                                                            LayerOrder order, float widthOv, bool lineHasToBeShown) {
    if (distance <= 0 || measurementLine.size() < 2 || !linesAllowed) return {};
    // lineHasToBeShown overrides only the slope's own setting; linesAllowed, checked above, cannot
    // be overridden.
    if (slope.lines_enabled == 0 && !lineHasToBeShown) return {};
    MeshData band = LineBand(measurementLine, halfWidths, distance, widthOv, overrideWidthMult, color);
    if (band.Empty()) return {};
    GameObject* line = GameObject::Create("LINE " + DistanceText(distance), linesParent.Get());
    line->transform.SetLocalPosition({0, OrderLift(order), 0});
    AddMesh(line, band);
    return {line};
}

MeshData DistanceMarkers::LineBand(const std::vector<glm::vec3>& line, const std::vector<glm::vec3>& halfWidths,
                                   float distance, float widthOv, float overrideWidthMult, glm::vec4 color) {
    const glm::vec3 a = MeasurementFunctions::GetPointData(line, distance - widthOv, glm::vec3(0)).point;
    const glm::vec3 b = MeasurementFunctions::GetPointData(line, distance + widthOv, glm::vec3(0)).point;
    auto half = [&](glm::vec3 p) { return halfWidths.empty() ? 0 : SlopeGeometry::GetZOnPoint(p, halfWidths); };
    const float ha = half(a), hb = half(b);
    std::vector<MeshData> pieces;
    auto quad = [&](float za0, float za1, float zb0, float zb1) {
        pieces.push_back(
            MeshGenerator::SpawnPolygon({{a.x, a.y, za0}, {a.x, a.y, za1}, {b.x, b.y, zb1}, {b.x, b.y, zb0}}));
    };
    // Here the multiplier is the share of each half width that stays coloured, measured inwards
    // from the edge. With a half width of 10 and 0.25, the pieces run from -10 to -7.5 and from
    // 7.5 to 10; at 0.5 they meet in the middle. The two ends of the band use their own half
    // widths, so the pieces follow a slope that widens.
    if (overrideWidthMult < 1) {
        const float fa = ha * overrideWidthMult, fb = hb * overrideWidthMult;
        quad(-ha, -ha + fa, -hb, -hb + fb);
        quad(ha - fa, ha, hb - fb, hb);
    } else {
        quad(-ha, ha, -hb, hb);
    }
    return MeshGenerator::MeshContinue(pieces, color, MeshGenerator::TextureType::SOLID);
}

GameObject* DistanceMarkers::CreatePost(float distance, glm::vec4 color, glm::vec4 textColor, LayerOrder order) {
    const glm::vec3 p = PointAtDistance(distance);
    GameObject* parent = indicatorsParent
                             ? indicatorsParent->FindChild("Indicators" + std::to_string(static_cast<int>(order)))
                             : nullptr;
    GameObject* post = GameObject::Create(DistanceText(distance), parent);
    // The post stands 0.3 outside the edge on the negative z side: with a half width of 10,
    // ORDER_1 and no offset in the settings, z is -10.35.
    post->transform.SetLocalPosition({p.x, p.y + slope.indicators_position_y,
                                      -HalfWidthAt(p.x) - 0.3f + slope.indicators_position_z + OrderShiftZ(order)});
    // Switched-off posts are still created and returned, only scaled to nothing, so callers get an
    // object either way.
    const float size = slope.indicators_enabled != 0 ? slope.indicators_size : 0.0f;
    post->transform.SetLocalScale(glm::vec3(size));
    GameObject* look = GameObject::Create("indicator", post);
    AddMesh(GameObject::Create("bot", look), Box({0.12f, 1.2f, 0.12f}, color));
    GameObject* top = GameObject::Create("topC", look);
    AddMesh(top, Box({0.5f, 0.5f, 0.5f}, color));
    // The foot is 1.2 high, so each of the three tops starts where it ends. All are built here,
    // and the settings' type goes to PickIndicator at the end.
    top->transform.SetLocalPosition({0, 1.2f, 0});
    GameObject* square = GameObject::Create("topS", look);
    AddMesh(square, Box({0.6f, 0.6f, 0.1f}, color));
    square->transform.SetLocalPosition({0, 1.2f, 0});
    GameObject* turned = GameObject::Create("topS45", look);
    AddMesh(turned, Box({0.6f, 0.6f, 0.1f}, color));
    turned->transform.SetLocalPosition({0, 1.2f, 0});
    turned->transform.SetLocalEulerAngles({0, 0, 45});
    // The shown number takes the text colour: a plate in front of the top.
    GameObject* text = GameObject::Create("text", look);
    // The plate reaches from z -0.31 to -0.29, clear of the deepest top, whose front face is at
    // -0.25.
    AddMesh(text, Box({0.3f, 0.15f, 0.02f}, textColor));
    text->transform.SetLocalPosition({0, 1.35f, -0.3f});
    auto* manager = post->AddComponent<IndicatorManager>();
    manager->PickIndicator(static_cast<IndicatorManager::Type>(slope.indicatorsType));
    return post;
}
