#include "engine/physics2d/physics2d_world.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/edge_ray.h"
#include "engine/physics2d/polygon_hull.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/static_pair_search.h"
#include "engine/physics2d/swept_separation.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef SKIJUMP_BOX2D_SHARED
#include <dlfcn.h>
#endif

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;
// Rays longer than this (the "infinite" ones) are cut here: far beyond any hill.
constexpr float LongestRay = 1.0e6f;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

float ZAngle(const glm::quat& rotation) {
    glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

glm::vec2 Rotate(glm::vec2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Box2D asserts on a position, ray or vertex that is not finite; such values come from broken game
// data and are refused here, so that the game goes on without them.
bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(glm::vec2 v, float angle) { return Finite(v) && std::isfinite(angle); }

// A chain's vertices without those closer to the one before than Box2D keeps apart; empty when a
// vertex is not finite.
std::vector<b2Vec2> UsableChain(const std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> kept;
    for (const b2Vec2& p : points) {
        if (!Finite(ToGlm(p))) return {};
        if (kept.empty() || b2DistanceSquared(kept.back(), p) > b2_linearSlop * b2_linearSlop) kept.push_back(p);
    }
    return kept;
}

// The ghost vertices beyond a chain's ends, straight on from its end segments.
b2Vec2 GhostBefore(const std::vector<b2Vec2>& points) { return points[0] + (points[0] - points[1]); }
b2Vec2 GhostAfter(const std::vector<b2Vec2>& points) {
    const size_t n = points.size();
    return points[n - 1] + (points[n - 1] - points[n - 2]);
}

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

// Box2D welds polygon corners closer than half its linear slop and fails on what is left.
bool UsablePolygon(const std::vector<b2Vec2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if (b2DistanceSquared(p[i], p[j]) < b2_linearSlop * b2_linearSlop) return false;
    // A sliver thinner than the contact slop adds nothing to a collision, and Box2D's own area
    // check, rounded in single precision, may fail on it; the area is taken in double precision.
    double area = 0, longest = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2 a = p[i], b = p[(i + 1) % p.size()];
        area += (static_cast<double>(a.x) - p[0].x) * (static_cast<double>(b.y) - p[0].y) -
                (static_cast<double>(b.x) - p[0].x) * (static_cast<double>(a.y) - p[0].y);
        longest = std::max(longest, static_cast<double>(b2Distance(a, b)));
    }
    return std::abs(area) / longest > b2_linearSlop;
}

void Receivers(Collider2D& self, std::vector<Component*>& out) {
    out.clear();
    auto add = [&out](GameObject& object) {
        for (auto& c : object.Components())
            if (!c->IsDestroyRequested()) out.push_back(c.get());
    };
    add(self.GetGameObject());
    if (Rigidbody2D* body = self.AttachedRigidbody(); body && &body->GetGameObject() != &self.GetGameObject())
        add(body->GetGameObject());
}

glm::vec2 VelocityOf(const Collider2D& collider) {
    Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? body->Velocity() : glm::vec2(0.0f);
}

}  // namespace

struct Physics2DWorld::Listener : b2ContactListener {
    explicit Listener(Physics2DWorld& owner) : owner(owner) {}
    void BeginContact(b2Contact* contact) override { owner.BeginContact(*contact); }
    void EndContact(b2Contact* contact) override { owner.EndContact(*contact); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        auto& sums = owner.stepImpulses[contact];
        for (int i = 0; i < impulse->count && i < 2; ++i) {
            sums[i][0] += impulse->normalImpulses[i];
            sums[i][1] += impulse->tangentImpulses[i];
        }
    }
    Physics2DWorld& owner;
};

struct Physics2DWorld::Filter : b2ContactFilter {
    explicit Filter(Physics2DWorld& owner) : owner(owner) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb) return true;
        return owner.LayersCollide(ca->GetGameObject().Layer(), cb->GetGameObject().Layer());
    }
    Physics2DWorld& owner;
};

Physics2DWorld::Physics2DWorld()
    : world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      listener(std::make_unique<Listener>(*this)),
      filter(std::make_unique<Filter>(*this)) {
    collisionMatrix.fill(0xFFFFFFFFu);
    world->SetContactListener(listener.get());
    world->SetContactFilter(filter.get());
    b2BodyDef ground;
    groundBody = world->CreateBody(&ground);
}

Physics2DWorld::~Physics2DWorld() {
    // The engine drops its modules before its objects; the components must not reach into the
    // Box2D world after this.
    for (Rigidbody2D* body : bodies) {
        body->body = nullptr;
        body->freezeJoint = nullptr;
    }
    for (Collider2D* collider : colliders) {
        collider->ownBodies.clear();
        collider->fixtures.clear();
        collider->attachedBody = nullptr;
    }
    world->SetContactListener(nullptr);
    world->SetContactFilter(nullptr);
}

Physics2DWorld& Physics2DWorld::Get() {
    Engine& engine = Engine::Current();
    if (auto* existing = engine.GetModule<Physics2DWorld>()) return *existing;
    return *engine.AddModule<Physics2DWorld>();
}

Physics2DWorld* Physics2DWorld::Find() {
    return Engine::Exists() ? Engine::Current().GetModule<Physics2DWorld>() : nullptr;
}

glm::vec2 Physics2DWorld::Gravity() const { return ToGlm(world->GetGravity()); }
void Physics2DWorld::SetGravity(glm::vec2 gravity) { world->SetGravity(ToB2(gravity)); }

void Physics2DWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return;
    if (ignore) {
        collisionMatrix[layerA] &= ~LayerMask::Of(layerB);
        collisionMatrix[layerB] &= ~LayerMask::Of(layerA);
    } else {
        collisionMatrix[layerA] |= LayerMask::Of(layerB);
        collisionMatrix[layerB] |= LayerMask::Of(layerA);
    }
    RefilterAll();
}

bool Physics2DWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return true;
    return LayerMask::Contains(collisionMatrix[layerA], layerB);
}

