// SkiLineRotation: the rotation of the ski line that the jumper's 3D model follows. It is aimed
// halfway between the slope under the back and under the front of the skis, tilted by the input
// ski angle in the air, and eased toward at the sensor's rounding speed. Once the player has
// pushed off, the gate shows the line the jumper had at the latest push-off. Owned by ValuesMeter.
#pragma once

#include "jumper/states/state.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

class SkiLineRotation {
public:
    // One frame: the slope normals under the back and the front of the skis, none where the ray
    // found no slope.
    void Update(State state, std::optional<glm::vec2> backNormal, std::optional<glm::vec2> frontNormal,
                float skisAngleInputAnim, float roundingSpeed, float deltaTime);
    void SetDefaulutGateRotationNew();

    const glm::quat& Output() const { return OutputRotation; }
    const glm::quat& Target() const { return TempOutputRotation; }

    // The rotation that turns world up onto a slope normal.
    static glm::quat SlopeRotation(glm::vec2 normal);
    // The angle about z, degrees 0..360.
    static float ZEuler(const glm::quat& rotation);

private:
    // A slope normal's rotation as last worked out: the ray under a ski meets the same edge frame
    // after frame, and its normal, to the bit, gives the same rotation.
    struct SlopeSeen {
        glm::vec2 normal{0.0f};
        glm::quat rotation{1, 0, 0, 0};
        bool known = false;
    };
    static glm::quat SlopeRotation(SlopeSeen& seen, glm::vec2 normal);

    SlopeSeen backSeen, frontSeen;
    glm::quat lastFirst{1, 0, 0, 0};
    glm::quat lastSecond{1, 0, 0, 0};
    glm::quat GateRotation{1, 0, 0, 0};
    glm::quat TempOutputRotation{1, 0, 0, 0};
    glm::quat OutputRotation{1, 0, 0, 0};
    bool DefaultRotationFound = false;
};
