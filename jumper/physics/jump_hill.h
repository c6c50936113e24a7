// JumpHill: what a jump needs to know of the built hill it is on: the gate, the take-off edge and
// its take-off window, the finish, the hill's flight physics, the measurement line with K and HS,
// and the hill's wind sources. The hill builder fills one for the played hill; the jumper body,
// its sensor, the contacts and the test jumpers read it.
#pragma once

#include "competition/scoring/measurement_functions.h"
#include "hill/records/physics_properties.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/wind/wind_manager.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

// Tells those who keep a pointer to a hill whether the hill is still there. Each hill has its
// own: a copy is another hill, and a hill assigned new figures stays the hill it was.
class JumpHillLife {
public:
    JumpHillLife() : token(std::make_shared<char>()) {}
    JumpHillLife(const JumpHillLife&) : JumpHillLife() {}
    JumpHillLife& operator=(const JumpHillLife&) { return *this; }
    ~JumpHillLife() = default;

    std::weak_ptr<const void> Watch() const { return token; }

private:
    std::shared_ptr<char> token;
};

struct JumpHill {
    glm::vec2 initialPosition{0.0f};  // the jumper's place at the gate ("InitialPosition")
    glm::vec2 takeOffEdge{0.0f};      // "Prog"
    glm::vec2 bounceStart{0.0f};      // "BounceStart": the take-off window opens
    glm::vec2 bounceEnd{0.0f};        // "BounceEnd": and closes
    glm::vec2 finish{0.0f};           // "Meta"
    PhysicsProperties physics;
    int inrunPhysicsVersion = 0;
    std::vector<glm::vec3> measurementLine;
    int kPoint = 0;
    int hillSize = 0;
    // The hill's wind sources drift and are redrawn while its geometry stays fixed.
    mutable WindManager wind;
    JumpHillLife life;

    // A landing point measured along the landing profile, truncated to the centimetre.
    float GetDistancePass(float x, float y) const {
        return MeasurementFunctions::GetPointData(measurementLine, MeasurementFunctions::NaN, {x, y, 0}).distance;
    }
    // Where test jumpers take off: just past the end of the take-off window.
    float GetOptimalXPosition() const { return bounceEnd.x + JumpConstants::OptimalTakeOffPastWindowEnd; }
};
