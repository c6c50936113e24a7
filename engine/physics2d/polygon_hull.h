// PolygonHull: the hull that b2PolygonShape::Set makes of a convex piece's corners, worked out
// operation for operation in single precision as Box2D does it, for Physics2DWorld to ask before
// it calls Set. Corners that a check in double precision found convex may, far from the origin
// where a float's step is metres, weld together, lie on one line or wrap into a hull of more than
// eight corners; Box2D asserts on each, so such a piece is left out instead.
#pragma once

#include <box2d/b2_math.h>

namespace PolygonHull {

// Whether Set takes these corners: at least three stay apart after its welding, its gift-wrapped
// hull closes within eight corners with edges of some length, and the hull's area, summed as its
// centroid takes it, is above Box2D's epsilon.
bool TakenByBox2D(const b2Vec2* corners, int count);

}  // namespace PolygonHull
