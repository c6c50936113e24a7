/*
 * Answers ray casts and sphere sweeps over the registered colliders. Both queries normalise the
 * direction, skip colliders with an empty BVH or a layer outside the mask, and enter each
 * collider's local space through the inverse of its matrix. A ray is settled by the BVH; a sweep
 * only takes candidates from it and measures them in world space with the closest-point helpers.
 * Hits come back sorted by distance, one per collider at most. The list holds plain pointers, so a
 * collider has to be removed before it is destroyed.
 */
#include "engine/physics3d/physics3d_world.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"

#include <algorithm>
#include <cmath>

namespace {

glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // By the Voronoi regions of the triangle's corners, edges and face.
    glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    // d1 to d6 project p on ab and ac, measured from a, b and c in turn. With a = (0,0,0), b =
    // (4,0,0), c = (0,4,0) and p = (2,-1,0): d1 = 8, d2 = -4, d3 = -8, d4 = -4, so vc = -64 and
    // edge ab answers with a + ab * 8/16 = (2,0,0).
    float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    glm::vec3 bp = p - b;
    float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    glm::vec3 cp = p - c;
    float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are the unscaled weights of a, b and c; divided by their sum they add up to 1,
    // which is why a needs no term of its own.
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Closest points of segments p1-q1 and p2-q2: parameters s and t along each.
void ClosestOnSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, float& s, float& t) {
    glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    // A segment whose squared length is this small counts as a point, as the divisions below would
    // otherwise be by almost nothing.
    if (a <= 1e-12f && e <= 1e-12f) {
        s = t = 0;
        return;
    }
    if (a <= 1e-12f) {
        s = 0;
        t = std::clamp(f / e, 0.0f, 1.0f);
        return;
    }
    float c = glm::dot(d1, r);
    if (e <= 1e-12f) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
        return;
    }
    float b = glm::dot(d1, d2), denom = a * e - b * b;
    // s is first solved against the endless second line, and t follows from it. A t outside 0..1
    // is pinned to that end and s solved again for it. Parallel segments have denom 0 and no
    // single answer, so s starts at 0.
    s = denom != 0 ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
    } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
    }
}

struct Approach {
    float distance;   // between the segment and the triangle
    float along;      // 0..1 on the segment
    glm::vec3 point;  // on the triangle
};

// Looks for a true crossing first, at distance 0. Without one, the closest pair always involves an
// end of the segment or an edge of the triangle, so trying those five cases is enough.
Approach SegmentToTriangle(glm::vec3 p, glm::vec3 q, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    glm::vec3 d = q - p, e1 = b - a, e2 = c - a;
    glm::vec3 h = glm::cross(d, e2);
    float det = glm::dot(e1, h);
    // det near zero means that the segment runs parallel to the triangle's plane or the triangle
    // has no area; there is no single crossing then and the fallback decides.
    if (std::abs(det) > 1e-12f) {
        glm::vec3 s = p - a;
        float u = glm::dot(s, h) / det;
        glm::vec3 k = glm::cross(s, e1);
        float v = glm::dot(d, k) / det;
        float t = glm::dot(e2, k) / det;
        if (u >= 0 && v >= 0 && u + v <= 1 && t >= 0 && t <= 1) return {0, t, p + d * t};
    }
    Approach best{INFINITY, 0, a};
    auto consider = [&best](float distance, float along, glm::vec3 point) {
        // On a tie the earlier approach wins: a segment gliding parallel over the face reports
        // where it first comes this near, not its far end.
        if (distance < best.distance || (distance == best.distance && along < best.along))
            best = {distance, along, point};
    };
    for (float along : {0.0f, 1.0f}) {
        glm::vec3 at = p + d * along;
        glm::vec3 on = ClosestOnTriangle(at, a, b, c);
        consider(glm::distance(at, on), along, on);
    }
    const glm::vec3 corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        float s, t;
        glm::vec3 from = corners[i], to = corners[(i + 1) % 3];
        ClosestOnSegments(p, q, from, to, s, t);
        consider(glm::distance(p + d * s, from + (to - from) * t), s, from + (to - from) * t);
    }
    return best;
}

}  // namespace

Physics3DWorld::~Physics3DWorld() = default;

Physics3DWorld& Physics3DWorld::Get() {
    Engine& engine = Engine::Current();
    if (auto* existing = engine.GetModule<Physics3DWorld>()) return *existing;
    return *engine.AddModule<Physics3DWorld>();
}

Physics3DWorld* Physics3DWorld::Find() {
    // Collider::OnDisable comes through here, so switching a collider off neither adds the world
    // nor needs a running engine.
    return Engine::Exists() ? Engine::Current().GetModule<Physics3DWorld>() : nullptr;
}

void Physics3DWorld::Add(Collider& collider) {
    // Adding a collider twice changes nothing, so no cast reports it twice.
    if (std::find(colliders.begin(), colliders.end(), &collider) == colliders.end()) colliders.push_back(&collider);
}

void Physics3DWorld::Remove(Collider& collider) { std::erase(colliders, &collider); }

