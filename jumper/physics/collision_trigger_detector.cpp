/*
 * Sorts contacts by the tag of the object hit, then by the jumper's state and type. Solid contacts
 * can end in a crash or a measured touchdown; trigger contacts report the take-off edge. A landing
 * is announced only after StateManager accepts STATE_LANDED. Player events leave through the
 * callbacks, which may be empty, and a test jumper's go to its SimTrigger.
 */
#include "jumper/physics/collision_trigger_detector.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "jumper/physics/jump_telemetry_hooks.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

float CollisionTriggerDetector::SimulationShortening(float distance) {
    // A 20 m jump gives 0.1 and is raised to 0.25; a 120 m jump loses 0.6 m.
    return std::clamp(distance * 0.005f, 0.25f, 5.0f);
}

void CollisionTriggerDetector::ReportTouchdown(const Collision2D& collision, float distance) {
    const auto& touchdown = JumpTelemetryHooks::Current().touchdown;
    auto* meter = GetComponent<ValuesMeter>();
    // Without a listener or a meter the landing still counts, but no figures are gathered.
    if (!touchdown || !meter) return;
    JumpTouchdown report;
    report.speedKmH = meter->GetVelocityKmH();
    for (const ContactPoint2D& contact : collision.contacts) report.impulseSum += contact.normalImpulse;
    report.inrunTime = meter->InrunTime();
    report.flightTime = meter->FlightTime();
    report.distance = distance;
    touchdown(report);
}

void CollisionTriggerDetector::OnCollisionEnter2D(const Collision2D& collision) {
    auto* manager = GetComponent<StateManager>();
    auto* props = GetComponent<SkiJumperProperties>();
    if (!manager || !props || !collision.collider) return;
    bool isPlayer = props->type == PlayerType::PLAYER;
    const GameObject& other = collision.collider->GetGameObject();

    if (other.CompareTag("Track&Flight")) {
        if (manager->IsSliding() || !manager->IsAbleToLand()) return;
        // A refused state change ends the contact here, so no crash is announced.
        if (!manager->SetState(State::STATE_LANDED)) return;
        if (isPlayer && onLandedWrong) onLandedWrong();
        return;
    }
    if (!other.CompareTag("Ground")) return;
    if (isPlayer && manager->IsSliding()) {
        if (onLandedWrong) onLandedWrong();
        return;
    }
    if (!manager->IsAbleToLand() || !props->Hill()) return;
    glm::vec3 p = GetTransform().Position();
    // The position is the body's centre; 0.25 m lower is the bottom of its circle collider, where
    // the skis run.
    float distance = props->Hill()->GetDistancePass(p.x, p.y - 0.25f);
    if (props->type == PlayerType::SIMULATION) distance -= SimulationShortening(distance);
    if (!manager->SetState(State::STATE_LANDED)) return;
    ReportTouchdown(collision, distance);
    if (isPlayer) {
        if (onLandedProperly) onLandedProperly(distance);
    } else if (auto* trigger = GetComponent<SimTrigger>()) {
        trigger->LandedProperly(distance);
    }
}

void CollisionTriggerDetector::OnTriggerEnter2D(Collider2D& other) {
    auto* props = GetComponent<SkiJumperProperties>();
    if (!props) return;
    const auto& takeOff = JumpTelemetryHooks::Current().takeOff;
    if (takeOff && other.GetGameObject().CompareTag("Prog"))
        if (auto* meter = GetComponent<ValuesMeter>()) takeOff(meter->GetVelocityKmH());
    if (props->type == PlayerType::PLAYER) {
        if (other.GetGameObject().CompareTag("Prog") && onInAir) onInAir();
        return;
    }
    // A test jumper's SimTrigger gets every trigger contact, whatever its tag.
    if (auto* trigger = GetComponent<SimTrigger>()) trigger->OnTriggerEnter2DReport(other);
}
