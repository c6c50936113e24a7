// Physics2DWorld: the engine module behind Physics2D. It owns the Box2D world, steps it once per
// fixed step (8 velocity and 3 position iterations), keeps bodies and transforms in step, and
// after each step delivers collision and trigger notifications to every component of the objects
// involved: Enter once when two colliders start touching (however many edges of a chain are in
// contact), Stay on each later step while they touch and either is awake, Exit once when they part.
// Notifications also reach disabled components, so that one can wake itself on a contact. A
// collider switched off (or a body parked or taken out of the simulation) gets its Exit at the next
// step; a collider destroyed ends its contacts without notifications, as it is no longer there to
// name.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/standing_ray_index.h"

#include <glm/glm.hpp>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class b2DynamicTree;
class b2Fixture;
class b2World;
class b2Body;
class b2Contact;
class b2Shape;
struct b2Vec2;
class Collider2D;
struct ColliderShape2D;
class Rigidbody2D;

class Physics2DWorld : public EngineModule {
public:
    Physics2DWorld();
    ~Physics2DWorld() override;

    // The running engine's physics world, added on first use.
    static Physics2DWorld& Get();
    // The running engine's physics world if there is one; never creates it.
    static Physics2DWorld* Find();

    void FixedStep() override;
    // One step of `seconds`: pending teleports and moves, integration, write-back, notifications.
    void Step(float seconds);

