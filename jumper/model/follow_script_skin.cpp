/*
 * Hangs the skin by its leg hinges on the sync point and puts the skis on those hinges. Start
 * looks the objects up once and notes whether this is the play scene; Follow then repeats the
 * placing in LateUpdate, so that it works with the pose and sync point of the same frame.
 */
#include "jumper/model/follow_script_skin.h"

#include "engine/core/game_object.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"

void FollowScriptSkin::FindObjects() {
    GameObject& skin = GetGameObject();
    SKIN = &skin;
    SKINLegHingeL = BoneRamp::FindBelow(skin, "HingeL");
    SKINLegHingeR = BoneRamp::FindBelow(skin, "HingeR");
    SyncPoint = BoneRamp::Beside(skin, "OrientationSync/Point");
    SkiL = BoneRamp::Beside(skin, "SkiisHolder/Skiis/SkiLeft");
    SkiR = BoneRamp::Beside(skin, "SkiisHolder/Skiis/SkiRight");
    Skoczek = BoneRamp::Beside(skin, JumperObjectNames::Body);
    followPoint = BoneRamp::Beside(skin, "FollowPoint");
}

ValuesMeter* FollowScriptSkin::VM() const { return Skoczek ? Skoczek->GetComponent<ValuesMeter>() : nullptr; }

void FollowScriptSkin::Start() {
    FindObjects();
    const StateManager* sm = Skoczek ? Skoczek->GetComponent<StateManager>() : nullptr;
    isPlayScene = sm && sm->inPlayScene;
    if (isPlayScene) Follow();
}

void FollowScriptSkin::LateUpdate() { Follow(); }

void FollowScriptSkin::Follow() {
    if (!SKIN || !SKINLegHingeL || !SKINLegHingeR) return;
    if (isPlayScene && SyncPoint) {
        // Turning comes first because it moves the hinges, whose positions are read next.
        if (const ValuesMeter* vm = VM()) SKIN->transform.SetRotation(vm->GetRotation());
        const glm::vec3 hinges = (SKINLegHingeL->transform.Position() + SKINLegHingeR->transform.Position()) * 0.5f;
        // Moves the skin by the gap between hinges and target: skin x 10, hinge midpoint 10.4 and
        // sync point 12 give 11.6, which brings the midpoint to 12 at offset 0.
        SKIN->transform.SetPosition(SKIN->transform.Position() - hinges + SyncPoint->transform.Position() + offsetPos);
        if (followPoint && Skoczek) {
            const glm::vec3 body = Skoczek->transform.Position();
            followPoint->transform.SetPosition({body.x, body.y, SKIN->transform.Position().z});
        }
    }
    // Runs last so that the skis take the hinges' final positions; outside the play scene the skin
    // is not moved, but its skis still are.
    if (SkiR) SkiR->transform.SetPosition(SKINLegHingeR->transform.Position());
    if (SkiL) SkiL->transform.SetPosition(SKINLegHingeL->transform.Position());
}
