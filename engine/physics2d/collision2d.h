// Collision2D and ContactPoint2D: what a component's OnCollisionEnter2D/Stay2D/Exit2D receives.
// As in the engines game code is used to, `collider` and `rigidbody` are the OTHER object's (the
// one this object ran into) and `otherCollider` / `otherRigidbody` are this object's own.
#pragma once

#include <glm/glm.hpp>

#include <vector>

class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Unit normal pointing from the other collider towards this object's collider: a body landing
    // on the ground sees it pointing up.
    glm::vec2 normal{0.0f};
    // Impulses (N s) the solver applied at this point during the latest step.
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a collider without a body
    Rigidbody2D* otherRigidbody = nullptr;
    // The other body's velocity minus this one's; on entry, taken before the step resolved it.
    glm::vec2 relativeVelocity{0.0f};
    // Empty on exit.
    std::vector<ContactPoint2D> contacts;
};
