/*
 * Runs one complete test jump inside a single call: it builds the hill, spawns a jumper on it,
 * steps the engine until the landing is reported, and reads the figures off the jumper's
 * components. An engine that already exists is used as it is; otherwise one is created for the
 * length of the call. The jumper's landing callback writes into local variables, so the jumper is
 * destroyed before the function returns.
 */
#include "jumper/simulation/sim_jump.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/values_meter.h"
#include "jumper/simulation/headless_hill.h"
#include "jumper/simulation/sim_control.h"
#include "jumper/simulation/sim_trigger.h"
#include "jumper/states/state_manager.h"

#include <memory>

std::optional<SimJumpFigures> SimJump::Fly(const HillComplexData& venue, int hillIndex, WindIndex wind, SimIndex sim,
                                           SimJumpSetup setup) {
    std::optional<HeadlessHill> built = HeadlessHill::Build(venue, hillIndex);
    if (!built) return std::nullopt;
    std::unique_ptr<Engine> ownEngine;
    if (!Engine::Exists())
        ownEngine = std::make_unique<Engine>(EngineOptions{.headless = true, .frameTime = 1.0f / 60});
    Engine& engine = Engine::Current();
    if (setup.wind) {
        built->hill->wind.SetMainWind(setup.wind->angle, setup.wind->strength, LockWindState::STATIC);
        // The static wind was stored as the hill's main wind, so the jumper has to fly with MAIN;
        // the preset passed in is then ignored.
        wind = WindIndex::MAIN;
    }
    if (!setup.inrunWind) built->hill->wind.SetWindInfluence(0);

    GameObject* root = GameObject::Create("SimJump");
    built->Spawn(root);
    ControlParameters controls;
    controls.bounceForce = setup.force;
    // The strong test jumper has every skill at the top level, the weak one at the lowest.
    if (sim == SimIndex::MIN) controls.profile = SimulationProfile(0, 0, 0, 0);
    GameObject* jumper = JumperBody::Create(root, PlayerType::SIMULATION, *built->hill, wind,
                                            SkiJumperProperties::SkillFactors::AtLevels(controls.profile.props));
    jumper->GetComponent<Rigidbody2D>()->SetMass(setup.mass);
    // Rigidbody2D and Gravity each hold a mass of their own, and both need the same value.
    jumper->GetComponent<Gravity>()->Mass = setup.mass;
    auto* control = jumper->GetComponent<SimControl>();
    auto* manager = jumper->GetComponent<StateManager>();
    auto* meter = jumper->GetComponent<ValuesMeter>();
    SimJumpFigures figures;
    bool landed = false;
    jumper->GetComponent<SimTrigger>()->onLanded = [&](float distance) {
        figures.distance = distance;
        landed = true;
    };
    // One frame passes before the jump is set up, because SimTrigger reads the take-off x in its
    // Start and SimControl resets the state in its own.
    engine.RunFrame();
    control->SetProperties(controls);
    manager->ResetState(false);
    control->PlaySim();
    // Has to follow SetProperties, which clears this flag. With the flag already set, SimTrigger
    // never calls Bounce, and the jumper leaves the edge without a take-off.
    if (!setup.takesOff) jumper->GetComponent<SimTrigger>()->SetBouncedTrigger(true);
    // The speed on the last frame on the table: at speed the jumper passes from the edge to its
    // take-off point within one frame.
    engine.RunUntil(
        [&] {
            State state = manager->GetCurrentState();
            if (state == State::STATE_SLIDE || state == State::STATE_INAIR)
                figures.takeOffSpeedKmh = meter->GetVelocityKmH();
            return landed;
        },
        60 * 60);
    figures.flightTime = meter->FlightTime();
    figures.maxHeight = meter->GetMaxFlightHeight();
    // When the run ends without a landing, the distance keeps its initial 0.
    figures.landing = landed ? "LANDED" : "NO LANDING";
    Destroy(root);
    engine.RunFrame();
    return figures;
}

std::string SimJump::Format(const SimJumpFigures& f) {
    return "take-off " + FormatFixed(f.takeOffSpeedKmh, 1) + " km/h, distance " + FormatFixed(f.distance, 2) +
           " m, flight " + FormatFixed(f.flightTime, 2) + " s, height " + FormatFixed(f.maxHeight, 2) + " m, " +
           f.landing;
}