void Physics2DWorld::RefilterAll() {
    for (b2Body* b = world->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

namespace {

glm::vec2 HitPoint(const b2RayCastInput& input, float fraction) {
    return ToGlm((1.0f - fraction) * input.p1 + fraction * input.p2);
}

bool SameBits(const b2Vec2& a, const b2Vec2& b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y);
}

// Box2D's own shape boxes hold a shape only up to rounding; a ray's hit, found by the shape's own
// test, may lie an ulp outside. The index takes its boxes this much larger, so that it never
// passes by a hit that the layer's tree, with its far larger margins, would offer.
constexpr float IndexMargin = b2_linearSlop;

// One proxy's shape, unless its collider is off the mask or a trigger the ray passes; a hit goes to
// the collector, which answers as a Box2D ray callback does.
template <class Collector>
float TestProxy(Collector& collector, b2Fixture* fixture, int child, const b2RayCastInput& input) {
    Collider2D* collider = ColliderOf(fixture);
    if (!collider || !LayerMask::Contains(collector.mask, collider->GetGameObject().Layer())) return -1.0f;
    if (collector.solidOnly && collider->IsTrigger()) return -1.0f;
    b2RayCastOutput output;
    if (!EdgeRay::CastFixture(&output, input, *fixture, child)) return input.maxFraction;
    return collector.Report(collider, HitPoint(input, output.fraction), ToGlm(output.normal), output.fraction);
}

// Each collider's nearest hit, in the order the colliders were first met: a chain is two fixtures
// and a ray through a joint crosses two of its edges.
struct AllHits {
    float Report(Collider2D* collider, glm::vec2 point, glm::vec2 normal, float fraction) {
        for (RaycastHit2D& seen : hits) {
            if (seen.collider != collider) continue;
            if (fraction < seen.fraction) {
                seen.point = point;
                seen.normal = normal;
                seen.fraction = fraction;
            }
            return all ? 1.0f : fraction;
        }
        RaycastHit2D hit;
        hit.collider = collider;
        hit.point = point;
        hit.normal = normal;
        hit.fraction = fraction;
        hits.push_back(hit);
        return all ? 1.0f : fraction;
    }
    float Nearest() const {
        float nearest = 1.0f;
        for (const RaycastHit2D& hit : hits) nearest = std::min(nearest, hit.fraction);
        return nearest;
    }
    uint32_t mask = 0;
    bool solidOnly = false;
    bool all = false;
    std::vector<RaycastHit2D> hits;
};

// The hit that AllHits' list, sorted by fraction, would give first, kept without the list: the
// nearest fraction, among equals the collider met first, and that collider's first report at it.
// Only the colliders met are listed, in a fixed array; a ray that meets more of them than fit
// gives up, and is cast again with the list.
struct NearestHit {
    // As many as std::sort orders by insertion, keeping equals in their order.
    static constexpr int MostColliders = 16;
    float Report(Collider2D* collider, glm::vec2 point, glm::vec2 normal, float fraction) {
        int rank = 0;
        while (rank < met && seen[rank] != collider) ++rank;
        if (rank == met) {
            if (met == MostColliders) {
                overflowed = true;
                return 0.0f;
            }
            seen[met++] = collider;
        }
        if (!found || fraction < best.fraction || (fraction == best.fraction && rank < bestRank)) {
            found = true;
            bestRank = rank;
            best.collider = collider;
            best.point = point;
            best.normal = normal;
            best.fraction = fraction;
        }
        return fraction;
    }
    float Nearest() const { return found ? std::min(1.0f, best.fraction) : 1.0f; }
    uint32_t mask = 0;
    bool solidOnly = false;
    std::array<const Collider2D*, MostColliders> seen{};
    int met = 0;
    bool found = false;
    bool overflowed = false;
    int bestRank = 0;
    RaycastHit2D best;
};

}  // namespace

std::optional<Physics2DWorld::RaySegment> Physics2DWorld::Segment(glm::vec2 origin, glm::vec2 direction,
                                                                  float distance) {
    float len = glm::length(direction);
    if (!Finite(origin) || !Finite(direction) || !(len > 1e-9f) || !(distance > 0.0f)) return std::nullopt;
    RaySegment segment;
    segment.length = std::min(distance, LongestRay);
    glm::vec2 end = origin + direction / len * segment.length;
    if (!Finite(end) || end == origin) return std::nullopt;
    segment.from = origin;
    segment.to = end;
    return segment;
}

template <class Collector>
void Physics2DWorld::Walk(Collector& collector, const RaySegment& segment, bool nearest) const {
    // The broad phase is walked here rather than by b2World::RayCast so that a collider off the
    // mask costs no shape test: dozens of test jumpers in one place would each be tested per ray.
    struct MaskedWrapper {
        const b2BroadPhase* broadPhase;
        Collector* collector;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            return TestProxy(*collector, proxy->fixture, proxy->childIndex, input);
        }
    };
    struct StandingWrapper {
        const b2DynamicTree* tree;
        Collector* collector;
        float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
            const auto* proxy = static_cast<const StandingProxy*>(tree->GetUserData(proxyId));
            return TestProxy(*collector, proxy->fixture, proxy->child, input);
        }
    };
    b2RayCastInput input;
    input.p1 = ToB2(segment.from);
    input.p2 = ToB2(segment.to);
    input.maxFraction = 1.0f;
    if (StandingOnly(collector.mask)) {
        // Only the mask's own layers, lowest first: a ray for the ground names one of 32.
        for (uint32_t layers = collector.mask; layers != 0; layers &= layers - 1) {
            const b2DynamicTree* tree = standingLayers[std::countr_zero(layers)].tree.get();
            if (!tree) continue;
            StandingWrapper wrapper{tree, &collector};
            tree->RayCast(&wrapper, input);
            // The nearest hit so far bounds the next layer's walk, as it would in one tree.
            if (nearest) input.maxFraction = std::min(input.maxFraction, collector.Nearest());
        }
    } else {
        const b2BroadPhase& broadPhase = world->GetContactManager().m_broadPhase;
        MaskedWrapper wrapper{&broadPhase, &collector};
        broadPhase.RayCast(&wrapper, input);
    }
}

