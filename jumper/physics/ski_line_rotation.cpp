#include "jumper/physics/ski_line_rotation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

bool RemembersSlope(State state) {
    switch (state) {
    case State::STATE_SLIDE:
    case State::STATE_INAIR:
    case State::STATE_FLYING:
    case State::STATE_LANDING:
    case State::STATE_LANDED:
    case State::STATE_ENDED: return true;
    default: return false;
    }
}

// In the air the skis no longer lie on the slope; they show the angle the control asks for.
bool FollowsInputSkiAngle(State state) {
    return state == State::STATE_INAIR || state == State::STATE_PREBOUNCE || state == State::STATE_BOUNCE ||
           state == State::STATE_FLYING;
}

glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

}  // namespace

glm::quat SkiLineRotation::SlopeRotation(glm::vec2 normal) {
    return AboutZ(glm::degrees(std::atan2(-normal.x, normal.y)));
}

glm::quat SkiLineRotation::SlopeRotation(SlopeSeen& seen, glm::vec2 normal) {
    if (!seen.known || std::bit_cast<uint64_t>(seen.normal) != std::bit_cast<uint64_t>(normal))
        seen = {normal, SlopeRotation(normal), true};
    return seen.rotation;
}

float SkiLineRotation::ZEuler(const glm::quat& rotation) {
    float degrees = glm::degrees(glm::roll(rotation));
    return degrees < 0 ? degrees + 360.0f : degrees;
}

void SkiLineRotation::Update(State state, std::optional<glm::vec2> backNormal, std::optional<glm::vec2> frontNormal,
                             float skisAngleInputAnim, float roundingSpeed, float deltaTime) {
    glm::quat first = backNormal ? SlopeRotation(backSeen, *backNormal) : lastFirst;
    glm::quat second = frontNormal ? SlopeRotation(frontSeen, *frontNormal) : lastSecond;
    if (RemembersSlope(state)) {
        // A flat patch says nothing about the slope's lie, so the last tilted one is kept.
        if (first.z != 0) lastFirst = first;
        if (second.z != 0) lastSecond = second;
    } else if (state == State::STATE_GATE) {
        lastFirst = first;
        lastSecond = second;
        if (DefaultRotationFound) {
            TempOutputRotation = GateRotation;
            OutputRotation = GateRotation;
            return;
        }
    }
    glm::quat halfway = glm::slerp(first, second, 0.5f);
    TempOutputRotation = FollowsInputSkiAngle(state) ? AboutZ(ZEuler(halfway) + skisAngleInputAnim) : halfway;
    // The rate is per 16 ms frame, so the easing looks the same at any frame rate.
    float t = std::min(1.0f, roundingSpeed * 0.02f * (deltaTime / 0.016f));
    OutputRotation = glm::slerp(OutputRotation, TempOutputRotation, t);
}

void SkiLineRotation::SetDefaulutGateRotationNew() {
    GateRotation = OutputRotation;
    DefaultRotationFound = true;
}
