/*
 * Assembles the body in order: object and place, rigid body and collider, jump components, then
 * the properties that configure them. CreatePlayer wraps that body in a root and adds the touch
 * control beside it. Create returns the body itself, while CreatePlayer returns the root, so
 * callers must reach the body through it.
 */
#include "jumper/physics/jumper_body.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/aerodynamics.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/collision_trigger_detector.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/state_manager.h"

GameObject* JumperBody::Create(GameObject* parent, PlayerType type, const JumpHill& hill, WindIndex wind,
                               SkiJumperProperties::SkillFactors skills) {
    GameObject* object = GameObject::Create(JumperObjectNames::Body, parent);
    int layer = LayerMask::NameToLayer("PlayerObjects");
    // A negative index means no such layer exists, and the object then keeps the layer it has.
    if (layer >= 0) object->SetLayer(layer);
    object->transform.SetPosition({hill.initialPosition, 0});

    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(JumpConstants::Mass);
    // The Gravity component supplies the pull, so the engine's own must add nothing.
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    // Continuous detection keeps a fast body from passing through a thin collider between two
    // steps.
    body->SetCollisionDetection(CollisionDetectionMode2D::CONTINUOUS);
    auto* collider = object->AddComponent<CircleCollider2D>();
    collider->SetRadius(JumpConstants::BodyColliderRadius);

    auto* props = object->AddComponent<SkiJumperProperties>();
    object->AddComponent<StateManager>();
    object->AddComponent<Gravity>();
    object->AddComponent<ValuesMeter>();
    object->AddComponent<Aerodynamics>();
    object->AddComponent<BodyController>();
    object->AddComponent<CollisionTriggerDetector>();
    if (type == PlayerType::SIMULATION) {
        object->AddComponent<SimTrigger>();
        object->AddComponent<SimControl>();
    }
    // Runs after every AddComponent, so the whole set exists when the type, hill, wind and skills
    // are applied.
    props->SetPlayerType(type, &hill, wind, skills);
    return object;
}

GameObject* JumperBody::CreatePlayer(GameObject* parent, const JumpHill& hill, SkiJumperProperties::SkillFactors skills,
                                     bool easyMode) {
    GameObject* root = GameObject::Create(JumperObjectNames::Root, parent);
    GameObject* sjrb = Create(root, PlayerType::PLAYER, hill, WindIndex::MAIN, skills);
    // Create has no easy-mode parameter, so the properties are set a second time with it.
    sjrb->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, &hill, WindIndex::MAIN, skills,
                                                             easyMode);
    GameObject* control = GameObject::Create(JumperObjectNames::Control, root);
    control->SetTag("Player");
    control->AddComponent<MovementControl>()->SetBody(sjrb);
    return root;
}
