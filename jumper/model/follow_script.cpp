/*
 * Copies the body's ski-line rotation onto this object every frame and, unless OnlyRotation is
 * set, its x and y as well.
 */
#include "jumper/model/follow_script.h"

#include "engine/core/game_object.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"

void FollowScript::Start() {
    const StateManager* sm = followThisObject ? followThisObject->GetComponent<StateManager>() : nullptr;
    if (sm && sm->inPlayScene) {
        Follow();
    } else {
        // With the target dropped, Follow returns at once on later updates, so outside the play
        // scene the object stays where it is.
        followThisObject = nullptr;
    }
}

void FollowScript::Update() { Follow(); }

void FollowScript::Follow() {
    if (!followThisObject) return;
    if (const ValuesMeter* vm = followThisObject->GetComponent<ValuesMeter>())
        GetTransform().SetRotation(vm->GetRotation());
    if (OnlyRotation) return;
    const glm::vec3 followed = followThisObject->transform.Position();
    const glm::vec3 own = GetTransform().Position();
    GetTransform().SetPosition({followed.x + offsetPos.x, followed.y + offsetPos.y, own.z + offsetPos.z});
}
