/*
 * Limits a drag target by the current positions of neighbouring points. ApplyDragRule picks the
 * rule by point type and clamps the target, mostly in x alone, so height follows the pointer
 * freely except at IRB. It changes no point itself: the caller applies the returned position and
 * acts on the two flags.
 */
#include "creator/points/point_drag_rules.h"

#include <algorithm>

namespace {

using P = PointType;

// The reach of a limit: far enough never to matter on one side.
constexpr float Reach = 999;

// Level with or right of (above) `ref`, within the reach.
float AtLeast(float x, float ref) { return std::clamp(x, ref, ref + Reach); }
// Level with or left of (below) `ref`, within the reach.
float AtMost(float x, float ref) { return std::clamp(x, ref - Reach, ref); }

// With IR1 at x -100, IR3 at 0 and the partner at -50, a target of -120 becomes -105.001 and a
// target of 10 becomes first 0, then -50. The partner's clamp comes last and so wins.
float ColumnFirstEnd(float x, const ProfilePoints& points, PointType partner) {
    x = AtLeast(x, At(points, P::IR1).x - 5.001f);
    x = AtMost(x, At(points, P::IR3).x);
    return AtMost(x, At(points, partner).x);
}

// Mirror of ColumnFirstEnd: with IR1 at -100 and IR3 at 0 the range is -99.999 to 5, and the
// partner then sets the lower limit.
float ColumnSecondEnd(float x, const ProfilePoints& points, PointType partner) {
    x = AtLeast(x, At(points, P::IR1).x + 0.001f);
    x = AtMost(x, At(points, P::IR3).x + 5);
    return AtLeast(x, At(points, partner).x);
}

}  // namespace

DragOutcome ApplyDragRule(PointType type, glm::vec2 target, const ProfilePoints& points) {
    DragOutcome out{target, false, false};
    glm::vec2& p = out.position;
    auto x = [&](PointType other) { return At(points, other).x; };
    switch (type) {
    case P::IR1: p.x = AtMost(p.x, x(P::IR2)); break;
    case P::IR2: p.x = AtLeast(p.x, x(P::IR1)); break;
    case P::IR3: p.x = AtLeast(p.x, x(P::IR4)); break;
    case P::IR4: p.x = AtMost(p.x, x(P::IR3)); break;
    case P::IRB:
        p.x = AtMost(p.x, x(P::IR3) - 0.01f);
        p.y = AtMost(p.y, At(points, P::IR3).y - 0.01f);
        break;
    case P::SL1: p.x = AtMost(p.x, x(P::SL2)); break;
    case P::SL2: p.x = AtLeast(p.x, x(P::SL1)); break;
    case P::SL3: p.x = AtLeast(p.x, x(P::SL4)); break;
    case P::SL4: p.x = AtMost(p.x, x(P::SL3)); break;
    case P::CL1: p.x = ColumnFirstEnd(p.x, points, P::CL2); break;
    case P::CL3: p.x = ColumnFirstEnd(p.x, points, P::CL4); break;
    case P::CL2: p.x = ColumnSecondEnd(p.x, points, P::CL1); break;
    case P::CL4: p.x = ColumnSecondEnd(p.x, points, P::CL3); break;
    case P::AD1: out.expandsAddition = IsAdditionCollapsed(points); break;
    default: break;
    }
    // Decided by group, so it is set for an in-run point even when the clamp left it in place.
    out.movesInRun = GetPointInfo(type).group == PointGroup::IN_RUN;
    // A collapsed addition keeps AD1 where it is; the drag target is discarded.
    if (out.expandsAddition) out.position = At(points, type);
    return out;
}
