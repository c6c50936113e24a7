/*
 * Narrows the choice of a target to names containing "Weather"; the moving itself is left to the
 * inherited LateUpdate.
 */
#include "presentation/cameras/follow_object_for_weather.h"

#include "engine/core/game_object.h"
#include "presentation/cameras/complete_camera_controller.h"

void FollowObjectForWeather::RefreshFollow() {
    OrgPos = GetGameObject().transform.LocalPosition();
    // With this off, LateUpdate does not overwrite the angles set through
    // SetRotationOnCameraChange.
    followRotation = false;
    if (GetGameObject().Name().find("Weather") != std::string::npos) {
        OrgPos = glm::vec3(0);
        followThisObject = GameObject::Find(CompleteCameraController::ObjectName);
    }
}

void FollowObjectForWeather::SetRotationOnCameraChange(float x, float y, float z) {
    GetGameObject().transform.SetLocalEulerAngles({x, y, z});
}
