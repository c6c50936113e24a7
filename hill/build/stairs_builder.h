// StairsBuilder: the staircases beside a hill's in-run: a line of steps that follows the in-run
// line over a window of its length, open (treads and risers only) or closed (a solid under the
// steps), on one side of the track or mirrored on both. The hill's 3D model puts them under
// "INRUN_3D".
#pragma once

#include "hill/build/decoration_object.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/stairs_properties.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

class StairsBuilder {
public:
    static constexpr int MaxStepPoints = 1000;

    // Each step runs `height` metres along +x from its point on the line, then to the next point
    // `height` further along the line; 2n - 1 points for the n step points found.
    static std::vector<glm::vec3> GetStairs(const std::vector<glm::vec3>& input, float height);
    // "STAIRS PARENT" with "STAIRS1" and/or the mirrored "STAIRS2"; none for a disabled record or
    // the hill creator's 2D model.
    static std::optional<DecorationObject> AddStairs(const StairsProperties& stairs, const InRunGeometry& inRun,
                                                     float depth, bool creator2D, TransparencyBudget* budget = nullptr);
};
