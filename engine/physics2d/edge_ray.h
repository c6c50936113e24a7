// EdgeRay: a ray's test against one edge of a chain or an edge shape, for the rays Physics2DWorld
// casts at a hill's ground and track. It is Box2D's own test written out, operation for operation,
// so that fraction and normal keep every bit; but called directly, where the library makes an edge
// shape of the chain's two vertices and reaches it through two virtual calls for each edge. What
// depends on the edge alone (its normal, its squared length) can be worked out once.
#pragma once

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_math.h>

namespace EdgeRay {

// An edge in its body's frame, as its ray test takes it.
struct Edge {
    b2Vec2 v1, v2;
    b2Vec2 normal;  // of unit length, to the right looking from v1 at v2
    float lengthSquared;
    bool oneSided;
};

inline Edge Make(b2Vec2 v1, b2Vec2 v2, bool oneSided) {
    const b2Vec2 e = v2 - v1;
    b2Vec2 normal(e.y, -e.x);
    normal.Normalize();
    return {v1, v2, normal, b2Dot(e, e), oneSided};
}

// The fixture's child `child` as an edge; false for a shape that is not a chain or an edge.
inline bool Of(const b2Fixture& fixture, int child, Edge& edge) {
    const b2Shape* shape = fixture.GetShape();
    if (shape->m_type == b2Shape::e_chain) {
        const auto* chain = static_cast<const b2ChainShape*>(shape);
        const int next = child + 1 == chain->m_count ? 0 : child + 1;
        edge = Make(chain->m_vertices[child], chain->m_vertices[next], false);
        return true;
    }
    if (shape->m_type == b2Shape::e_edge) {
        const auto* one = static_cast<const b2EdgeShape*>(shape);
        edge = Make(one->m_vertex1, one->m_vertex2, one->m_oneSided);
        return true;
    }
    return false;
}

// b2EdgeShape::RayCast for `edge`, placed by `xf`.
inline bool Cast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf, const Edge& edge) {
    const b2Vec2 p1 = b2MulT(xf.q, input.p1 - xf.p);
    const b2Vec2 p2 = b2MulT(xf.q, input.p2 - xf.p);
    const b2Vec2 d = p2 - p1;
    const float numerator = b2Dot(edge.normal, edge.v1 - p1);
    if (edge.oneSided && numerator > 0.0f) return false;
    const float denominator = b2Dot(edge.normal, d);
    if (denominator == 0.0f) return false;
    const float t = numerator / denominator;
    if (t < 0.0f || input.maxFraction < t) return false;
    const b2Vec2 q = p1 + t * d;
    if (edge.lengthSquared == 0.0f) return false;
    const float s = b2Dot(q - edge.v1, edge.v2 - edge.v1) / edge.lengthSquared;
    if (s < 0.0f || 1.0f < s) return false;
    output->fraction = t;
    output->normal = numerator > 0.0f ? -b2Mul(xf.q, edge.normal) : b2Mul(xf.q, edge.normal);
    return true;
}

// What b2Fixture::RayCast answers for the fixture's child `child`.
inline bool CastFixture(b2RayCastOutput* output, const b2RayCastInput& input, const b2Fixture& fixture, int child) {
    Edge edge;
    if (!Of(fixture, child, edge)) return fixture.RayCast(output, input, child);
    return Cast(output, input, fixture.GetBody()->GetTransform(), edge);
}

}  // namespace EdgeRay