std::vector<RaycastHit2D> Physics2DWorld::Raycast(glm::vec2 origin, glm::vec2 direction, float distance,
                                                  uint32_t layerMask, RayHits wanted) const {
    const std::optional<RaySegment> segment = Segment(origin, direction, distance);
    if (!segment) return {};
    const bool standingOnly = StandingOnly(layerMask);
    if (standingOnly && wanted != RayHits::ALL) {
        std::optional<RaycastHit2D> nearest;
        if (NearestStanding(*segment, layerMask, wanted == RayHits::NEAREST_SOLID, nearest)) {
            if (!nearest) return {};
            return {*nearest};
        }
    }
    if (standingOnly) MakeStandingTrees(layerMask);
    AllHits collector;
    collector.mask = layerMask;
    collector.all = wanted == RayHits::ALL;
    collector.solidOnly = wanted == RayHits::NEAREST_SOLID;
    Walk(collector, *segment, !collector.all);
    std::vector<RaycastHit2D>& hits = collector.hits;
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.fraction < b.fraction; });
    if (!collector.all && hits.size() > 1) hits.resize(1);
    for (RaycastHit2D& hit : hits) {
        hit.rigidbody = hit.collider->AttachedRigidbody();
        hit.distance = hit.fraction * segment->length;
    }
    return hits;
}

std::optional<RaycastHit2D> Physics2DWorld::RaycastNearest(glm::vec2 origin, glm::vec2 direction, float distance,
                                                           uint32_t layerMask, bool solidOnly) const {
    const std::optional<RaySegment> segment = Segment(origin, direction, distance);
    if (!segment) return std::nullopt;
    if (StandingOnly(layerMask)) {
        std::optional<RaycastHit2D> nearest;
        if (NearestStanding(*segment, layerMask, solidOnly, nearest)) return nearest;
        MakeStandingTrees(layerMask);
    }
    NearestHit collector;
    collector.mask = layerMask;
    collector.solidOnly = solidOnly;
    Walk(collector, *segment, true);
    if (collector.overflowed) {
        std::vector<RaycastHit2D> hits =
            Raycast(origin, direction, distance, layerMask, solidOnly ? RayHits::NEAREST_SOLID : RayHits::NEAREST);
        if (hits.empty()) return std::nullopt;
        return hits.front();
    }
    if (!collector.found) return std::nullopt;
    RaycastHit2D& hit = collector.best;
    hit.rigidbody = hit.collider->AttachedRigidbody();
    hit.distance = hit.fraction * segment->length;
    return hit;
}

bool Physics2DWorld::NearestStanding(const RaySegment& segment, uint32_t layerMask, bool solidOnly,
                                     std::optional<RaycastHit2D>& nearest) const {
    b2RayCastInput input;
    input.p1 = ToB2(segment.from);
    input.p2 = ToB2(segment.to);
    const StandingRayIndex::Ray ray(segment.from, segment.to);
    float limit = 1.0f;
    const Collider2D* bestCollider = nullptr;
    b2Vec2 bestNormal(0.0f, 0.0f);
    bool tied = false;
    // Every hit no farther than the nearest so far is offered, as in the trees, so that a tie is
    // seen whatever order the index walks in.
    for (uint32_t layers = layerMask; layers != 0; layers &= layers - 1) {
        for (const Standing* standing : standingLayers[std::countr_zero(layers)].colliders) {
            const Collider2D* collider = standing->collider;
            if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
            if (solidOnly && collider->IsTrigger()) continue;
            standing->index.Cast(ray, limit, [&](size_t shape, float reach) {
                const StandingProxy& proxy = standing->proxies[shape];
                input.maxFraction = reach;
                b2RayCastOutput output;
                const bool hit = proxy.isEdge ? EdgeRay::Cast(&output, input, proxy.fixture->GetBody()->GetTransform(),
                                                              {ToB2(proxy.v1), ToB2(proxy.v2), ToB2(proxy.normal),
                                                               proxy.lengthSquared, proxy.oneSided})
                                              : proxy.fixture->RayCast(&output, input, proxy.child);
                if (!hit) return reach;
                if (!bestCollider || output.fraction < limit) {
                    bestCollider = collider;
                    bestNormal = output.normal;
                    limit = output.fraction;
                    tied = false;
                } else if (output.fraction == limit &&
                           (collider != bestCollider || !SameBits(output.normal, bestNormal))) {
                    tied = true;
                }
                return output.fraction;
            });
        }
    }
    if (tied) return false;
    nearest.reset();
    if (!bestCollider) return true;
    RaycastHit2D hit;
    hit.collider = const_cast<Collider2D*>(bestCollider);
    hit.point = HitPoint(input, limit);
    hit.normal = ToGlm(bestNormal);
    hit.fraction = limit;
    hit.rigidbody = hit.collider->AttachedRigidbody();
    hit.distance = limit * segment.length;
    nearest = hit;
    return true;
}

void Physics2DWorld::MakeStandingTrees(uint32_t layerMask) const {
    for (uint32_t layers = layerMask; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        if (!standingLayers[layer].tree && !standingLayers[layer].colliders.empty()) MakeStandingTree(layer);
    }
}

void Physics2DWorld::MakeStandingTree(int layer) const {
    StandingLayer& on = standingLayers[layer];
    on.tree = std::make_unique<b2DynamicTree>();
    std::map<const Collider2D*, std::vector<int>> made;
    for (size_t i = 0; i < on.log.size(); ++i) {
        const StandingChange& change = on.log[i];
        std::vector<int>& ids = made[change.collider];
        if (!change.arrived) {
            for (int id : ids) on.tree->DestroyProxy(id);
            ids.clear();
            continue;
        }
        // Only a collider still here at its latest arrival is ever offered to a ray.
        auto found = standingProxies.find(change.collider);
        Standing* here = found != standingProxies.end() && found->second.layer == layer && found->second.loggedAt == i
                             ? &found->second
                             : nullptr;
        for (size_t k = 0; k < change.boxes.size(); ++k) {
            b2AABB box;
            box.lowerBound = ToB2(change.boxes[k].lower);
            box.upperBound = ToB2(change.boxes[k].upper);
            ids.push_back(on.tree->CreateProxy(box, here ? &here->proxies[k] : nullptr));
            if (here) here->proxies[k].id = ids.back();
        }
    }
    on.log.clear();
    on.loggedBoxes = 0;
}

