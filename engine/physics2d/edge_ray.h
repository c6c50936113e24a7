// EdgeRay: a ray's test against one edge of a chain or an edge shape, for the rays Physics2DWorld
// casts at a hill's ground and track. It is Box2D's own test written out, operation for operation,
// so that fraction and normal keep every bit; but called directly, where the library makes an edge
// shape of the chain's two vertices and reaches it through two virtual calls for each edge.
#pragma once

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

namespace EdgeRay {

// b2EdgeShape::RayCast for the edge from `v1` to `v2`, placed by `xf`.
inline bool Cast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf, b2Vec2 v1, b2Vec2 v2,
                 bool oneSided) {
    const b2Vec2 p1 = b2MulT(xf.q, input.p1 - xf.p);
    const b2Vec2 p2 = b2MulT(xf.q, input.p2 - xf.p);
    const b2Vec2 d = p2 - p1;
    const b2Vec2 e = v2 - v1;
    b2Vec2 normal(e.y, -e.x);
    normal.Normalize();
    const float numerator = b2Dot(normal, v1 - p1);
    if (oneSided && numerator > 0.0f) return false;
    const float denominator = b2Dot(normal, d);
    if (denominator == 0.0f) return false;
    const float t = numerator / denominator;
    if (t < 0.0f || input.maxFraction < t) return false;
    const b2Vec2 q = p1 + t * d;
    const b2Vec2 r = v2 - v1;
    const float rr = b2Dot(r, r);
    if (rr == 0.0f) return false;
    const float s = b2Dot(q - v1, r) / rr;
    if (s < 0.0f || 1.0f < s) return false;
    output->fraction = t;
    output->normal = numerator > 0.0f ? -b2Mul(xf.q, normal) : b2Mul(xf.q, normal);
    return true;
}

// What b2Fixture::RayCast answers for the fixture's child `child`; chains and edges are tested here,
// any other shape by the library.
inline bool CastFixture(b2RayCastOutput* output, const b2RayCastInput& input, const b2Fixture& fixture, int child) {
    const b2Shape* shape = fixture.GetShape();
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    if (shape->m_type == b2Shape::e_chain) {
        const auto* chain = static_cast<const b2ChainShape*>(shape);
        const int next = child + 1 == chain->m_count ? 0 : child + 1;
        return Cast(output, input, xf, chain->m_vertices[child], chain->m_vertices[next], false);
    }
    if (shape->m_type == b2Shape::e_edge) {
        const auto* edge = static_cast<const b2EdgeShape*>(shape);
        return Cast(output, input, xf, edge->m_vertex1, edge->m_vertex2, edge->m_oneSided);
    }
    return fixture.RayCast(output, input, child);
}

}  // namespace EdgeRay