    glm::vec2 Gravity() const;
    void SetGravity(glm::vec2 gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool LayersCollide(int layerA, int layerB) const;

    std::vector<RaycastHit2D> Raycast(glm::vec2 origin, glm::vec2 direction, float distance, uint32_t layerMask,
                                      RayHits wanted) const;
    // The hit that Raycast gives for NEAREST (or NEAREST_SOLID), ties the same, without building
    // and sorting its list.
    std::optional<RaycastHit2D> RaycastNearest(glm::vec2 origin, glm::vec2 direction, float distance,
                                               uint32_t layerMask, bool solidOnly) const;

    // Used by the components.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AttachCollider(Collider2D& collider);
    void DetachCollider(Collider2D& collider);
    void RefreshMaterial(Collider2D& collider);
    void RefreshTrigger(Collider2D& collider);
    b2Body& GroundBody() { return *groundBody; }
    // The enabled colliders, in order of attachment.
    const std::vector<Collider2D*>& Colliders() const { return colliders; }

private:
    struct Listener;
    struct Filter;
    struct Pair {
        Ref<Collider2D> a, b;
        std::vector<b2Contact*> contacts;
        bool trigger = false;
        glm::vec2 velocityA{0.0f}, velocityB{0.0f};  // when they started touching
        bool delivered = false;                      // Enter told, Exit not yet
        bool began = false;                          // a contact began since the last delivery
        int64_t enteredStep = -1;
    };
    using PairKey = std::pair<const Collider2D*, const Collider2D*>;
    struct RaySegment {
        glm::vec2 from{0.0f}, to{0.0f};
        float length = 0;
    };

    // The ray from `origin` as Box2D casts it; none for a ray that is not finite or has no length.
    static std::optional<RaySegment> Segment(glm::vec2 origin, glm::vec2 direction, float distance);
    // Walks the trees that can hold a collider of the collector's mask (the standing layers' trees
    // made first); a nearest walk bounds each layer's tree by the hit found in the ones before.
    template <class Collector>
    void Walk(Collector& collector, const RaySegment& segment, bool nearest) const;
    // Whether a ray for `layerMask` can meet only standing colliders.
    bool StandingOnly(uint32_t layerMask) const { return (layerMask & BodyLayers()) == 0; }
    // The nearest hit among the standing colliders of the mask, found with their own indexes. False
    // when hits that differ lie equally near: which of them a ray names is then the one the layers'
    // trees meet first.
    bool NearestStanding(const RaySegment& segment, uint32_t layerMask, bool solidOnly,
                         std::optional<RaycastHit2D>& nearest) const;
    // Makes the trees of the mask's layers that are not made yet.
    void MakeStandingTrees(uint32_t layerMask) const;
    // A layer's tree as the changes logged since the layer was last empty leave it.
    void MakeStandingTree(int layer) const;

    // The steps of AttachCollider, in order: where the shapes go, each shape's fixtures (a chain
    // whole, or a crowded one segment by segment), then the collider's place among the others.
    struct ShapeBuild;
    std::optional<ShapeBuild> BeginShapes(Collider2D& collider, Rigidbody2D* rb);
    void AddCircle(ShapeBuild& build, const ColliderShape2D& shape);
    void AddPolygon(ShapeBuild& build, const ColliderShape2D& shape);
    void AddChain(ShapeBuild& build, const ColliderShape2D& shape);
    void AddWholeChain(ShapeBuild& build, const std::vector<b2Vec2>& points);
    void AddChainSegments(ShapeBuild& build, const std::vector<b2Vec2>& points);
    void AddFixture(ShapeBuild& build, const b2Shape& shape, b2Body& body);
    void FileCollider(ShapeBuild& build);

    void BeginContact(b2Contact& contact);
    void EndContact(b2Contact& contact);
    void SyncBeforeStep(float seconds);
    void WriteBackAfterStep();
    void Deliver();
    enum class Phase { ENTER, STAY, EXIT };
    void DeliverPair(Phase phase, bool trigger, Collider2D& a, Collider2D& b, const Pair* pair, glm::vec2 velocityA,
                     glm::vec2 velocityB);
    void RefilterAll();
    // A standing collider's fixtures in the order in which Box2D would take them from one body
    // holding them all (a crowded one has a body per chain segment), so that the broad phase's
    // tree shrinks and moves exactly as it would for one body.
    static std::vector<b2Fixture*> InBodyOrder(const Collider2D& collider);
    void MoveStanding(Collider2D& collider, glm::vec2 position, float angle);
    void AddStanding(const Collider2D& collider);
    void RemoveStanding(const Collider2D& collider);
    // A standing collider whose object took another layer moves to that layer's tree; like the
    // bodies' layers, taken again at each step.
    void RefileStandingLayers();
    // The layers of every collider on a body, taken again at each step and whenever a collider
    // comes or goes.
    uint32_t BodyLayers() const;

    std::unique_ptr<b2World> world;
    std::unique_ptr<Listener> listener;
    std::unique_ptr<Filter> filter;
    b2Body* groundBody = nullptr;
    // The fixtures of the colliders without a body (the ground and track of a hill) kept again
    // apart from the broad phase: a ray that looks only for those layers walks past none of the
    // moving bodies, where a full simulation crowds 79 test jumpers at one gate, and a ray for the
    // ground walks past none of the in-run's track, nor the other way round. Each collider has an
    // index of its own for the rays. A layer's Box2D tree only settles which of two equally near
    // hits a ray names, as rays always have; it is made when such a ray first comes, from a log of
    // what came and went on the layer since it was last empty.
    struct StandingProxy {
        b2Fixture* fixture;
        int child;
        int id;  // in its layer's tree, once made
        // A chain's or an edge's child as its ray test takes it (see EdgeRay), worked out when
        // filed: the rays at a hill meet the same few edges step after step.
        bool isEdge = false;
        bool oneSided = false;
        glm::vec2 v1{0.0f}, v2{0.0f}, normal{0.0f};
        float lengthSquared = 0;
    };
    struct Standing {
        const Collider2D* collider = nullptr;
        int layer = 0;  // the layer it is filed on; none for a layer no mask holds
        std::vector<StandingProxy> proxies;
        StandingRayIndex index;
        size_t loggedAt = 0;  // its arrival in the layer's log, while the tree is not made
    };
    struct StandingChange {
        const Collider2D* collider;
        bool arrived;
        std::vector<StandingRayIndex::Box> boxes;  // its proxies' boxes in the tree, as they arrived
    };
    struct StandingLayer {
        std::vector<Standing*> colliders;
        int proxyCount = 0;
        std::unique_ptr<b2DynamicTree> tree;
        std::vector<StandingChange> log;
        size_t loggedBoxes = 0;
    };
    // Mutable as the trees are made on a ray's first need.
    mutable std::map<const Collider2D*, Standing> standingProxies;
    mutable std::array<StandingLayer, LayerMask::LayerCount> standingLayers;
    mutable uint32_t bodyLayers = 0;
    mutable bool bodyLayersKnown = false;
    std::array<uint32_t, 32> collisionMatrix;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::map<PairKey, Pair> pairs;
    std::set<PairKey> changed;  // pairs whose contacts began or ended since the last delivery
    std::map<const b2Contact*, std::array<std::array<float, 2>, 2>> stepImpulses;  // [point][normal, tangent]
    std::vector<Component*> receiverScratch;
    std::vector<ContactPoint2D> contactScratch;
    std::vector<PairKey> stayingScratch;
    int64_t stepCount = 0;
    bool fixturesMade = false;  // since the last step
};
