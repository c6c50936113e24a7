/*
 * Moves one cube up and down from its rest point and colours it by what the brush did. The offset
 * my_y holds the state, and RefreshPosition derives the height from it and defaultWPos. The step
 * comes from the shared MRMToolManager::val.
 */
#include "creator/shaper/mrm_point.h"

#include "creator/shaper/mrm_tool_manager.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

void MRMPoint::RefreshPosition() {
    GetTransform().SetLocalPosition({defaultWPos.x, defaultWPos.y + my_y, defaultWPos.z});
}

void MRMPoint::ResetMyPosition() {
    my_y = 0;
    SetColour(clrDef);
    RefreshPosition();
}

void MRMPoint::ChangeMyPosition() {
    if (MRMToolManager::val == 0) {
        ResetMyPosition();
        return;
    }
    // Steps add up: three calls with a step of 0.5 take the offset from 0 to 1.5.
    my_y += MRMToolManager::val;
    SetColour(clrMove);
    RefreshPosition();
}

void MRMPoint::LeftMe() {
    // A cube brought back to exactly 0 counts as unchanged and regains its rest colour.
    if (my_y == 0)
        ResetMyPosition();
    else
        SetColour(clrLeft);
}

void MRMPoint::ResetScale() { GetTransform().SetLocalScale(scaleDef); }

void MRMPoint::ImOnSelectRange() { GetTransform().SetLocalScale(scaleSelected); }

glm::vec4 MRMPoint::Colour() const {
    const auto* renderer = GetGameObject().GetComponent<MeshRenderer>();
    return renderer && renderer->GetMaterial() ? renderer->GetMaterial()->color : glm::vec4(0.0f);
}

void MRMPoint::SetColour(glm::vec4 colour) {
    auto* renderer = GetGameObject().GetComponent<MeshRenderer>();
    if (renderer && renderer->GetMaterial()) renderer->GetMaterial()->color = colour;
}
