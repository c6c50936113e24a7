/*
 * Passes finished profile points to the colliders and the line renderer of its object, and thins
 * dense lines before they get that far. The setters look their target up on each call and do
 * nothing when a collider is missing, while the line renderer is added on demand.
 */
#include "hill/build/create_collider_helper.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/line_renderer.h"
#include "hill/geometry/bezier_interpolation.h"

#include <glm/geometric.hpp>

std::vector<glm::vec2> CreateColliderHelper::BLReduction(const std::vector<glm::vec2>& input_line, bool is_hill_to_play,
                                                         int line_parts, int colliderPointsQuantity) {
    // An empty line has no front or back to measure between, and its size would be a zero divisor
    // below.
    if (input_line.empty()) return {};
    const float chord = glm::distance(input_line.front(), input_line.back());
    // The tolerance is the mean point spacing along the chord, divided by 150: a 100 m chord with
    // 200 points gives 100 / 200 / 150, about 0.0033 m. A line that ends where it starts has
    // tolerance 0.
    const float tolerance = chord / static_cast<float>(input_line.size()) / 150.0f;
    // With a budget of 50 and 3 parts, the played hill may keep 150 points and another hill 50.
    const int max = is_hill_to_play ? colliderPointsQuantity * line_parts : colliderPointsQuantity;
    return DouglasPeuckerInterpolation::Interpolate(input_line, max, tolerance);
}

void CreateColliderHelper::SetPolygonCollider(const std::vector<glm::vec2>& points) {
    if (auto* polygon = GetComponent<PolygonCollider2D>()) polygon->SetPoints(points);
}

void CreateColliderHelper::SetPolygonCollider(const std::vector<glm::vec3>& points) {
    SetPolygonCollider(Operations::Vec3ToVec2Array(points));
}

void CreateColliderHelper::SetEdgeCollider(const std::vector<glm::vec2>& points) {
    if (auto* edge = GetGameObject().GetComponentInChildren<EdgeCollider2D>(true)) edge->SetPoints(points);
}

void CreateColliderHelper::SetLine(PolygonType type, const std::vector<glm::vec3>& passed_vertices) {
    // An existing renderer is used again, so a rebuild redraws the outline in place.
    LineRenderer* line = GetComponent<LineRenderer>();
    if (!line) line = GetGameObject().AddComponent<LineRenderer>();
    line->SetColors(glm::vec4(1), glm::vec4(1));
    // Width 3 at a multiplier of 0.05.
    line->startWidth = 3 * 0.05f;
    line->endWidth = 3 * 0.05f;
    line->material = Material::Create("Sprites/Default");
    line->SetPositions(LinePositions(type, passed_vertices));
}

std::vector<glm::vec3> CreateColliderHelper::LinePositions(PolygonType type,
                                                           const std::vector<glm::vec3>& passed_vertices) {
    std::vector<glm::vec3> positions;
    if (passed_vertices.empty()) return positions;
    if (type == PolygonType::IN_RUN) {
        positions = passed_vertices;
        const glm::vec3 last = passed_vertices.back();
        positions.emplace_back(last.x, last.y - 50, 0);
    } else if (type == PolygonType::SLOPE) {
        for (const glm::vec3& p : passed_vertices) positions.emplace_back(p.x, p.y - 0.075f, 0);
        // The closing point takes the start's x and the already lowered end's y, so it must follow
        // the loop above and precede the lift below. The net shift is 0.075 up: a slope from (0,
        // -3) to (100, -60) runs from (0, -2.925) to (100, -59.925) and closes at (0, -59.925).
        positions.emplace_back(passed_vertices.front().x, positions.back().y, 0);
        for (glm::vec3& p : positions) p.y += 0.15f;
    }
    return positions;
}
