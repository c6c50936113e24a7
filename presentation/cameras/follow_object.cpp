/*
 * Chooses what to follow by a part of its own object's name, then in every LateUpdate moves that
 * object to the followed one's position plus both offsets.
 */
#include "presentation/cameras/follow_object.h"

#include "engine/core/game_object.h"
#include "jumper/physics/jumper_object_names.h"
#include "presentation/cameras/complete_camera_controller.h"

void FollowObject::RefreshFollow() {
    // An object whose name matches no branch keeps its local position as the offset and leaves
    // followThisObject as it was. The first match wins, so "Weather" is tried before "Parallax".
    OrgPos = GetGameObject().transform.LocalPosition();
    const std::string& name = GetGameObject().Name();
    if (name.find("Weather") != std::string::npos) {
        OrgPos = glm::vec3(0);
        followThisObject = GameObject::Find(CompleteCameraController::ObjectName);
    } else if (name.find("Parallax") != std::string::npos) {
        OrgPos = {-6.25f, 1, 0};
        followThisObject = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    } else if (name.find("TestingTool") != std::string::npos) {
        OrgPos = glm::vec3(0);
        GetGameObject().transform.SetPosition(glm::vec3(0));
        followThisObject = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    }
}

void FollowObject::LateUpdate() {
    GameObject* followed = followThisObject.Get();
    if (!followed) return;
    GetGameObject().transform.SetPosition(followed->transform.Position() + OrgPos + AddOffset);
    if (followRotation) GetGameObject().transform.SetLocalEulerAngles(followed->transform.LocalEulerAngles());
}