void Physics2DWorld::AddBody(Rigidbody2D& rb) {
    // A second Box2D body would be left behind, still simulated, when this one is replaced.
    SKIJUMP_ASSERT(!rb.body);
    Transform& t = rb.GetTransform();
    b2BodyDef def;
    def.type = rb.bodyType == RigidbodyType2D::DYNAMIC     ? b2_dynamicBody
               : rb.bodyType == RigidbodyType2D::KINEMATIC ? b2_kinematicBody
                                                           : b2_staticBody;
    glm::vec3 p = t.Position();
    def.position.Set(p.x, p.y);
    def.angle = ZAngle(t.Rotation());
    if (!Finite({p.x, p.y}, def.angle)) {
        Log::Error("PHYSICS: " + rb.GetGameObject().Name() + " HAS NO FINITE POSITION; ITS BODY STARTS AT THE ORIGIN");
        def.position.SetZero();
        def.angle = 0;
    }
    def.linearVelocity = ToB2(rb.velocity);
    def.angularVelocity = rb.angularVelocity;
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.bullet = rb.collisionDetection == CollisionDetectionMode2D::CONTINUOUS;
    def.enabled = rb.simulated;
    def.fixedRotation = rb.FreezeRotation();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body = world->CreateBody(&def);
    rb.syncedVersion = t.Version();
    bodies.push_back(&rb);
    rb.ApplyConstraints();
    for (Collider2D* collider : rb.GetGameObject().GetComponentsInChildren<Collider2D>())
        if (collider->IsActiveAndEnabled() && collider->GetGameObject().GetComponentInParent<Rigidbody2D>() == &rb)
            AttachCollider(*collider);
    rb.ApplyMass();
}

void Physics2DWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body) return;
    std::vector<Collider2D*> orphans;
    for (Collider2D* collider : colliders)
        if (collider->attachedBody == &rb) orphans.push_back(collider);
    for (Collider2D* collider : orphans) DetachCollider(*collider);
    b2Vec2 v = rb.body->GetLinearVelocity();
    rb.velocity = ToGlm(v);
    rb.angularVelocity = rb.body->GetAngularVelocity();
    world->DestroyBody(rb.body);
    rb.body = nullptr;
    rb.freezeJoint = nullptr;
    std::erase(bodies, &rb);
    // Colliders left without their body stand still where they are, as static ones do.
    for (Collider2D* collider : orphans)
        if (collider->IsActiveAndEnabled() && !collider->GetGameObject().IsDestroyRequested())
            AttachCollider(*collider);
}

// What one collider's shapes are built with: the body that takes them, where a point of the
// collider's own space lands in that body's frame, and the settings of its fixtures.
struct Physics2DWorld::ShapeBuild {
    ShapeBuild(Collider2D& collider, Rigidbody2D* rb) : collider(collider), rb(rb) {}

    Collider2D& collider;
    Rigidbody2D* rb;
    b2Body* target = nullptr;
    glm::vec2 scale{1.0f};
    glm::vec2 shift{0.0f};
    float turn = 0.0f;
    // The body of a standing collider, and of each segment of a crowded one.
    b2BodyDef standing;
    b2FixtureDef fixture;
    // One buffer for all the polygon pieces: a hill's outline is hundreds of them.
    std::vector<b2Vec2> corners;

    b2Vec2 Place(glm::vec2 local) const { return ToB2(Rotate(local * scale, turn) + shift); }
};

void Physics2DWorld::AttachCollider(Collider2D& collider) {
    DetachCollider(collider);
    if (!collider.IsActiveAndEnabled()) return;
    Rigidbody2D* rb = collider.GetGameObject().GetComponentInParent<Rigidbody2D>();
    if (rb && !rb->body) {
        // A body still waiting for its OnEnable takes its colliders in then.
        if (rb->IsActiveAndEnabled()) return;
        rb = nullptr;
    }
    std::optional<ShapeBuild> build = BeginShapes(collider, rb);
    if (!build) return;
    collider.leftOutShapes = 0;
    for (const ColliderShape2D& shape : collider.Shapes()) {
        switch (shape.kind) {
        case ColliderShape2D::Kind::CIRCLE: AddCircle(*build, shape); break;
        case ColliderShape2D::Kind::POLYGON: AddPolygon(*build, shape); break;
        case ColliderShape2D::Kind::CHAIN: AddChain(*build, shape); break;
        }
    }
    if (collider.leftOutShapes > 0)
        Log::Error("PHYSICS: " + collider.GetGameObject().Name() +
                   " LEAVES OUT SHAPES THAT BOX2D CANNOT TAKE: " + std::to_string(collider.leftOutShapes));
    FileCollider(*build);
}

std::optional<Physics2DWorld::ShapeBuild> Physics2DWorld::BeginShapes(Collider2D& collider, Rigidbody2D* rb) {
    Transform& t = collider.GetTransform();
    glm::vec3 worldPos3 = t.Position();
    glm::vec2 worldPos(worldPos3.x, worldPos3.y);
    float worldAngle = ZAngle(t.Rotation());
    glm::vec3 scale3 = t.LossyScale();
    glm::vec2 scale(scale3.x, scale3.y);
    if (!Finite(worldPos, worldAngle) || !Finite(scale)) {
        Log::Error("PHYSICS: " + collider.GetGameObject().Name() + " HAS NO FINITE PLACE; IT TAKES NO PART");
        return std::nullopt;
    }
    ShapeBuild build(collider, rb);
    build.scale = scale;
    build.standing.type = b2_staticBody;
    build.standing.position = ToB2(worldPos);
    build.standing.angle = worldAngle;
    if (rb) {
        build.target = rb->body;
        glm::vec2 bodyPos = ToGlm(build.target->GetPosition());
        float bodyAngle = build.target->GetAngle();
        build.shift = Rotate(worldPos - bodyPos, -bodyAngle);
        build.turn = worldAngle - bodyAngle;
    } else {
        build.target = world->CreateBody(&build.standing);
        collider.ownBodies.push_back(build.target);
    }
    PhysicsMaterial2D material = collider.EffectiveMaterial();
    build.fixture.density = 1.0f;
    build.fixture.friction = material.friction;
    build.fixture.restitution = material.bounciness;
    build.fixture.isSensor = collider.IsTrigger();
    build.fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return build;
}

