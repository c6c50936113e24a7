// FollowScriptSkin: keeps the jumper's 3D model (the skin) on the 2D body: it turns the skin with
// the body's ski line and places it so that the midpoint of its leg hinges sits on the sync point
// "OrientationSync/Point", plus the offsets the animation sets; the two 3D skis go with the leg
// hinges. Direct, without smoothing: the sensor already smooths the ski line. On "Skin".
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class ValuesMeter;

class FollowScriptSkin : public Component {
public:
    void Start() override;
    void LateUpdate() override;

    // Sets one axis (0 x, 1 y, 2 z) of the offset added to the skin's place.
    void ModifySkinOffset(int axis, float value) { offsetPos[axis] = value; }
    void Follow();

    glm::vec3 offsetPos{0.0f};

private:
    void FindObjects();
    ValuesMeter* VM() const;

    Ref<GameObject> SKIN, SKINLegHingeL, SKINLegHingeR, SyncPoint, SkiL, SkiR, Skoczek, followPoint;
    bool isPlayScene = false;
};
