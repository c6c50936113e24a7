/*
 * Sets up a headless engine with input, puts the jumper in it and runs frames until an attempt is
 * under way; CreateJumper has to come before StartAttempt, which works through the `control`
 * pointer it fills.
 */
#include "tests/support/player_at_gate.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

PlayerAtGate::PlayerAtGate() : engine({.headless = true, .frameTime = 1.0f / 60}) {
    engine.AddModule<InputModule>();
    Screen::SetSize(1080, 1920);
}

void PlayerAtGate::CreateJumper(const JumpHill& hill, SkiJumperProperties::SkillFactors skills) {
    root = JumperBody::CreatePlayer(nullptr, hill, skills);
    body = root->FindChild(JumperObjectNames::Body);
    control = root->FindChild(JumperObjectNames::Control)->GetComponent<MovementControl>();
    states = body->GetComponent<StateManager>();
}

void PlayerAtGate::StartAttempt() {
    engine.RunFrame();
    control->Reset(false);
    engine.RunFrames(15);
    control->MyTryStarted();
    // 30 frames of 1/60 s make 0.5 s, six more than the 24 the delay takes.
    engine.RunFrames(30);  // past the 0.4 s start delay
}
