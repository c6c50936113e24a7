// UniversalCameraController: the entry points that move the directly placed camera
// (UniversalCameraControl on "Main Camera"): the free camera's keys, the mouse and the camera
// panel's zoom. Any move makes the camera FREE; a view set from outside (the hill creator's live
// views) LOCKED. FindObjects takes the scene's camera after every scene load.
#pragma once

#include "engine/core/object.h"

#include <glm/vec3.hpp>

class CompleteCameraController;
class UniversalCameraControl;

class UniversalCameraController {
public:
    enum class Direction { UP = 0, DOWN = 1, RIGHT = 2, LEFT = 3, FORWARD = 4, BACKWARD = 5 };

    static void FindObjects();
    static void MoveDir(Direction dir, int step);
    // `direct_value` turns by that many degrees; 0 turns by the frame's share of `step`.
    static void LookAtDir(Direction dir, int step, float direct_value);
    // UP zooms in, DOWN out: the preset's zoom when it scales the field of view, else the field
    // of view itself.
    static void Zoom(Direction dir, int step);
    static void FreeCam();
    static void LockCam();
    // A view from outside; ignored while the player flies the camera freely.
    static void SetAllProperties(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& lookAt,
                                 float fov);

    static UniversalCameraControl* Control();
    static void Reset();

private:
    static inline Ref<UniversalCameraControl> UCC;
    static inline Ref<CompleteCameraController> CCC;
};
