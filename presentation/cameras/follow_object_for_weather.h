// FollowObjectForWeather: the weather's follower: keeps the weather object at the camera holder's
// position plus its offsets after every frame's updates, never copying the rotation, so the snow
// falls around whatever the camera films. Only an object named for the weather follows anything.
#pragma once

#include "presentation/cameras/follow_object.h"

class FollowObjectForWeather : public FollowObject {
public:
    void RefreshFollow() override;
    void SetRotationOnCameraChange(float x, float y, float z);
};
