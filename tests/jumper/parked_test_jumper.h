// A test jumper parked at the gate of the synthetic hill, as a new attempt leaves it, in an engine
// at 60 frames a second. The body and sensor tests start their jumps from here.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "tests/jumper/synthetic_hill.h"

struct ParkedTestJumper {
    Engine engine{{.headless = true, .frameTime = 1.0f / 60}};
    SyntheticHill h = SyntheticHill::Build();
    GameObject* sjrb = nullptr;
    BodyController* body = nullptr;
    StateManager* states = nullptr;
    ValuesMeter* meter = nullptr;
    Rigidbody2D* rb = nullptr;

    ParkedTestJumper() {
        h.Spawn();
        sjrb = JumperBody::Create(nullptr, PlayerType::SIMULATION, *h.hill, WindIndex::WIND_A0_D0);
        body = sjrb->GetComponent<BodyController>();
        states = sjrb->GetComponent<StateManager>();
        meter = sjrb->GetComponent<ValuesMeter>();
        rb = sjrb->GetComponent<Rigidbody2D>();
        engine.RunFrame();
        body->ResetJump();
        states->ResetState(false);
    }
};