void Physics2DWorld::AddFixture(ShapeBuild& build, const b2Shape& shape, b2Body& body) {
    Collider2D& collider = build.collider;
    if (&body == build.target) collider.shapeStarts.push_back(collider.fixtures.size());
    build.fixture.shape = &shape;
    collider.fixtures.push_back(body.CreateFixture(&build.fixture));
    fixturesMade = true;
}

void Physics2DWorld::AddCircle(ShapeBuild& build, const ColliderShape2D& shape) {
    b2CircleShape circle;
    circle.m_p = build.Place(shape.center);
    circle.m_radius = shape.radius * std::max(std::abs(build.scale.x), std::abs(build.scale.y));
    if (!std::isfinite(circle.m_radius) || !Finite(ToGlm(circle.m_p)))
        ++build.collider.leftOutShapes;
    else if (circle.m_radius > 0)
        AddFixture(build, circle, *build.target);
}

void Physics2DWorld::AddPolygon(ShapeBuild& build, const ColliderShape2D& shape) {
    // Shapes() hands in pieces of 3 to 8 points (see ColliderShape2D); another would be left out
    // below without a word.
    SKIJUMP_ASSERT(shape.points.size() >= 3 && shape.points.size() <= b2_maxPolygonVertices);
    std::vector<b2Vec2>& corners = build.corners;
    corners.clear();
    for (glm::vec2 p : shape.points) corners.push_back(build.Place(p));
    const int count = static_cast<int>(corners.size());
    const bool finite = std::all_of(corners.begin(), corners.end(), [](const b2Vec2& p) { return Finite(ToGlm(p)); });
    // A sliver is left out by design; a piece whose hull Box2D would fail on is a piece lost.
    if (finite && !UsablePolygon(corners)) return;
    if (!finite || !PolygonHull::TakenByBox2D(corners.data(), count)) {
        ++build.collider.leftOutShapes;
        return;
    }
    b2PolygonShape polygon;
    polygon.Set(corners.data(), count);
    AddFixture(build, polygon, *build.target);
}

void Physics2DWorld::AddChain(ShapeBuild& build, const ColliderShape2D& shape) {
    SKIJUMP_ASSERT(shape.points.size() >= 2);
    std::vector<b2Vec2> placed;
    for (glm::vec2 p : shape.points) placed.push_back(build.Place(p));
    std::vector<b2Vec2> points = UsableChain(placed);
    if (points.size() < 2) {
        ++build.collider.leftOutShapes;
        return;
    }
    // Box2D chains collide on one side only; a second chain the other way round makes the line
    // solid from both sides, while each keeps its smooth joints.
    for (int pass = 0; pass < 2; ++pass) {
        if (build.rb || !build.collider.IsCrowded())
            AddWholeChain(build, points);
        else
            AddChainSegments(build, points);
        std::reverse(points.begin(), points.end());
    }
}

void Physics2DWorld::AddWholeChain(ShapeBuild& build, const std::vector<b2Vec2>& points) {
    b2ChainShape chain;
    chain.CreateChain(points.data(), static_cast<int32>(points.size()), GhostBefore(points), GhostAfter(points));
    AddFixture(build, chain, *build.target);
}

void Physics2DWorld::AddChainSegments(ShapeBuild& build, const std::vector<b2Vec2>& points) {
    // Each segment a chain of its two points with its neighbours as ghosts: its edge and joints
    // are exactly those of the whole chain, and its proxy is made where the whole chain's would be.
    Collider2D& collider = build.collider;
    const size_t n = points.size();
    const b2Vec2 before = GhostBefore(points), after = GhostAfter(points);
    collider.shapeStarts.push_back(collider.fixtures.size());
    for (size_t k = 0; k + 1 < n; ++k) {
        b2ChainShape segment;
        segment.CreateChain(&points[k], 2, k > 0 ? points[k - 1] : before, k + 2 < n ? points[k + 2] : after);
        b2Body* body = world->CreateBody(&build.standing);
        collider.ownBodies.push_back(body);
        AddFixture(build, segment, *body);
    }
}

void Physics2DWorld::FileCollider(ShapeBuild& build) {
    Collider2D& collider = build.collider;
    collider.attachedBody = build.rb;
    collider.syncedVersion = collider.GetTransform().Version();
    collider.builtScale = build.scale;
    colliders.push_back(&collider);
    bodyLayersKnown = false;
    if (build.rb) build.rb->ApplyMass();
    if (!collider.ownBodies.empty()) AddStanding(collider);
}

std::vector<b2Fixture*> Physics2DWorld::InBodyOrder(const Collider2D& collider) {
    // A body keeps its newest fixture first, and a chain's proxies go from its first segment.
    std::vector<b2Fixture*> order;
    order.reserve(collider.fixtures.size());
    for (size_t shape = collider.shapeStarts.size(); shape-- > 0;) {
        const size_t end =
            shape + 1 < collider.shapeStarts.size() ? collider.shapeStarts[shape + 1] : collider.fixtures.size();
        for (size_t i = collider.shapeStarts[shape]; i < end; ++i) order.push_back(collider.fixtures[i]);
    }
    return order;
}

void Physics2DWorld::MoveStanding(Collider2D& collider, glm::vec2 position, float angle) {
    b2Body* first = collider.ownBodies.front();
    first->SetTransform(ToB2(position), angle);
    for (b2Fixture* fixture : InBodyOrder(collider))
        if (fixture->GetBody() != first) fixture->GetBody()->SetTransform(ToB2(position), angle);
}

