// SideShapesBuilder: the side shapes of a hill's in-run: stacks of bands, rectangles or
// triangles hanging below the in-run line at the track's sides, one side or mirrored on both.
// The hill's 3D model puts them under "INRUN_3D".
#pragma once

#include "hill/build/decoration_object.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/mesh/mesh_generator.h"
#include "hill/records/side_shape_properties.h"

#include <array>
#include <optional>

class SideShapesBuilder {
public:
    // [y, z] of outline position `index` of `maxIndex`: heights rise evenly from 0 to `height`,
    // the outward offsets rise towards the middle positions and fall back to 0 at both ends.
    static std::array<float, 2> GetPosition(float width, float height, int maxIndex, int index);
    // Number of outline positions of a record's shape kind and line kind.
    static int PositionsCount(const SideShapeProperties& side_shape);
    // How far a triangle section's outer edge drops, per metre of the section's height.
    static float TriangleFactor(CreateCollider::SideShape kind);
    // "SIDE PARENT" holding "SIDE" with its "SIDEpart" sections and, for both sides, a mirrored
    // copy; none for a disabled record or the hill creator's 2D model. `index` is the record's
    // place in the in-run's list (it keeps several shapes slightly apart).
    static std::optional<DecorationObject> AddSide(const SideShapeProperties& side_shape, int index,
                                                   const InRunGeometry& inRun, float depth, bool creator2D,
                                                   TransparencyBudget* budget = nullptr);
};
