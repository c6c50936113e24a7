#include "jumper/physics/values_meter.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/states/ski_jumper_properties.h"

#include <algorithm>
#include <cmath>

namespace {

// About three degrees forward of straight down, so the ray meets the slope ahead of the skis.
const glm::vec2 DirDown(0.05f, -1.0f);

}  // namespace

ValuesMeter::ValuesMeter()
    : skiAngleTable({-20, 0, 20, 40, 60}, {2, 9, 16, 23, 30}),
      skiAngleWindOffset({-180, -135, 0, 135, 180}, {0, -0.5f, -1, 0, 0}) {}

void ValuesMeter::Awake() { groundLayer = LayerMask::NameToLayer("Ground"); }

glm::vec2 ValuesMeter::GetVelocityVector() const {
    auto* body = GetComponent<Rigidbody2D>();
    return body ? body->Velocity() : glm::vec2(0.0f);
}

glm::vec2 ValuesMeter::CenterOfSki() const {
    glm::vec3 p = GetTransform().Position();
    return {p.x, p.y + JumpConstants::SkiCenterOffsetY};
}

glm::vec2 ValuesMeter::BouncePoint() const { return CenterOfSki() + glm::vec2(JumpConstants::BouncePointOffsetX, 0); }

float ValuesMeter::Get360Angle(glm::vec2 v) {
    float angle = std::atan(v.y / v.x) * 57.29578f;
    if (v.x < 0) angle += 180.0f;
    if (angle > 180.0f) angle -= 360.0f;
    return angle;
}

void ValuesMeter::PhysicsStep() {
    glm::vec2 center = CenterOfSki();
    if (groundLayer >= 0) {
        auto hit = Physics2D::Raycast(center, DirDown, distanceForDown, LayerMask::Of(groundLayer));
        if (hit && hit->collider && hit->collider->GetGameObject().CompareTag("Ground"))
            distanceToGround = std::max(0.0f, center.y - hit->point.y);
    }
    glm::vec2 v = GetVelocityVector();
    if (glm::length(v) > 0) VelocityAngle = Get360Angle(v);
    auto* props = GetComponent<SkiJumperProperties>();
    auto* body = GetComponent<BodyController>();
    float output = body ? body->GetFlyingAngle(AngleType::OUTPUT) : 0;
    AngleOfAttack = SkisAngle + output - VelocityAngle;
    const JumpHill* hill = props ? props->Hill() : nullptr;
    if (!hill) return;
    glm::vec2 point = BouncePoint();
    float toEdge = glm::distance(point, hill->takeOffEdge);
    distanceToThreshold = point.x < hill->takeOffEdge.x ? -toEdge : toEdge;
    if (distanceToThreshold <= 0) {
        PlayerHeightToHillFlying = 1;
    } else {
        float span = hill->takeOffEdge.y - hill->finish.y;
        float y = GetTransform().Position().y;
        PlayerHeightToHillFlying = span != 0 ? std::clamp((y - hill->finish.y) / span, 0.0f, 1.0f) : 0.0f;
    }
}

void ValuesMeter::StateChange(State state) {
    float now = static_cast<float>(Time::GameTime());
    if (state == State::STATE_SLIDE) inrunStart = now;
    if (state == State::STATE_INAIR) {
        inrunTime = now - inrunStart;
        flightStart = now;
    }
    if (state == State::STATE_LANDED) flightTime = now - flightStart;
}

void ValuesMeter::CalculateSkisAngle(float inputAnimAngle, float outputAngle) {
    auto* props = GetComponent<SkiJumperProperties>();
    const WindGenerator* wind = props ? props->WindSource() : nullptr;
    float w = wind ? skiAngleWindOffset.CalculateParameter(wind->GetWindAngle()) : 0;
    SkisAngleInputAnim = w + skiAngleTable.CalculateParameter(inputAnimAngle);
    SkisAngle = w + skiAngleTable.CalculateParameter(outputAngle);
}

void ValuesMeter::SetAngleOfAttackOffset(float offset) {
    skiAngleTable = LinearFunctionCalculator({-20, 0, 20, 40, 60},
                                             {1 + offset, 10 + offset, 20 + offset, 30 + offset, 40 + offset});
}

void ValuesMeter::ResetValues() {
    inrunTime = 0;
    flightTime = 0;
}
