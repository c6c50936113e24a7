// PlayPlaneAlignment: the transform moves that put a venue into the 2D play plane. Each hill is
// turned about its own take-off edge by its rotation and moved to its z offset; the venue
// holders are then shifted back by the played hill's profile z and turned back by its rotation,
// so that the played hill's profile lies in z = 0 while the other hills keep their places.
#pragma once

#include <glm/vec3.hpp>

class GameObject;
class Transform;

class PlayPlaneAlignment {
public:
    // Turns the object about the vertical line through a world point.
    static void RotateAroundVertical(Transform& transform, glm::vec3 worldPoint, float degrees);
    static void ResetLocal(Transform& transform);
    // Local pose reset, local position (0, 0, z offset), then turned about `centre` by `angle`.
    static void AlignHillTransform(GameObject* object, glm::vec3 centre, float zOffset, float angle);
    // Local pose reset; then, given the played hill's profile origin `bo` (with its z) and
    // `angleY`, the local position (offset.x, offset.y, offset.z - bo.z) turned about
    // (bo.x, 0, 0) by `angleY`.
    static void AlignToPlayPlane(GameObject* object, glm::vec3 add_offset, glm::vec3 bo, float angleY);
};
