// BounceForceParameters: the result of one take-off: where it happened, how far from the take-off
// window, the force factor and the quality with its colour band. Built by the hill's
// BounceForceCounter from the ski's take-off point; read by the take-off impulse, the take-off
// tips and the judges (through the quality).
#pragma once

#include <glm/glm.hpp>

struct BounceForceParameters {
    glm::vec3 position{0.0f};
    // Negative before the window, 0 inside it, positive after it, m.
    float distance = 0;
    float force = 0;
    float percentage = 0;
    glm::vec4 color{1, 0, 0, 1};

    bool WasGood() const;

    // The signed distance of `point` to the window from `start` to `end` (x decides inside).
    static float SignedDistanceToWindow(glm::vec3 point, glm::vec3 start, glm::vec3 end);
    // The take-off at that signed distance: force and quality from the window tables, then
    // `overrideMultiplier` (unless 0) in place of the force, and 0.6 of it when not good enough.
    static BounceForceParameters FromDistance(glm::vec3 position, float distance, bool goodEnough,
                                              float overrideMultiplier);
    static glm::vec4 QualityColor(float percentage);
};

// The take-off impulse: the velocity turned a quarter to the left (up off the table), scaled by the
// force, much more across the table than along it, by the hill and by the equipment skill.
glm::vec2 TakeOffImpulse(glm::vec2 velocity, float force, float bounceCoefficient, float levelBounceModifier);
