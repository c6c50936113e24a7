/*
 * Places hills and venue holders by resetting the local pose, setting the offset and then turning
 * about a vertical line.
 */
#include "hill/venue/play_plane_alignment.h"

#include "engine/core/game_object.h"

void PlayPlaneAlignment::RotateAroundVertical(Transform& transform, glm::vec3 worldPoint, float degrees) {
    const glm::quat turn = Transform::EulerToQuat({0, degrees, 0});
    // With the point at x = 10 and the object at x = 12 on the same z, 180 degrees brings it to x
    // = 8.
    transform.SetPosition(worldPoint + turn * (transform.Position() - worldPoint));
    transform.SetRotation(turn * transform.Rotation());
}

void PlayPlaneAlignment::ResetLocal(Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0));
    transform.SetLocalEulerAngles(glm::vec3(0));
    transform.SetLocalScale(glm::vec3(1));
}

void PlayPlaneAlignment::AlignHillTransform(GameObject* object, glm::vec3 centre, float zOffset, float angle) {
    if (!object) return;
    ResetLocal(object->transform);
    object->transform.SetLocalPosition({0, 0, zOffset});
    // The turn works on the world position, so the offset must be set before it.
    if (angle != 0) RotateAroundVertical(object->transform, centre, angle);
}

void PlayPlaneAlignment::AlignToPlayPlane(GameObject* object, glm::vec3 add_offset, glm::vec3 bo, float angleY) {
    if (!object) return;
    ResetLocal(object->transform);
    // A profile origin at z = 40 with no added offset gives local z = -40.
    object->transform.SetLocalPosition({add_offset.x, add_offset.y, add_offset.z - bo.z});
    if (angleY != 0) RotateAroundVertical(object->transform, {bo.x, 0, 0}, angleY);
}