void Physics2DWorld::AddStanding(const Collider2D& collider) {
    Standing& standing = standingProxies[&collider];
    standing.collider = &collider;
    standing.layer = collider.GetGameObject().Layer();
    if (!LayerMask::Of(standing.layer)) return;  // no ray can see it
    StandingLayer& on = standingLayers[standing.layer];
    std::vector<StandingProxy>& proxies = standing.proxies;
    for (b2Fixture* fixture : collider.fixtures) {
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            StandingProxy& proxy = proxies.emplace_back(StandingProxy{fixture, child, b2_nullNode});
            EdgeRay::Edge edge;
            if (!EdgeRay::Of(*fixture, child, edge)) continue;
            proxy.isEdge = true;
            proxy.oneSided = edge.oneSided;
            proxy.v1 = ToGlm(edge.v1);
            proxy.v2 = ToGlm(edge.v2);
            proxy.normal = ToGlm(edge.normal);
            proxy.lengthSquared = edge.lengthSquared;
        }
    }
    std::vector<StandingRayIndex::Box> boxes, indexBoxes;
    boxes.reserve(proxies.size());
    indexBoxes.reserve(proxies.size());
    const glm::vec2 margin(IndexMargin);
    for (const StandingProxy& proxy : proxies) {
        b2AABB box;
        proxy.fixture->GetShape()->ComputeAABB(&box, proxy.fixture->GetBody()->GetTransform(), proxy.child);
        boxes.push_back({ToGlm(box.lowerBound), ToGlm(box.upperBound)});
        indexBoxes.push_back({boxes.back().lower - margin, boxes.back().upper + margin});
    }
    standing.index = StandingRayIndex(indexBoxes);
    on.colliders.push_back(&standing);
    on.proxyCount += static_cast<int>(proxies.size());
    if (on.tree) {
        // Each proxy points at its entry, which stays where it is until they all go.
        for (size_t k = 0; k < proxies.size(); ++k) {
            b2AABB box;
            box.lowerBound = ToB2(boxes[k].lower);
            box.upperBound = ToB2(boxes[k].upper);
            proxies[k].id = on.tree->CreateProxy(box, &proxies[k]);
        }
        return;
    }
    standing.loggedAt = on.log.size();
    on.loggedBoxes += boxes.size();
    on.log.push_back({&collider, true, std::move(boxes)});
    // A layer whose colliders keep coming and going has its tree made rather than a log that grows.
    if (on.loggedBoxes > 4 * static_cast<size_t>(on.proxyCount) + 4096) MakeStandingTree(standing.layer);
}

void Physics2DWorld::RemoveStanding(const Collider2D& collider) {
    auto found = standingProxies.find(&collider);
    if (found == standingProxies.end()) return;
    Standing& standing = found->second;
    if (LayerMask::Of(standing.layer)) {
        StandingLayer& on = standingLayers[standing.layer];
        std::erase(on.colliders, &standing);
        if (!standing.proxies.empty()) {
            // A tree left empty is dropped whole rather than taken apart leaf by leaf: a hill's
            // track or ground is often the only collider on its layer. A new tree takes the next
            // proxies into the same shape as an emptied one would, so rays walk it alike.
            on.proxyCount -= static_cast<int>(standing.proxies.size());
            if (on.proxyCount == 0) {
                on.tree.reset();
                on.log.clear();
                on.loggedBoxes = 0;
            } else if (on.tree) {
                for (const StandingProxy& proxy : standing.proxies) on.tree->DestroyProxy(proxy.id);
            } else {
                on.log.push_back({&collider, false, {}});
            }
        }
    }
    standingProxies.erase(found);
}

void Physics2DWorld::RefileStandingLayers() {
    std::vector<const Collider2D*> refiled;
    for (const auto& [collider, standing] : standingProxies)
        if (collider->GetGameObject().Layer() != standing.layer) refiled.push_back(collider);
    for (const Collider2D* collider : refiled) {
        RemoveStanding(*collider);
        AddStanding(*collider);
    }
}

uint32_t Physics2DWorld::BodyLayers() const {
    if (bodyLayersKnown) return bodyLayers;
    bodyLayers = 0;
    for (const Collider2D* collider : colliders) {
        if (!collider->attachedBody) continue;
        const int layer = collider->GetGameObject().Layer();
        bodyLayers |= layer >= 0 && layer < 32 ? 1u << layer : ~0u;
    }
    bodyLayersKnown = true;
    return bodyLayers;
}

