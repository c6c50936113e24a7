// InRunGeometry: the points of a hill's in-run, computed from its records: the dense sliding
// line ("Tor"'s edge collider), the closed polygon of the in-run body, the in-run data, the
// reduced profile arrays the decorations and the creator read, and the queries on them (the point
// at a length, the gate and the jumper's start position). The in-run component and the hill
// model builder use it; all points are in venue coordinates.
#pragma once

#include "hill/geometry/in_run_data.h"
#include "hill/records/hill_data.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <vector>

enum class ColliderType { ADVANCED_FOR_COLLISION = 0, SIMPLE_FOR_MESH = 1 };

class InRunGeometry {
public:
    // `colliderPointsQuantity` is this hill's collider point budget from the models-quality
    // settings.
    static InRunGeometry Build(const HillData& hill, bool is_hill_to_play, int colliderPointsQuantity);

    // The InRun point at a path length from its top; with `isGate` it also remembers the gate.
    glm::vec2 GetLengthPoint(float distanceToSet, bool isGate = false);
    // The jumper's start position, 0.77 m above the gate along the in-run's upward normal.
    glm::vec3 GetInitialPosition() const;
    glm::vec3 GetInRunPoint(float zeroToOne) const;
    glm::vec3 GetInRunPointPercentage(float percentage) const;
    // The width of one flat lane beside the two ski tracks.
    static float HalfSizeInRun(float width);
    static std::array<float, 2> CalcuateHillMod(glm::vec2 pos, const std::vector<glm::vec2>& points);
    // The closed polygon of the in-run body around the line: the line, the drop at the take-off
    // edge, the underside by `base_shape`, then the start platform by `top_shape`.
    static std::vector<glm::vec2> GetInRun(const std::vector<glm::vec2>& points, const InRunProperties& inrun,
                                           glm::vec2 basePosition, InRunData* data = nullptr);
    static void AddTop(std::vector<glm::vec2>& input, const std::array<glm::vec2, 4>& top);
    // The sampled line with the start and table extensions; an empty line when the in-run
    // segment is not valid.
    static std::vector<glm::vec2> GetLine(const HillData& hill);

    std::vector<glm::vec2> BezierLine;
    // The collision polygon (all samples).
    std::vector<glm::vec2> polygon;
    InRunData IRD;
    std::vector<glm::vec3> InRun;
    std::vector<glm::vec3> InRunWhole;
    std::vector<glm::vec3> InRunLong;
    std::vector<glm::vec3> InRunLongWithTop;
    glm::vec2 GatePoint{0};
    glm::vec2 GatePointAfter{0};
    glm::vec2 GatePointBefore{0};
    glm::vec3 hillPosition{0};
};