std::vector<RaycastHit> Physics3DWorld::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask, bool all) const {
    std::vector<RaycastHit> hits;
    float length = glm::length(ray.direction);
    // Written as negations so that a NaN, which fails every comparison, is turned away as well.
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f)) return hits;
    glm::vec3 direction = ray.direction / length;
    float limit = maxDistance;
    std::vector<TriangleHit> found;
    for (Collider* collider : colliders) {
        if (collider->Bvh().Empty() || !LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
        // Into the collider's local space: the local direction keeps its length ratio, so the
        // BVH's ray parameter is the world distance.
        Transform& t = collider->GetTransform();
        glm::mat4 toWorld = t.LocalToWorldMatrix();
        glm::mat4 toLocal = glm::inverse(toWorld);
        glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
        // At scale 2 a unit world direction becomes 0.5 long here: a triangle 3 local units away
        // is met at parameter 6, its distance in the world.
        glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(direction, 0.0f));
        // Normals need the inverse transpose; under uneven scale the plain matrix would tilt them
        // off the surface.
        glm::mat3 normalMatrix = glm::transpose(glm::mat3(toLocal));
        found.clear();
        if (all) {
            collider->Bvh().RaycastAll(origin, localDirection, limit, found);
            auto nearest = std::min_element(found.begin(), found.end(), [](const TriangleHit& a, const TriangleHit& b) {
                return a.distance < b.distance;
            });
            if (nearest == found.end()) continue;
            TriangleHit keep = *nearest;
            found = {keep};
        } else if (auto hit = collider->Bvh().Raycast(origin, localDirection, limit)) {
            found.push_back(*hit);
            // Later colliders are searched only up to this hit. With `all` the limit stays at
            // maxDistance for everyone.
            limit = hit->distance;
        }
        for (const TriangleHit& h : found) {
            RaycastHit hit;
            hit.distance = h.distance;
            hit.point = ray.origin + direction * h.distance;
            hit.normal = glm::normalize(normalMatrix * h.normal);
            hit.collider = collider;
            hit.triangleIndex = h.triangleIndex;
            hits.push_back(hit);
        }
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Each nearer hit was added beside the earlier ones, so several may have gathered.
    if (!all && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<RaycastHit> Physics3DWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                      uint32_t layerMask) const {
    // The sweep's end point is where the sphere stops; an endless sweep has none.
    SKIJUMP_ASSERT(std::isfinite(maxDistance));
    SKIJUMP_ASSERT(radius >= 0.0f);
    std::vector<RaycastHit> hits;
    float length = glm::length(ray.direction);
    if (!(length > 1e-12f) || !(maxDistance >= 0.0f) || !std::isfinite(maxDistance) || !(radius >= 0.0f)) return hits;
    glm::vec3 direction = ray.direction / length;
    glm::vec3 from = ray.origin, to = ray.origin + direction * maxDistance;
    for (Collider* collider : colliders) {
        if (collider->Bvh().Empty() || !LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
        Transform& t = collider->GetTransform();
        glm::mat4 toWorld = t.LocalToWorldMatrix();
        glm::mat4 toLocal = glm::inverse(toWorld);
        glm::vec3 scale = glm::abs(t.LossyScale());
        // The smallest scale needs the widest local margin: radius 1 under scales (2, 1, 0.5)
        // gives 1 / 0.5 = 2. The floor keeps a flattened object from dividing by zero.
        float smallest = std::max(std::min({scale.x, scale.y, scale.z}), 1e-6f);
        // The candidates come from the local BVH with a margin wide enough for the smallest
        // scale; the touch itself is judged in world space, where the sphere is round.
        std::optional<RaycastHit> nearest;
        collider->Bvh().VisitNearSegment(
            glm::vec3(toLocal * glm::vec4(from, 1)), glm::vec3(toLocal * glm::vec4(to, 1)), radius / smallest,
            [&](uint32_t index, const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
                glm::vec3 wa(toWorld * glm::vec4(a, 1)), wb(toWorld * glm::vec4(b, 1)), wc(toWorld * glm::vec4(c, 1));
                // The start is judged on its own: a sphere already touching must report distance 0
                // and the touched point, where SegmentToTriangle would pick the closest approach
                // further along.
                glm::vec3 atStart = ClosestOnTriangle(from, wa, wb, wc);
                Approach approach = glm::distance(atStart, from) <= radius ? Approach{0, 0, atStart}
                                                                           : SegmentToTriangle(from, to, wa, wb, wc);
                if (approach.distance > radius) return;
                float distance = approach.along * maxDistance;
                // Of equally distant triangles the first one visited stays.
                if (nearest && distance >= nearest->distance) return;
                glm::vec3 n = glm::normalize(glm::cross(wb - wa, wc - wa));
                // The winding may face either way, so the normal is turned against the sweep.
                nearest = RaycastHit{approach.point, glm::dot(n, direction) > 0 ? -n : n, distance, collider, index};
            });
        if (nearest) hits.push_back(*nearest);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}
