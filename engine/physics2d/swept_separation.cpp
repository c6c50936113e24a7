#include "engine/physics2d/swept_separation.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

// Far more than Box2D's distances and separations, and these, can be off by through rounding, at
// points no farther than `magnitude` along x or y from the origin: half a millimetre, and 32 steps
// of a float there (a fifth of a millimetre a hundred metres out, where hills lie). A jumper resting
// on the ground stays nearly a centimetre farther than the touching distance, and so is told apart.
float RoundingAllowance(float magnitude) { return 0.0005f + 32.0f * FLT_EPSILON * magnitude; }

float Magnitude(b2Vec2 p) { return std::max(std::abs(p.x), std::abs(p.y)); }

// The rotation of `angle` as b2Sweep::GetTransform makes it. A body's angle stays the same over
// many queries (a jumper's rotation is frozen, a hill's bodies stand still at no angle), so the
// last one other than none is kept.
b2Rot RotationOf(float angle) {
    if (angle == 0.0f) return b2Rot(0.0f);
    thread_local float lastAngle = 0.0f;
    thread_local b2Rot last(0.0f);
    if (angle != lastAngle) {
        last.Set(angle);
        lastAngle = angle;
    }
    return last;
}

// Points whose hull, widened by `stray`, holds a core throughout its sweep: its corners where the
// sweep begins and where it ends. In between each corner runs along a straight line while its body
// turns through an arc, straying from that line by at most a quarter of the arc's length (half its
// reach times the turn). A circle's core is its centre, and its hull the centre's path.
struct SweptCore {
    std::array<b2Vec2, 2 * b2_maxPolygonVertices> points;
    int count = 0;
    float stray = 0;
};

SweptCore Sweep(const b2DistanceProxy& proxy, const b2Sweep& sweep, float tMax) {
    SweptCore core;
    b2Transform first;
    first.q = RotationOf(sweep.a0);
    first.p = sweep.c0 - b2Mul(first.q, sweep.localCenter);
    for (int i = 0; i < proxy.m_count; ++i) core.points[core.count++] = b2Mul(first, proxy.m_vertices[i]);
    if (sweep.a == sweep.a0) {
        if (sweep.c == sweep.c0) return core;  // standing still
        const b2Vec2 slide = tMax * (sweep.c - sweep.c0);
        for (int i = 0; i < proxy.m_count; ++i) core.points[core.count++] = core.points[i] + slide;
        return core;
    }
    b2Transform last;
    sweep.GetTransform(&last, tMax);
    float reach = 0;
    for (int i = 0; i < proxy.m_count; ++i) {
        core.points[core.count++] = b2Mul(last, proxy.m_vertices[i]);
        reach = std::max(reach, b2DistanceSquared(proxy.m_vertices[i], sweep.localCenter));
    }
    core.stray = 0.5f * std::sqrt(reach) * std::abs(tMax * (sweep.a - sweep.a0));
    return core;
}

// The path of a single corner (a circle's centre) over the sweep, as in SweptCore.
void Path(b2Vec2 corner, const b2Sweep& sweep, float tMax, b2Vec2& from, b2Vec2& to, float& stray) {
    from = sweep.a0 == 0.0f ? sweep.c0 + (corner - sweep.localCenter)
                            : sweep.c0 + b2Mul(RotationOf(sweep.a0), corner - sweep.localCenter);
    if (sweep.a == sweep.a0) {
        to = from + tMax * (sweep.c - sweep.c0);
        stray = 0;
        return;
    }
    b2Transform last;
    sweep.GetTransform(&last, tMax);
    to = b2Mul(last, corner);
    stray = 0.5f * (corner - sweep.localCenter).Length() * std::abs(tMax * (sweep.a - sweep.a0));
}

// Whether `p` lies farther than `reach` from the segment from `a` to `b` (which may be a point).
bool FartherThanFromSegment(b2Vec2 p, b2Vec2 a, b2Vec2 b, float reach) {
    const b2Vec2 ab = b - a, ap = p - a;
    const float along = b2Dot(ap, ab), length = b2Dot(ab, ab);
    if (along <= 0.0f) return b2Dot(ap, ap) > reach * reach;
    if (along >= length) return b2DistanceSquared(p, b) > reach * reach;
    const float across = b2Cross(ab, ap);
    return across * across > reach * reach * length;
}

