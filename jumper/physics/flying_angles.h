// FlyingAngles: the jumper's three flying angles from the control's angle and the wind's
// flight-angle offset: the one the animation shows, the one the aerodynamics feel, and the raw one
// the flight tips judge. Easy mode keeps the felt angle within a couple of degrees. Held by the
// jumper's BodyController, which runs it each frame and each physics step.
#pragma once

#include "jumper/states/jumper_types.h"

class FlyingAngles {
public:
    static float Clamp(float angle);

    // `value` is the control's angle, `offset` the share of the wind offset in effect. On a frame
    // (`isUpdate`) only the animation and tip angles move; a physics step also sets OUTPUT.
    void Calculate(float value, float offset, bool isSimulation, bool isUpdate, bool easyModeFlight);

    float Get(AngleType type) const;
    void Set(float angle, AngleType type);

private:
    float flyingAngleInputAnim = 0;
    float flyingAngle = 0;
    float flyingAngleOutputRaw = 0;
};
