/*
 * Keeps a body's settings in fields and passes each change on to its Box2D body while there is
 * one. Setters store the value first, so they also work with no body, whereas forces need one.
 * Box2D recomputes mass by itself on some changes, so ApplyMass has to follow those, and
 * ApplyConstraints has to follow a teleport because its joint holds a fixed place. Angles are
 * degrees for callers and radians in the fields and in Box2D.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians, so 90 / Degrees is about
// 1.571.
constexpr float Degrees = 180.0f / b2_pi;

b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::KINEMATIC: return b2_kinematicBody;
    case RigidbodyType2D::STATIC: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

// A velocity, force or place that is not finite would poison the body's whole island in one step
// (and Box2D asserts on it); such values come from broken game data, so the body ignores them.
bool Refused(const Rigidbody2D& rb, const char* what, std::initializer_list<float> values) {
    if (std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) return false;
    Log::Error(std::string("PHYSICS: ") + rb.GetGameObject().Name() + " REFUSED A " + what + " THAT IS NOT FINITE");
    return true;
}

}  // namespace

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    // Find may give null, and then there is no world to leave.
    if (auto* world = Physics2DWorld::Find()) world->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType == type) return;
    bodyType = type;
    if (!body) return;
    body->SetType(ToB2(type));
    // SetType makes Box2D recompute the mass from the shapes' densities, which would lose the mass
    // set here.
    ApplyMass();
}

// False makes the body dynamic whatever it was before, a static one included.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::KINEMATIC : RigidbodyType2D::DYNAMIC);
}

void Rigidbody2D::SetMass(float kilograms) {
    // Box2D replaces a mass of zero or less with 1 kg, so a tiny positive mass is the floor.
    mass = std::max(kilograms, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag = std::max(drag, 0.0f);
    if (body) body->SetLinearDamping(linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag = std::max(drag, 0.0f);
    if (body) body->SetAngularDamping(angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (body) body->SetGravityScale(scale);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    constraints = value;
    ApplyConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    uint32_t bits = static_cast<uint32_t>(constraints);
    uint32_t flag = static_cast<uint32_t>(RigidbodyConstraints2D::FREEZE_ROTATION);
    // Only the rotation bit changes: clearing it in FREEZE_ALL (7) leaves 3, FREEZE_POSITION.
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? bits | flag : bits & ~flag));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection = mode;
    if (body) body->SetBullet(mode == CollisionDetectionMode2D::CONTINUOUS);
}

void Rigidbody2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    sharedMaterial = material;
    auto* world = Physics2DWorld::Find();
    if (!world) return;
    // A child object may have a body of its own, so colliders attached to another body are passed
    // over.
    for (Collider2D* collider : GetGameObject().GetComponentsInChildren<Collider2D>(true))
        if (collider->AttachedRigidbody() == this) world->RefreshMaterial(*collider);
}

glm::vec2 Rigidbody2D::Velocity() const { return body ? ToGlm(body->GetLinearVelocity()) : velocity; }

void Rigidbody2D::SetVelocity(glm::vec2 value) {
    if (Refused(*this, "VELOCITY", {value.x, value.y})) return;
    // A frozen axis takes no speed, so the stored copy and the body agree with the constraint.
    if (HasConstraint(constraints, RigidbodyConstraints2D::FREEZE_POSITION_X)) value.x = 0;
    if (HasConstraint(constraints, RigidbodyConstraints2D::FREEZE_POSITION_Y)) value.y = 0;
    velocity = value;
    if (body) body->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::AngularVelocity() const { return (body ? body->GetAngularVelocity() : angularVelocity) * Degrees; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Refused(*this, "ANGULAR VELOCITY", {degreesPerSecond})) return;
    angularVelocity = FreezeRotation() ? 0.0f : degreesPerSecond / Degrees;
    if (body) body->SetAngularVelocity(angularVelocity);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    // Without a body the force is dropped, not kept for later. The true passed below wakes a
    // sleeping body, which would otherwise ignore the push.
    if (!body || Refused(*this, "FORCE", {force.x, force.y})) return;
    if (mode == ForceMode2D::IMPULSE)
        body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(glm::vec2 force, glm::vec2 worldPosition, ForceMode2D mode) {
    if (!body || Refused(*this, "FORCE", {force.x, force.y, worldPosition.x, worldPosition.y})) return;
    if (mode == ForceMode2D::IMPULSE)
        body->ApplyLinearImpulse(ToB2(force), ToB2(worldPosition), true);
    else
        body->ApplyForce(ToB2(force), ToB2(worldPosition), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body || Refused(*this, "TORQUE", {torque})) return;
    if (mode == ForceMode2D::IMPULSE)
        body->ApplyAngularImpulse(torque, true);
    else
        body->ApplyTorque(torque, true);
}

glm::vec2 Rigidbody2D::Position() const {
    if (body) return ToGlm(body->GetPosition());
    glm::vec3 p = GetTransform().Position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(glm::vec2 position) {
    // The body's angle is passed on in radians as it is, which spares it the rounding of a trip
    // through degrees.
    Teleport(position, body ? body->GetAngle() : Rotation() / Degrees);
}

float Rigidbody2D::Rotation() const {
    if (body) return body->GetAngle() * Degrees;
    return GetTransform().EulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) { Teleport(Position(), degrees / Degrees); }

// Moves the transform first and then the body, so both hold the same pose; a value that is not
// finite changes neither.
void Rigidbody2D::Teleport(glm::vec2 position, float radians) {
    if (Refused(*this, "POSITION", {position.x, position.y, radians})) return;
    Transform& t = GetTransform();
    glm::vec3 p = t.Position();
    t.SetPosition({position.x, position.y, p.z});
    // The present angle is measured from where the x axis points, and only the difference is
    // turned about the world's z axis. From 30 degrees to 90 the turn is 60, and any tilt about
    // other axes is kept.
    glm::vec3 right = t.Rotation() * glm::vec3(1, 0, 0);
    float current = std::atan2(right.y, right.x);
    if (std::abs(radians - current) > 1e-7f)
        t.SetRotation(glm::angleAxis(radians - current, glm::vec3(0, 0, 1)) * t.Rotation());
    if (!body) return;
    body->SetTransform(ToB2(position), radians);
    // SetTransform does not wake a body, and one asleep would stay hanging at its new place.
    if (bodyType == RigidbodyType2D::DYNAMIC) body->SetAwake(true);
    // Read after the writes to the transform above, so that it covers this move as well.
    syncedVersion = t.Version();
    // The freeze joint is still anchored at the old place and would pull the body back, so it is
    // built anew here.
    ApplyConstraints();
}

// Only noted here; a second call before the move is carried out replaces the first.
void Rigidbody2D::MovePosition(glm::vec2 position) { pendingMove = position; }

void Rigidbody2D::SetSimulated(bool value) {
    simulated = value;
    if (body) body->SetEnabled(value);
}

void Rigidbody2D::Sleep() {
    if (body) body->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body) body->SetAwake(true);
}

// With no body it counts as sleeping.
bool Rigidbody2D::IsSleeping() const { return !body || !body->IsAwake(); }

void Rigidbody2D::ApplyMass() {
    if (!body || body->GetType() != b2_dynamicBody) return;
    // Starts again from the shapes' own mass, so repeated calls do not scale an already scaled
    // result.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // The squared distance from the body's origin to its centre of mass.
    float centreOffset = b2Dot(data.center, data.center);
    if (data.mass > 0) {
        // Keep the shape's distribution of mass, scaled to the mass the game asked for.
        float centreInertia = data.I - data.mass * centreOffset;
        // Box2D gives and takes inertia about the body's origin, so the part due to the offset is
        // removed before scaling and added back with the new mass. With shape mass 2, I 2.5 and
        // squared offset 1, the centre's share is 0.5; for mass 10 the result is 0.5 * 5 + 10 =
        // 12.5.
        data.I = centreInertia * (mass / data.mass) + mass * centreOffset;
    } else {
        // No shape gives any mass to scale, so all of it sits at the origin, and zero inertia
        // means that torque cannot turn the body.
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = mass;
    body->SetMassData(&data);
}

void Rigidbody2D::ApplyConstraints() {
    if (!body) return;
    b2World* world = body->GetWorld();
    // The old joint goes first in every case, so calls can be repeated and lifting the constraints
    // frees the body.
    if (freezeJoint) {
        world->DestroyJoint(freezeJoint);
        freezeJoint = nullptr;
    }
    if (body->IsFixedRotation() != FreezeRotation()) {
        body->SetFixedRotation(FreezeRotation());
        // SetFixedRotation also resets the mass from the shapes.
        ApplyMass();
    }
    bool freezeX = HasConstraint(constraints, RigidbodyConstraints2D::FREEZE_POSITION_X);
    bool freezeY = HasConstraint(constraints, RigidbodyConstraints2D::FREEZE_POSITION_Y);
    if (!freezeX && !freezeY) return;
    b2Vec2 v = body->GetLinearVelocity();
    body->SetLinearVelocity(b2Vec2(freezeX ? 0.0f : v.x, freezeY ? 0.0f : v.y));
    // A joint to the world's ground holds the frozen coordinates where they are now, so that
    // contacts and forces see the constraint instead of being undone after the step.
    b2Body& ground = Physics2DWorld::Get().GroundBody();
    // A revolute joint pins the point but leaves rotation free, since freezing that is a separate
    // flag.
    if (freezeX && freezeY) {
        b2RevoluteJointDef def;
        def.Initialize(&ground, body, body->GetPosition());
        freezeJoint = world->CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        // A wheel joint lets the body slide along its axis only, so the axis is the free one:
        // freezing x gives (0, 1). Rotation stays free here too.
        def.Initialize(&ground, body, body->GetPosition(), freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        freezeJoint = world->CreateJoint(&def);
    }
}