// Whether two segments (either may be a point) stay farther apart than `reach`.
bool SegmentsFartherThan(b2Vec2 a0, b2Vec2 a1, b2Vec2 b0, b2Vec2 b1, float reach) {
    const float sideA0 = b2Cross(b1 - b0, a0 - b0), sideA1 = b2Cross(b1 - b0, a1 - b0);
    const float sideB0 = b2Cross(a1 - a0, b0 - a0), sideB1 = b2Cross(a1 - a0, b1 - a0);
    if (((sideA0 < 0) != (sideA1 < 0)) && ((sideB0 < 0) != (sideB1 < 0))) return false;  // crossing
    return FartherThanFromSegment(a0, b0, b1, reach) && FartherThanFromSegment(a1, b0, b1, reach) &&
           FartherThanFromSegment(b0, a0, a1, reach) && FartherThanFromSegment(b1, a0, a1, reach);
}

// How far apart the two swept cores stay along `axis` (of unit length); negative where they overlap.
float Gap(const SweptCore& a, const SweptCore& b, b2Vec2 axis) {
    float lowA = b2Dot(a.points[0], axis), highA = lowA;
    for (int i = 1; i < a.count; ++i) {
        const float s = b2Dot(a.points[i], axis);
        lowA = std::min(lowA, s);
        highA = std::max(highA, s);
    }
    float lowB = b2Dot(b.points[0], axis), highB = lowB;
    for (int i = 1; i < b.count; ++i) {
        const float s = b2Dot(b.points[i], axis);
        lowB = std::min(lowB, s);
        highB = std::max(highB, s);
    }
    return std::max(lowB - highA, lowA - highB) - a.stray - b.stray;
}

// Whether two swept cores stay farther apart than `touching` and the rounding: exactly for hulls of one or two points
// (an edge standing still, a circle's path), else along the best of x, y and, for a hull of two or
// four points (an edge, standing or moving), the line through its first two and across it. Any
// axis will do: no two points are nearer than their distance along it.
bool FartherThan(const SweptCore& a, const SweptCore& b, float touching) {
    float magnitude = 0;
    for (const SweptCore* core : {&a, &b})
        for (int i = 0; i < core->count; ++i) magnitude = std::max(magnitude, Magnitude(core->points[i]));
    const float reach = touching + RoundingAllowance(magnitude);
    if (a.count <= 2 && b.count <= 2)
        return SegmentsFartherThan(a.points[0], a.points[a.count - 1], b.points[0], b.points[b.count - 1],
                                   reach + a.stray + b.stray);
    float gap = std::max(Gap(a, b, b2Vec2(1, 0)), Gap(a, b, b2Vec2(0, 1)));
    for (const SweptCore* core : {&a, &b}) {
        if (core->count != 2 && core->count != 4) continue;
        b2Vec2 along = core->points[1] - core->points[0];
        if (along.Normalize() < b2_epsilon) continue;
        gap = std::max({gap, Gap(a, b, b2Vec2(along.y, -along.x)), Gap(a, b, along)});
    }
    return gap > reach;
}

// Whether `proxy` is an edge on a body that stands still over the sweep.
bool StandsStill(const b2DistanceProxy& proxy, const b2Sweep& sweep) {
    return proxy.m_count == 2 && sweep.a == sweep.a0 && sweep.c == sweep.c0;
}

// The ends of an edge standing still, placed as b2Sweep::GetTransform places them. A hill's bodies
// stand at no angle, where the turn is left out: it could change no more than the sign of a zero.
void StandingEnds(const b2DistanceProxy& edge, const b2Sweep& sweep, b2Vec2& end0, b2Vec2& end1) {
    if (sweep.a0 == 0.0f) {
        const b2Vec2 origin = sweep.c0 - sweep.localCenter;
        end0 = edge.m_vertices[0] + origin;
        end1 = edge.m_vertices[1] + origin;
        return;
    }
    b2Transform place;
    place.q = RotationOf(sweep.a0);
    place.p = sweep.c0 - b2Mul(place.q, sweep.localCenter);
    end0 = b2Mul(place, edge.m_vertices[0]);
    end1 = b2Mul(place, edge.m_vertices[1]);
}

