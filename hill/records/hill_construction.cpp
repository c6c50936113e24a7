/*
 * Turns profile coordinates into positions and moves the profile origin. A point's place within
 * the hill is the point plus bezier_base_v; adding hill_position gives its place in the venue.
 * Re-basing keeps those sums unchanged by adding to the base what it takes from each point.
 */
#include "hill/records/hill_construction.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

glm::vec3 HillConstruction::GetBezierOffset(bool withHillPosition, bool z_axis_zeroed) const {
    glm::vec3 offset = withHillPosition ? glm::vec3(bezier_base_v.x + hill_position.x,
                                                    bezier_base_v.y + hill_position.y, hill_position.z)
                                        : glm::vec3(bezier_base_v.x, bezier_base_v.y, 0);
    if (z_axis_zeroed) offset.z = 0;
    return offset;
}

glm::vec3 HillConstruction::GetProgActualPosition() const {
    // GetProg reads index 2 of the in-run profile unchecked, so at least three points must be
    // there.
    const Vector2S& prog = GetProg();
    return {prog.x + bezier_base_v.x, prog.y + bezier_base_v.y, 0};
}

glm::vec3 HillConstruction::GetThresholdWorldPosition(bool _3D) const {
    const Vector2S& prog = GetProg();
    return {prog.x + bezier_base_v.x + hill_position.x, prog.y + bezier_base_v.y + hill_position.y,
            _3D ? hill_position.z : 0.0f};
}

void HillConstruction::RecalculateBeziersWithBase(const Vector2S& prog) {
    // Copied first: the caller usually passes in-run point [2], which is replaced below and must
    // keep its old value for the columns that are re-based with it afterwards.
    const Vector2S offset = prog;
    // With a base of (10, 5) and a take-off edge at (2, -1), the base becomes (12, 4) and the edge
    // (0, 0), still at (12, 4) in all.
    bezier_base_v = bezier_base_v + offset;
    for (auto* profile :
         {&bezier_in_run_v, &bezier_slope_v, &bezier_addition_v, &bezier_slope_v_ext_bef, &bezier_slope_v_ext_aft}) {
        if (!*profile) continue;
        BezierPoints moved;
        moved.reserve((*profile)->size());
        for (const Vector2S& point : **profile) moved.push_back(point - offset);
        *profile = std::move(moved);
    }
}

std::vector<glm::vec3> HillConstruction::TranslatePointsByHillRotation(const std::vector<glm::vec3>& points,
                                                                       glm::vec3 pivot) const {
    // Euler angles turn about z first, then x, then y, as the engine's own rotations do.
    const glm::vec3 radians = glm::radians(hill_rotation.Convert());
    // The rightmost factor acts first, so the product is written in the reverse of the turning
    // order.
    const glm::quat rotation = glm::angleAxis(radians.y, glm::vec3(0, 1, 0)) *
                               glm::angleAxis(radians.x, glm::vec3(1, 0, 0)) *
                               glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    std::vector<glm::vec3> turned;
    turned.reserve(points.size());
    // Turning relative to the pivot leaves the pivot in place: 90 degrees about z with pivot (1,
    // 0, 0) takes (2, 0, 0) to (1, 1, 0).
    for (const glm::vec3& point : points) turned.push_back(rotation * (point - pivot) + pivot);
    return turned;
}
