/*
 * Stores the collider's settings and passes changes on to the physics world. Trigger and material
 * changes refresh what exists, while changes to the offset, the crowding or a subclass's geometry
 * attach the collider again.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    if (auto* world = Physics2DWorld::Find()) world->RefreshTrigger(*this);
}

void Collider2D::SetCrowded(bool value) {
    if (crowded == value) return;
    crowded = value;
    ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
    sharedMaterial = material;
    if (auto* world = Physics2DWorld::Find()) world->RefreshMaterial(*this);
}

PhysicsMaterial2D Collider2D::EffectiveMaterial() const {
    if (sharedMaterial) return *sharedMaterial;
    // Before the collider is attached, the body is looked up through the hierarchy instead.
    Rigidbody2D* body = attachedBody ? attachedBody : GetGameObject().GetComponentInParent<Rigidbody2D>();
    if (body && body->SharedMaterial()) return *body->SharedMaterial();
    return {};
}

void Collider2D::SetOffset(glm::vec2 value) {
    offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // A disabled collider only keeps the new values; OnEnable attaches it with them later.
    if (!IsActiveAndEnabled()) return;
    if (auto* world = Physics2DWorld::Find()) world->AttachCollider(*this);
}

void Collider2D::OnEnable() { Physics2DWorld::Get().AttachCollider(*this); }

void Collider2D::OnDisable() {
    if (auto* world = Physics2DWorld::Find()) world->DetachCollider(*this);
}
