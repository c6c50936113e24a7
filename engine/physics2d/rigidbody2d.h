// Rigidbody2D: a 2D rigid body on a game object, moved by the physics world in fixed steps. It
// takes its pose from the object's world transform (x, y, rotation about z) when created and
// whenever game code moves the transform, and writes the simulated pose back after each step.
// The colliders on its object and below it make up its shape. Angles are in degrees.
#pragma once

#include "engine/core/component.h"
#include "engine/physics2d/physics_material2d.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

class b2Body;
class b2Joint;
class Physics2DWorld;

enum class RigidbodyType2D { DYNAMIC, KINEMATIC, STATIC };
enum class ForceMode2D { FORCE, IMPULSE };
enum class CollisionDetectionMode2D { DISCRETE, CONTINUOUS };

enum class RigidbodyConstraints2D : uint32_t {
    NONE = 0,
    FREEZE_POSITION_X = 1,
    FREEZE_POSITION_Y = 2,
    FREEZE_POSITION = 3,
    FREEZE_ROTATION = 4,
    FREEZE_ALL = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag);
}

class Rigidbody2D : public Component {
public:
    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return bodyType == RigidbodyType2D::KINEMATIC; }
    // Parking: a kinematic body stays where it is put; leaving it makes the body dynamic again.
    void SetIsKinematic(bool kinematic);

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    float LinearDrag() const { return linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float scale);

    RigidbodyConstraints2D Constraints() const { return constraints; }
    void SetConstraints(RigidbodyConstraints2D value);
    bool FreezeRotation() const { return HasConstraint(constraints, RigidbodyConstraints2D::FREEZE_ROTATION); }
    void SetFreezeRotation(bool freeze);

    CollisionDetectionMode2D CollisionDetection() const { return collisionDetection; }
    // CONTINUOUS also sweeps this body against other moving bodies, not only against static ones.
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    // Applied to the colliders of this body that have no material of their own.
    const std::optional<PhysicsMaterial2D>& SharedMaterial() const { return sharedMaterial; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // Forces act over the next step and are then cleared; impulses change the velocity at once.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::FORCE);
    void AddForceAtPosition(glm::vec2 force, glm::vec2 worldPosition, ForceMode2D mode = ForceMode2D::FORCE);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::FORCE);

    glm::vec2 Position() const;
    // Teleports the body (and its transform) without touching its velocity.
    void SetPosition(glm::vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body to `position` during the next step, sweeping through what lies between (a move
    // of 2 m or more, beyond what one step can sweep, jumps there). Box2D's limit of 2 m per step
    // also caps any body's speed at 100 m/s.
    void MovePosition(glm::vec2 position);

    // A body that is not simulated takes part in nothing: no motion, contacts or ray hits.
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;

    void ApplyMass();
    void ApplyConstraints();
    void Teleport(glm::vec2 position, float radians);

    RigidbodyType2D bodyType = RigidbodyType2D::DYNAMIC;
    float mass = 1.0f;
    float linearDrag = 0.0f;
    float angularDrag = 0.05f;
    float gravityScale = 1.0f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::NONE;
    CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::DISCRETE;
    std::optional<PhysicsMaterial2D> sharedMaterial;
    bool simulated = true;
    glm::vec2 velocity{0.0f};      // kept while the body is away (object inactive)
    float angularVelocity = 0.0f;  // radians per second, likewise

    b2Body* body = nullptr;
    b2Joint* freezeJoint = nullptr;
    uint64_t syncedVersion = 0;
    std::optional<glm::vec2> pendingMove;
};
