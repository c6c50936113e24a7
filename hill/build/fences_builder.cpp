/*
 * Builds a fence as a thin body between two closed outlines that follow a stretch of the hill's
 * profile. The bottom edge is cut from the in-run or slope line, moved to its height and side,
 * then copied in reverse and raised to make the top edge. Joined, the two edges form one face, and
 * the same loop shifted in depth forms the other. The finished mesh hangs under a parent object
 * once, or twice with the second copy mirrored.
 */
#include "hill/build/fences_builder.h"

#include "hill/geometry/decoration_lines.h"
#include "hill/geometry/profile_geometry.h"

#include <glm/geometric.hpp>

std::optional<DecorationObject> FencesBuilder::AddFence(const FenceProperties& fence, HillLoader::BezierType bezierType,
                                                        const InRunGeometry& inRun, const SlopeGeometry& slope,
                                                        float depth, bool creator2D, TransparencyBudget* budget) {
    if (creator2D || fence.enabled == 0) return std::nullopt;
    const bool alongInRun = bezierType == HillLoader::BezierType::NAJAZD;
    std::vector<glm::vec3> F;
    const std::vector<glm::vec3>* A = &inRun.InRun;
    if (alongInRun) {
        F = ProfileGeometry::CutLimitLengthBetween(inRun.InRun, fence.offset_start, fence.offset_end);
    } else {
        if (fence.alignTo == 0) A = &slope.SlopeLong;
        if (fence.alignTo == 1) A = &slope.SlopeLongWithZModOffset;
        // The first point is read just below, so an empty line has to leave here.
        if (A->empty()) return std::nullopt;
        // Slope offsets count from the first point's distance to the take-off, not from zero. An
        // end offset of 0 is passed on as 0 instead of becoming d0: with d0 = 3, offsets 10 and 0
        // give 13 and 0.
        const float d0 = glm::distance(A->front(), inRun.IRD.takeoffPoint);
        F = ProfileGeometry::CutLimitLengthBetween(*A, d0 + fence.offset_start,
                                                   fence.offset_end != 0 ? d0 + fence.offset_end : 0);
    }
    if (F.size() < 2) return std::nullopt;
    // Decides what a sideways position of 0 means: the edge of the in-run (half its depth), but
    // the centre line of the slope. With a half depth of 2 and a position of 0.5, the in-run gives
    // 2 * 1.5 = 3 and the slope 2 * 0.5 = 1, before m is taken off.
    const float f = alongInRun ? 1.0f : 0.0f;
    F = DecorationLines::AddAlongLength(F, Axis::Y, fence.position_y_start, fence.position_y_end);
    const float hs = alongInRun ? depth / 2 : SlopeGeometry::GetZOnPoint(F.front(), *A) / 2;
    const float he = alongInRun ? depth / 2 : SlopeGeometry::GetZOnPoint(F.back(), *A) / 2;
    const float m = fence.GetMinOrMaxOf(LookProperty::DEPTH, Extremum::MIN);
    F = DecorationLines::AddAlongLength(F, Axis::Z, hs * (f + fence.position_z_start) - m,
                                        he * (f + fence.position_z_end) - m);

    // The top runs backwards so that F followed by T goes round the fence without crossing itself.
    // That is why the end height comes before the start height here, and the end depth before the
    // start depth for the second outline's top.
    std::vector<glm::vec3> T =
        DecorationLines::AddAlongLength(Operations::ReverseVector(F), Axis::Y, fence.height_end, fence.height_start);
    // The top of a fence from the in-run's start must not rise above that start.
    if (alongInRun && fence.offset_start == 0) T = ProfileGeometry::LimitHeight(T, F.front().y);

    const std::vector<glm::vec3> outline1 =
        Operations::MergeVectors({F, Operations::OffsetVector(T, {0, 0, fence.offset_top_left_z})});
    const std::vector<glm::vec3> outline2 = Operations::MergeVectors(
        {DecorationLines::AddAlongLength(F, Axis::Z, fence.depth_start, fence.depth_end),
         Operations::OffsetVector(DecorationLines::AddAlongLength(T, Axis::Z, fence.depth_end, fence.depth_start),
                                  {0, 0, fence.offset_top_right_z})});

    DecorationObject built;
    built.name = "FENCE1";
    built.tag = "Fence";
    built.mesh = MeshGenerator::CreateObject(outline1, outline2, fence.color.Color(),
                                             static_cast<MeshGenerator::TextureType>(fence.material), false, false,
                                             true, std::nullopt, budget);
    built.mesh.name = built.name;
    built.localPosition = {0, 0.001f, 0};
    if (fence.side == 2) built.localScale = {1, 1, -1};

    DecorationObject parent;
    parent.name = "FENCE PARENT";
    // Side 0 means both sides and 2 the mirrored side alone; another value gives the single
    // unmirrored fence.
    if (fence.side != 0) {
        parent.children.push_back(std::move(built));
        return parent;
    }
    // A fence on both sides: the same mesh again, mirrored.
    parent.children.push_back(built);
    // The first fence went in as a copy, so this object can be renamed and flipped. The mesh is
    // generated once, and the budget is passed to the generator once, even for two fences.
    built.name = "FENCE2";
    built.mesh.name = built.name;
    built.localScale = {1, 1, -1};
    parent.children.push_back(std::move(built));
    return parent;
}
