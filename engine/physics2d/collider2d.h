// Collider2D: the base of the 2D collider components. A collider joins the Rigidbody2D on its
// object or a parent; without one it is static and follows its own transform when that moves.
// Its layer and tag are its game object's. Shapes are described in the object's local space and
// scaled by its world scale; the physics world turns them into Box2D fixtures.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/physics_material2d.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

class b2Body;
class b2Fixture;
class Rigidbody2D;
class Physics2DWorld;

// One convex piece, one circle or one open chain of a collider, in the object's local space.
struct ColliderShape2D {
    enum class Kind { CIRCLE, POLYGON, CHAIN };
    Kind kind = Kind::CIRCLE;
    glm::vec2 center{0.0f};         // circle
    float radius = 0.0f;            // circle
    std::vector<glm::vec2> points;  // polygon (convex, 3..8 points) or chain (2 or more)
};

class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool trigger);

    // The collider's own material; without one it takes its body's, then the default.
    const std::optional<PhysicsMaterial2D>& SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);
    PhysicsMaterial2D EffectiveMaterial() const;

    glm::vec2 Offset() const { return offset; }
    void SetOffset(glm::vec2 value);

    // A static line that many bodies lie on at once, such as an in-run under a field of test
    // jumpers: each of its segments gets a Box2D body of its own. Box2D looks for a pair's contact
    // in one body's contact list, and one body for the whole line would hold thousands of them,
    // walked for every pair in every step; a body costs every step a little, so only crowded
    // lines take this. Contacts, collisions and rays are the same either way.
    bool IsCrowded() const { return crowded; }
    void SetCrowded(bool value);

    // The body this collider is part of; null for a static collider.
    Rigidbody2D* AttachedRigidbody() const { return attachedBody; }

    // How many of its shapes the physics world left out when it last took the collider in (kept
    // while it is switched off): shapes with a point that is not finite, and pieces or chains that
    // Box2D, in single precision, cannot make (corners that weld together or give no hull, a chain
    // with no two points apart).
    int LeftOutShapes() const { return leftOutShapes; }

    virtual std::vector<ColliderShape2D> Shapes() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when their geometry changed.
    void ShapeChanged();

private:
    friend class Physics2DWorld;

    bool isTrigger = false;
    bool crowded = false;
    std::optional<PhysicsMaterial2D> sharedMaterial;
    glm::vec2 offset{0.0f};

    Rigidbody2D* attachedBody = nullptr;
    // The static bodies of a collider without a Rigidbody2D: the first holds its shapes, except a
    // crowded collider's chain segments, which have one each.
    std::vector<b2Body*> ownBodies;
    std::vector<b2Fixture*> fixtures;
    // Where each shape's fixtures begin in `fixtures`: one fixture for most shapes, a standing
    // chain's segments for a chain.
    std::vector<size_t> shapeStarts;
    int leftOutShapes = 0;
    uint64_t syncedVersion = 0;
    glm::vec2 builtScale{1.0f};
};