void Physics2DWorld::DetachCollider(Collider2D& collider) {
    Rigidbody2D* rb = collider.attachedBody;
    RemoveStanding(collider);
    bodyLayersKnown = false;
    if (!collider.ownBodies.empty()) {
        b2Body* first = collider.ownBodies.front();
        for (b2Fixture* fixture : InBodyOrder(collider)) {
            if (fixture->GetBody() == first)
                first->DestroyFixture(fixture);
            else
                world->DestroyBody(fixture->GetBody());
        }
        world->DestroyBody(first);
        collider.ownBodies.clear();
    } else {
        for (b2Fixture* fixture : collider.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    }
    collider.fixtures.clear();
    collider.shapeStarts.clear();
    collider.attachedBody = nullptr;
    std::erase(colliders, &collider);
    if (rb && rb->body) rb->ApplyMass();
}

void Physics2DWorld::RefreshMaterial(Collider2D& collider) {
    PhysicsMaterial2D material = collider.EffectiveMaterial();
    for (b2Fixture* fixture : collider.fixtures) {
        fixture->SetFriction(material.friction);
        fixture->SetRestitution(material.bounciness);
        // Contacts already touching keep their mixed values unless told.
        for (b2ContactEdge* edge = fixture->GetBody()->GetContactList(); edge; edge = edge->next) {
            edge->contact->ResetFriction();
            edge->contact->ResetRestitution();
        }
    }
}

void Physics2DWorld::RefreshTrigger(Collider2D& collider) {
    for (b2Fixture* fixture : collider.fixtures) {
        fixture->SetSensor(collider.IsTrigger());
        fixture->Refilter();
    }
}

void Physics2DWorld::FixedStep() { Step(Time::FixedDeltaTime()); }

void Physics2DWorld::Step(float seconds) {
    if (!(seconds > 0.0f)) return;
    bodyLayersKnown = false;  // an object may have changed its layer since the last step
    RefileStandingLayers();
    ++stepCount;
    stepImpulses.clear();
    std::vector<std::pair<Rigidbody2D*, b2Vec2>> moved;
    for (Rigidbody2D* rb : bodies) {
        if (!rb->body) continue;
        Transform& t = rb->GetTransform();
        if (t.Version() != rb->syncedVersion) {
            glm::vec3 p = t.Position();
            // A position that is not finite leaves the body where it was.
            if (Finite({p.x, p.y}, ZAngle(t.Rotation()))) {
                rb->body->SetTransform(b2Vec2(p.x, p.y), ZAngle(t.Rotation()));
                rb->body->SetAwake(true);
                rb->ApplyConstraints();
            }
            rb->syncedVersion = t.Version();
        }
        if (rb->pendingMove && !Finite(*rb->pendingMove)) rb->pendingMove.reset();
        if (rb->pendingMove) {
            glm::vec2 delta = *rb->pendingMove - ToGlm(rb->body->GetPosition());
            if (glm::length(delta) < 0.99f * b2_maxTranslation) {
                moved.emplace_back(rb, rb->body->GetLinearVelocity());
                rb->body->SetLinearVelocity(ToB2(delta / seconds));
            } else {
                // Box2D moves a body at most b2_maxTranslation per step; farther it jumps.
                rb->body->SetTransform(ToB2(*rb->pendingMove), rb->body->GetAngle());
                rb->ApplyConstraints();
            }
            rb->body->SetAwake(true);
            rb->pendingMove.reset();
        }
    }
    std::vector<Collider2D*> moving;
    for (Collider2D* collider : colliders)
        if (!collider->ownBodies.empty() && collider->GetTransform().Version() != collider->syncedVersion)
            moving.push_back(collider);
    for (Collider2D* collider : moving) {
        Transform& t = collider->GetTransform();
        glm::vec3 scale = t.LossyScale();
        if (glm::vec2(scale.x, scale.y) != collider->builtScale) {
            AttachCollider(*collider);
        } else {
            glm::vec3 p = t.Position();
            if (Finite({p.x, p.y}, ZAngle(t.Rotation()))) {
                MoveStanding(*collider, {p.x, p.y}, ZAngle(t.Rotation()));
                RemoveStanding(*collider);
                AddStanding(*collider);
            }
            collider->syncedVersion = t.Version();
        }
    }

    // A fixture made since the last step has Box2D search for new pairs as the step begins.
    if (fixturesMade) StaticPairSearch::SkipFruitless(*world);
    world->Step(seconds, VelocityIterations, PositionIterations);
    fixturesMade = false;

    for (auto& [rb, velocity] : moved)
        if (rb->body) rb->body->SetLinearVelocity(velocity);
    WriteBackAfterStep();
    Deliver();
}

void Physics2DWorld::WriteBackAfterStep() {
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body;
        if (!b || !b->IsAwake() || !b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        Transform& t = rb->GetTransform();
        glm::vec3 p = t.Position();
        b2Vec2 q = b->GetPosition();
        if (p.x != q.x || p.y != q.y) t.SetPosition({q.x, q.y, p.z});
        float current = ZAngle(t.Rotation());
        float delta = b->GetAngle() - current;
        if (std::abs(std::remainder(delta, 2.0f * b2_pi)) > 1e-6f)
            t.SetRotation(glm::angleAxis(delta, glm::vec3(0, 0, 1)) * t.Rotation());
        rb->syncedVersion = t.Version();
    }
}

void Physics2DWorld::BeginContact(b2Contact& contact) {
    Collider2D* ca = ColliderOf(contact.GetFixtureA());
    Collider2D* cb = ColliderOf(contact.GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    PairKey key = std::minmax<const Collider2D*>(ca, cb);
    Collider2D* first = const_cast<Collider2D*>(key.first);
    Collider2D* second = const_cast<Collider2D*>(key.second);
    Pair& pair = pairs[key];
    if (pair.a.Get() != first || pair.b.Get() != second) {
        pair = Pair();
        pair.a = first;
        pair.b = second;
    }
    if (pair.contacts.empty() && !pair.delivered) {
        pair.velocityA = VelocityOf(*first);
        pair.velocityB = VelocityOf(*second);
    }
    pair.trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    pair.began = true;
    pair.contacts.push_back(&contact);
    changed.insert(key);
}

void Physics2DWorld::EndContact(b2Contact& contact) {
    Collider2D* ca = ColliderOf(contact.GetFixtureA());
    Collider2D* cb = ColliderOf(contact.GetFixtureB());
    if (!ca || !cb) return;
    PairKey key = std::minmax<const Collider2D*>(ca, cb);
    auto it = pairs.find(key);
    if (it == pairs.end()) return;
    std::erase(it->second.contacts, &contact);
    stepImpulses.erase(&contact);
    changed.insert(key);
}

void Physics2DWorld::Deliver() {
    // Whether two colliders touch is judged after the whole step: a body crossing from one edge
    // of a chain to the next stays in contact, however Box2D orders the two edge contacts.
    std::set<PairKey> keys;
    keys.swap(changed);
    for (const PairKey& key : keys) {
        auto it = pairs.find(key);
        if (it == pairs.end()) continue;
        Pair& pair = it->second;
        Collider2D* a = pair.a.Get();
        Collider2D* b = pair.b.Get();
        bool touching = !pair.contacts.empty();
        bool began = pair.began;
        pair.began = false;
        if (!a || !b) {
            if (!touching) pairs.erase(it);
            continue;
        }
        if (touching && !pair.delivered) {
            pair.delivered = true;
            pair.enteredStep = stepCount;
            DeliverPair(Phase::ENTER, pair.trigger, *a, *b, &pair, pair.velocityA, pair.velocityB);
        } else if (!touching) {
            bool wasDelivered = pair.delivered;
            bool trigger = pair.trigger;
            glm::vec2 va = pair.velocityA, vb = pair.velocityB;
            pairs.erase(it);
            // A touch that began and ended within one step still counts as a contact.
            if (!wasDelivered && began) DeliverPair(Phase::ENTER, trigger, *a, *b, nullptr, va, vb);
            if (wasDelivered || began)
                DeliverPair(Phase::EXIT, trigger, *a, *b, nullptr, VelocityOf(*a), VelocityOf(*b));
        }
    }

    std::vector<PairKey> staying = std::move(stayingScratch);
    staying.clear();
    for (auto& [key, pair] : pairs) {
        if (!pair.delivered || pair.enteredStep == stepCount || pair.contacts.empty()) continue;
        const b2Contact* c = pair.contacts.front();
        if (c->GetFixtureA()->GetBody()->IsAwake() || c->GetFixtureB()->GetBody()->IsAwake()) staying.push_back(key);
    }
    for (const PairKey& key : staying) {
        auto it = pairs.find(key);
        if (it == pairs.end() || it->second.contacts.empty()) continue;
        Collider2D* a = it->second.a.Get();
        Collider2D* b = it->second.b.Get();
        if (!a || !b) continue;
        DeliverPair(Phase::STAY, it->second.trigger, *a, *b, &it->second, VelocityOf(*a), VelocityOf(*b));
    }
    stayingScratch = std::move(staying);
}

void Physics2DWorld::DeliverPair(Phase phase, bool trigger, Collider2D& a, Collider2D& b, const Pair* pair,
                                 glm::vec2 velocityA, glm::vec2 velocityB) {
    // The lists are kept from call to call: a jumper's objects hold a dozen components, and a
    // jumper sliding down the in-run is told of its contact points every step; each call would grow
    // them anew. Taken out while in use, so that a call from a notification starts its own.
    std::vector<Component*> receivers = std::move(receiverScratch);
    std::vector<ContactPoint2D> points = std::move(contactScratch);
    for (int side = 0; side < 2; ++side) {
        Collider2D& self = side == 0 ? a : b;
        Collider2D& other = side == 0 ? b : a;
        Receivers(self, receivers);
        if (trigger) {
            for (Component* c : receivers) {
                if (c->IsDestroyRequested()) continue;
                if (phase == Phase::ENTER)
                    c->OnTriggerEnter2D(other);
                else if (phase == Phase::EXIT)
                    c->OnTriggerExit2D(other);
                else
                    c->OnTriggerStay2D(other);
            }
            continue;
        }
        Collision2D collision;
        points.clear();
        collision.contacts = std::move(points);
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.AttachedRigidbody();
        collision.otherRigidbody = self.AttachedRigidbody();
        collision.relativeVelocity = side == 0 ? velocityB - velocityA : velocityA - velocityB;
        if (pair && phase != Phase::EXIT) {
            for (b2Contact* contact : pair->contacts) {
                if (!contact->IsTouching()) continue;
                b2WorldManifold manifold;
                contact->GetWorldManifold(&manifold);
                bool selfIsA = ColliderOf(contact->GetFixtureA()) == &self;
                glm::vec2 normal = ToGlm(manifold.normal) * (selfIsA ? -1.0f : 1.0f);
                auto impulses = stepImpulses.find(contact);
                for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                    ContactPoint2D point;
                    point.point = ToGlm(manifold.points[i]);
                    point.normal = normal;
                    if (impulses != stepImpulses.end()) {
                        point.normalImpulse = impulses->second[i][0];
                        point.tangentImpulse = impulses->second[i][1];
                    }
                    collision.contacts.push_back(point);
                }
            }
        }
        for (Component* c : receivers) {
            if (c->IsDestroyRequested()) continue;
            if (phase == Phase::ENTER)
                c->OnCollisionEnter2D(collision);
            else if (phase == Phase::EXIT)
                c->OnCollisionExit2D(collision);
            else
                c->OnCollisionStay2D(collision);
        }
        points = std::move(collision.contacts);
    }
    receiverScratch = std::move(receivers);
    contactScratch = std::move(points);
}

// Box2D times the phases of every step for its b2Profile, reading the clock about twenty times a
// step: on a short test jump a tenth of the whole cost. The game never reads that profile, so the
// library's timer is replaced here by one that reads no clock (its figures stay zero). Box2D calls
// these members across its own source files, so the definitions that the link takes are used
// throughout: with a static Box2D the linker takes them from this file, which every program with a
// physics world links, and never needs the library's b2_timer.o; with the shared one the program's
// definitions come first in symbol lookup, as for any default-visibility symbol the library calls
// through its PLT. The members are defined here rather than in a file of their own because
// nothing would pull such a file out of the static engine library.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

#ifdef SKIJUMP_BOX2D_SHARED
// Box2D's step asks the time of impact of each contact of a moving body, which for a jumper is one
// for every short edge inside its fat box, and nearly all of them, even those under a jumper resting
// on the ground, stay farther from it than Box2D's touching distance: those are answered here
// without the library's iterations, the rest by the library's own function. Box2D acts on the
// answer only when it is a touch, and a pair kept apart throughout by more than the touching
// distance cannot give one; any other answer leaves the contact alone, and this one names the whole
// interval as the library would. (The library's own statistics of these queries, which the game
// never reads, count only those passed on.) Box2D calls this function through its PLT as it calls
// the timer above, and the library's own is found behind the program's; a static Box2D would have
// no such second definition, so this replacement comes only with the shared library.
void b2TimeOfImpact(b2TOIOutput* output, const b2TOIInput* input) {
    if (SweptSeparation::ApartThroughout(*input)) {
        output->state = b2TOIOutput::e_separated;
        output->t = input->tMax;
        return;
    }
    using TimeOfImpact = void (*)(b2TOIOutput*, const b2TOIInput*);
    static const auto library = [] {
        auto found = reinterpret_cast<TimeOfImpact>(dlsym(RTLD_NEXT, "_Z14b2TimeOfImpactP11b2TOIOutputPK10b2TOIInput"));
        if (!found) {
            // Without the library's answer a touch would go unseen and bodies pass through each other.
            std::fprintf(stderr, "Box2D's own time of impact is not found: %s\n", dlerror());
            std::abort();
        }
        return found;
    }();
    library(output, input);
}
#endif
