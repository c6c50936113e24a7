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

    // The body this collider is part of; null for a static collider.
    Rigidbody2D* AttachedRigidbody() const { return attachedBody; }

    virtual std::vector<ColliderShape2D> Shapes() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when their geometry changed.
    void ShapeChanged();

private:
    friend class Physics2DWorld;

    bool isTrigger = false;
    std::optional<PhysicsMaterial2D> sharedMaterial;
    glm::vec2 offset{0.0f};

    Rigidbody2D* attachedBody = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    uint64_t syncedVersion = 0;
    glm::vec2 builtScale{1.0f};
};
