/*
 * Moves a marker to a point computed from the in-run and slope that share its CreateCollider,
 * chosen by the marker's own name. Giving a marker a name not listed here therefore stops it from
 * being placed. A marker with no CreateCollider above it, or with one that has no in-run, stays
 * where it is.
 */
#include "hill/build/set_position.h"

#include "engine/core/game_object.h"
#include "hill/build/bezier_collider_2d.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/records/hill_data.h"

void SetPosition::SetObjectPosition() {
    GameObject& self = GetGameObject();
    CreateCollider* cc = self.GetComponentInParent<CreateCollider>();
    CreateColliderInrun* inRun = cc ? cc->InRun() : nullptr;
    if (!inRun) return;
    const std::string& name = self.Name();
    const glm::vec3 takeoff = inRun->IRD.takeoffPoint;
    Transform& t = self.transform;
    if (name == "Prog" || name == "BounceController") {
        t.SetPosition(takeoff);
    } else if (name == "Take-Off") {
        t.SetPosition({takeoff.x + 0.85f, takeoff.y, 0});
        // The template's marker starts unturned; turning it from there keeps a rebuild of the
        // same hill from adding the angle twice.
        t.SetLocalEulerAngles({0, 0, inRun->IRD.takeoffAngle});
    } else if (name == "Meta") {
        CreateColliderSlope* slope = cc->Slope();
        // Without a slope, its "Stok" child or the curve on that child, the marker keeps its
        // position.
        GameObject* stok = slope ? slope->GetGameObject().FindChild("Stok") : nullptr;
        BezierCollider2D* bezier = stok ? stok->GetComponent<BezierCollider2D>() : nullptr;
        if (bezier) t.SetPosition({bezier->secondPoint.x, bezier->secondPoint.y, 0});
    } else if (name == "InitialPosition") {
        t.SetPosition(glm::vec3(inRun->GetLengthPoint(cc->HD().inrun.gate_length, true), 0));
    } else if (name == "CameraSwitch2") {
        if (CreateColliderSlope* slope = cc->Slope()) t.SetPosition(slope->GetSlopePoint(0.35f));
    } else if (name == "CameraSwitchTRS1") {
        // The line comes from the in-run builder among the marker's own parents, not from the one
        // the CreateCollider gives.
        CreateColliderInrun* own = self.GetComponentInParent<CreateColliderInrun>();
        if (own) t.SetPosition(glm::vec3(own->GetLengthPoint(cc->HD().inrun.gate_length), 0));
    } else if (name == "CameraSwitchTRS2") {
        t.SetPosition(inRun->GetInRunPoint(0.35f));
    } else if (name == "CameraSwitchTRS3") {
        t.SetPosition({takeoff.x, takeoff.y - 10, takeoff.z});
        t.SetLocalEulerAngles({0, 0, -90});
    }
}

// The offset is relative to the parent, so it replaces any local position set before and follows
// the parent when that moves.
void SetPositionShitGate::Start() { GetTransform().SetLocalPosition({0, -2.4f, 0.07f}); }
