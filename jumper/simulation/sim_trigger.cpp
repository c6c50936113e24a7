/*
 * Watches a test jumper each frame and calls for its take-off once the take-off point reaches the
 * hill's optimal x. It also passes on the edge contact and the first landing; both flags hold
 * until ResetTrigger.
 */
#include "jumper/simulation/sim_trigger.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/states/ski_jumper_properties.h"

void SimTrigger::Start() {
    auto* props = GetComponent<SkiJumperProperties>();
    if (props && props->Hill()) xBouncePosition = props->Hill()->GetOptimalXPosition();
}

void SimTrigger::Update() {
    if (BouncedTrigger) return;
    auto* meter = GetComponent<ValuesMeter>();
    auto* control = GetComponent<SimControl>();
    if (!meter || !control || meter->BouncePoint().x < xBouncePosition) return;
    control->Bounce();
    BouncedTrigger = true;
}

void SimTrigger::OnTriggerEnter2DReport(Collider2D& collider) {
    if (!collider.GetGameObject().CompareTag("Prog")) return;
    if (auto* control = GetComponent<SimControl>()) control->InAir();
}

void SimTrigger::LandedProperly(float distance) {
    if (haveLanded) return;
    // Set before the callback, so that a reset made inside it is not overwritten afterwards.
    haveLanded = true;
    if (onLanded) onLanded(distance);
}

void SimTrigger::ResetTrigger() {
    haveLanded = false;
    BouncedTrigger = false;
}
