// FencesBuilder: the fences of a hill: slanted bands along a window of the in-run line, or along
// the landing slope's edge, on one side of the track or mirrored on both. The hill's 3D model
// puts in-run fences under "INRUN_3D" and slope fences under "SLOPE_3D".
#pragma once

#include "hill/build/decoration_object.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/geometry/slope_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/fence_properties.h"
#include "hill/records/hill_loader.h"

#include <optional>

class FencesBuilder {
public:
    // "FENCE PARENT" with "FENCE1" and/or the mirrored "FENCE2"; none for a disabled record or
    // the hill creator's 2D model. `bezierType` NAJAZD follows the in-run, ZJAZD the slope's edge.
    static std::optional<DecorationObject> AddFence(const FenceProperties& fence, HillLoader::BezierType bezierType,
                                                    const InRunGeometry& inRun, const SlopeGeometry& slope, float depth,
                                                    bool creator2D, TransparencyBudget* budget = nullptr);
};
