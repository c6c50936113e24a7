// Aerodynamics: the air on a jumper body. Each physics step it feeds the sensor's readings, the
// wind of the jumper's source and its gravity into AerodynamicForces and adds the resulting wind,
// drag and lift forces to the body; after the take-off it opens the area tables up over a second.
// On the body "SJRB" of the player and of every test jumper.
#pragma once

#include "engine/core/component.h"
#include "jumper/physics/aerodynamic_forces.h"

#include <functional>

class Rigidbody2D;

class Aerodynamics : public Component {
public:
    static constexpr float AreaStepSeconds = 0.33f;

    void CalculateParameter(glm::vec2 velocity, float flyingAngle, State state, float distanceToGround);
    void ApplyForces(Rigidbody2D& body) const;
    // Each frame: in flight the relative wind lifts the player's posture a little.
    void CallUpdate(State state);
    void SetAreas(State state);
    void AerodynamicsToggle(bool enabled) { forces.AerodynamicsEnabled = enabled; }

    // The player's control takes the wind's lift on its posture (relative wind, frame-scaled).
    std::function<void(float)> liftUpPlayerPosture;
    AerodynamicForces forces;

private:
    Routine SmoothAreas(State state);

    // The opening of the last state change; a new one replaces it, so that one attempt's steps
    // never reach into the next.
    RoutineHandle areaSmoothing = 0;
};
