/*
 * Runs a jumper's state changes: SetState checks the change, stores it, updates the sibling
 * components and finally tells the listeners. Missing components are skipped, so a body with only
 * some of them still changes state.
 */
#include "jumper/states/state_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "jumper/physics/aerodynamics.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/ski_jumper_properties.h"

#include <algorithm>

void StateManager::Update() { state_time += Time::DeltaTime(); }

bool StateManager::SetState(State toSet, bool force, bool forceUploadStateToServer) {
    State old = CurrentState;
    // Worked out before CurrentState is overwritten, because this verdict is also the return value
    // of a forced change.
    bool allowed = StateTransitionCheck(CurrentState, toSet, Landing);
    auto* props = GetComponent<SkiJumperProperties>();
    bool isPlayer = props && props->type == PlayerType::PLAYER;
    // Reports success although nothing changed, and force does not get past it.
    if (isPlayer && !inPlayScene) return true;
    if (!force && !allowed) return false;

    CurrentState = toSet;
    // Restarts even when the same state is set again, so setting GATE twice begins its time anew.
    state_time = 0;

    if (auto* meter = GetComponent<ValuesMeter>()) {
        meter->StateChange(toSet);
        meter->SetRoundingSpeed(toSet);
        meter->SwitchLayerMask(toSet);
    }
    auto* body = GetComponent<BodyController>();
    if (body) body->SetFriction(toSet);
    if (auto* gravity = GetComponent<Gravity>()) gravity->ApplyGravity(toSet);
    if (auto* aero = GetComponent<Aerodynamics>()) aero->SetAreas(toSet);
    if (body) {
        body->FlightAngleChange(toSet);
        if (toSet == State::STATE_GATE) body->SetOnGatePosition();
    }
    // Test jumpers stop here: their changes reach the body but no listener.
    if (!isPlayer) return allowed;

    bool changed = old != toSet;
    // A listener may add or remove listeners; walk a copy.
    std::vector<Listener> current = listeners;
    // Because of the copy, a listener removed during this walk is still called once more, and one
    // added waits for the next change.
    for (const Listener& l : current) l.listener(toSet, changed, forceUploadStateToServer);
    return allowed;
}

void StateManager::ResetState(bool forceUploadStateToServer) {
    // Forced because the table lets GATE follow only GATE and ENDED, and a fall rules it out
    // altogether. Listeners run inside this call, before the landing type is cleared below.
    SetState(State::STATE_GATE, true, forceUploadStateToServer);
    Landing = LandingType::NULL_;
    SetAerodynamics(AerodynamicsType::PARTIAL);
}

void StateManager::SetAerodynamics(AerodynamicsType type) {
    aerodynamics = type;
    if (auto* body = GetComponent<BodyController>()) body->EnableStability(type == AerodynamicsType::FULL);
}

int StateManager::AddStateListener(StateListener listener) {
    // Ids start at 1 and are not reused, so removing an old id cannot hit a newer listener.
    int id = nextListenerId++;
    listeners.push_back({id, std::move(listener)});
    return id;
}

void StateManager::RemoveStateListener(int id) {
    listeners.erase(std::remove_if(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; }),
                    listeners.end());
}
