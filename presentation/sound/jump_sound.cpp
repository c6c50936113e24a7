/*
 * Wires the player's jumper to its sound and to the crowd. A new child object gets the
 * SoundGenerator, which follows the body's ValuesMeter and is told of state changes through a
 * listener. The crowd is then put in front of the movement control's rateJump callback. A jumper
 * without a body gets nothing; one without a movement control keeps its own sound, but no crowd
 * reaction is hooked up.
 */
#include "presentation/sound/jump_sound.h"

#include "engine/core/game_object.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jump_hill.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/sound/crowd_sound.h"
#include "presentation/sound/sound_generator.h"

void JumpSound::Add(GameObject& jumper, const JumpHill& playedHill) {
    GameObject* body = jumper.FindChild(JumperObjectNames::Body);
    if (!body) return;
    auto* meter = body->GetComponent<ValuesMeter>();
    auto* sound = GameObject::Create(ObjectName, &jumper)->AddComponent<SoundGenerator>();
    sound->SetJumper(meter);
    if (auto* states = body->GetComponent<StateManager>()) {
        Ref<SoundGenerator> heard = sound;
        states->AddStateListener([heard](State state, bool changed, bool) {
            if (changed && heard) heard->SwitchSound(state);
        });
    }

    Ref<CrowdSound> crowd = CrowdSound::Build(meter);
    GameObject* control = jumper.FindChild(JumperObjectNames::Control);
    auto* movement = control ? control->GetComponent<MovementControl>() : nullptr;
    if (!movement) return;
    // The crowd hears the landing as the rating does: applause for every rated landing, and the
    // cheer for one near the hill size.
    movement->rateJump = [rate = std::move(movement->rateJump), crowd,
                          hillSize = playedHill.hillSize](const JumpReport& report) {
        if (crowd) {
            crowd->PlayClap();
            if (CrowdSound::Cheers(report.distance, report.landing, hillSize)) crowd->PlayYeeHaw();
        }
        // The callback that rateJump held before was moved into this one, so it must be called
        // here or the jump would go unrated.
        if (rate) rate(report);
    };
}