// The common query, a circle against an edge standing still, without gathering hulls; most such
// pairs are told apart by their boxes alone.
inline bool CircleClearOfEdge(const b2DistanceProxy& edge, const b2Sweep& edgeSweep, const b2DistanceProxy& circle,
                              const b2Sweep& circleSweep, float tMax, float touching) {
    b2Vec2 end0, end1, from, to;
    StandingEnds(edge, edgeSweep, end0, end1);
    float stray;
    Path(circle.m_vertices[0], circleSweep, tMax, from, to, stray);
    const float edgeLowX = std::min(end0.x, end1.x), edgeHighX = std::max(end0.x, end1.x);
    const float edgeLowY = std::min(end0.y, end1.y), edgeHighY = std::max(end0.y, end1.y);
    const float pathLowX = std::min(from.x, to.x), pathHighX = std::max(from.x, to.x);
    const float pathLowY = std::min(from.y, to.y), pathHighY = std::max(from.y, to.y);
    // A distance that is not a number keeps nothing apart, and Box2D is asked.
    if (!std::isfinite(edgeLowX + edgeHighX + edgeLowY + edgeHighY + pathLowX + pathHighX + pathLowY + pathHighY))
        return false;
    // The farthest coordinate of the four points: a low bound counts as far as it lies below zero.
    const float magnitude = std::max(std::max(std::max(-edgeLowX, edgeHighX), std::max(-edgeLowY, edgeHighY)),
                                     std::max(std::max(-pathLowX, pathHighX), std::max(-pathLowY, pathHighY)));
    const float r = touching + RoundingAllowance(magnitude) + stray;
    const float boxGap = std::max(std::max(edgeLowX - pathHighX, pathLowX - edgeHighX),
                                  std::max(edgeLowY - pathHighY, pathLowY - edgeHighY));
    if (boxGap > r) return true;
    // The circle's path wholly to one side of the edge's line, farther from it than the reach: the
    // edge lies nearer to no point of the path than its line does.
    const b2Vec2 along = end1 - end0;
    const float sideFrom = b2Cross(along, from - end0), sideTo = b2Cross(along, to - end0);
    const float nearer = (sideFrom < 0) == (sideTo < 0) ? std::min(std::abs(sideFrom), std::abs(sideTo)) : 0.0f;
    if (nearer * nearer > r * r * b2Dot(along, along)) return true;
    return SegmentsFartherThan(end0, end1, from, to, r);
}

// Any other query, by the hulls of the two swept cores. Kept out of line: its hulls take room on
// the stack that the common query does not need.
[[gnu::noinline]] bool HullsFartherThan(const b2TOIInput& input, float touching) {
    return FartherThan(Sweep(input.proxyA, input.sweepA, input.tMax), Sweep(input.proxyB, input.sweepB, input.tMax),
                       touching);
}

}  // namespace

bool SweptSeparation::ApartThroughout(const b2TOIInput& input) {
    // b2TimeOfImpact reports a touch only where its distance or a separation, each no less than the
    // cores' true distance but for rounding, comes within target + tolerance.
    const float totalRadius = input.proxyA.m_radius + input.proxyB.m_radius;
    const float target = std::max(b2_linearSlop, totalRadius - 3.0f * b2_linearSlop);
    const float tolerance = 0.25f * b2_linearSlop;
    const float touching = target + tolerance;
    if (input.proxyA.m_count < 1 || input.proxyB.m_count < 1) return false;
    const bool edgeFirst = input.proxyB.m_count == 1 && StandsStill(input.proxyA, input.sweepA);
    if (edgeFirst || (input.proxyA.m_count == 1 && StandsStill(input.proxyB, input.sweepB))) {
        // Called from one place, so that it is taken inline: it answers nearly every query.
        const b2DistanceProxy& edge = edgeFirst ? input.proxyA : input.proxyB;
        const b2DistanceProxy& circle = edgeFirst ? input.proxyB : input.proxyA;
        const b2Sweep& edgeSweep = edgeFirst ? input.sweepA : input.sweepB;
        const b2Sweep& circleSweep = edgeFirst ? input.sweepB : input.sweepA;
        return CircleClearOfEdge(edge, edgeSweep, circle, circleSweep, input.tMax, touching);
    }
    return HullsFartherThan(input, touching);
}
