#include "jumper/control/player_jumper.h"

#include "engine/core/game_object.h"
#include "foundation/player/profile_loaded.h"
#include "jumper/control/movement_control.h"
#include "jumper/control/player_attempt.h"
#include "jumper/physics/jumper_body.h"
#include "jumper/physics/jumper_object_names.h"

GameObject* PlayerJumper::Create(const JumpHill& hill) {
    GameObject* jumper = JumperBody::CreatePlayer(nullptr, hill, {});
    if (GameObject* body = jumper->FindChild(JumperObjectNames::Body))
        body->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, ProfileLoaded::Get());
    if (GameObject* control = jumper->FindChild(JumperObjectNames::Control))
        if (auto* movement = control->GetComponent<MovementControl>()) PlayerAttempt::Connect(*movement, hill);
    return jumper;
}
