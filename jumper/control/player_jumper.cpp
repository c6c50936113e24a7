/*
 * Assembles the player's jumper step by step, each step using what the one before made: body and
 * control, then the profile's skills, the competition hooks and last the simulation beside them.
 */
#include "jumper/control/player_jumper.h"

#include "engine/core/game_object.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/control/movement_control.h"
#include "jumper/control/player_attempt.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/simulation/simulation_controller.h"
#include "jumper/simulation/simulation_layers.h"

GameObject* PlayerJumper::Create(const JumpHill& hill) {
    // The player's body on the jumpers' layer, which the test jumpers flying beside it pass through.
    SimulationLayers::Apply();
    GameObject* jumper = JumperBody::CreatePlayer(nullptr, hill, {});
    if (GameObject* body = jumper->FindChild(JumperObjectNames::Body))
        body->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, ProfileLoaded::Get());
    // Connect adds its state listener only when the control already has its body, and it
    // overwrites the shared competition hooks, so the jumper created last receives the loop's
    // calls.
    if (GameObject* control = jumper->FindChild(JumperObjectNames::Control))
        if (auto* movement = control->GetComponent<MovementControl>()) PlayerAttempt::Connect(*movement, hill);
    auto* simulation =
        GameObject::Create(SimulationController::ObjectName, jumper)->AddComponent<SimulationController>();
    // The hill is set before the simulation starts playing.
    simulation->SetHill(hill);
    simulation->PlayNewSimulation();
    return jumper;
}
