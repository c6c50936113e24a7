/*
 * Rates a take-off by its signed distance from the window and turns the resulting force into an
 * impulse. FromDistance reads force and percentage from separate tables, so an override or a weak
 * take-off changes the push but not the rating or its colour.
 */
#include "jumper/physics/bounce_force_parameters.h"

#include "hill/geometry/linear_function_calculator.h"
#include "jumper/physics/jump_constants.h"

namespace {

// Negative distances are early and cost little, late ones cost a lot: -2 keeps 0.95 of the force,
// +2 only 0.1.
const LinearFunctionCalculator& ForceTable() {
    static const LinearFunctionCalculator table({-5, -2, -1, 0, 0.25f, 2, 5},
                                                {0.9f, 0.95f, 1.0f, 1.0f, 1.0f, 0.1f, 0.0f}, true);
    return table;
}

const LinearFunctionCalculator& PercentageTable() {
    static const LinearFunctionCalculator table({-5, -2, -1, 0, 0.25f, 2, 5},
                                                {0.0f, 0.75f, 0.9f, 1.0f, 0.95f, 0.1f, 0.0f}, true);
    return table;
}

}  // namespace

bool BounceForceParameters::WasGood() const { return percentage >= JumpConstants::GoodTakeOffPercentage; }

// Only x decides the side, but the length counts every axis: with the start at (100, 50), a point
// at (97, 54) gives -5. Both edges belong to the window.
float BounceForceParameters::SignedDistanceToWindow(glm::vec3 point, glm::vec3 start, glm::vec3 end) {
    if (point.x >= start.x && point.x <= end.x) return 0;
    if (point.x < start.x) return -glm::distance(point, start);
    return glm::distance(point, end);
}

glm::vec4 BounceForceParameters::QualityColor(float percentage) {
    if (percentage >= 0.9f) return {0.2f, 0.8f, 0.2f, 1};
    if (percentage >= 0.75f) return {1.0f, 0.85f, 0.1f, 1};
    if (percentage >= 0.5f) return {1.0f, 0.55f, 0.1f, 1};
    return {0.9f, 0.15f, 0.15f, 1};
}

BounceForceParameters BounceForceParameters::FromDistance(glm::vec3 position, float distance, bool goodEnough,
                                                          float overrideMultiplier) {
    BounceForceParameters p;
    p.position = position;
    p.distance = distance;
    p.force = ForceTable().CalculateParameter(distance);
    p.percentage = PercentageTable().CalculateParameter(distance);
    // The override replaces the table's force before the reduction below, so a weak take-off
    // reduces it too.
    if (overrideMultiplier != 0) p.force = overrideMultiplier;
    if (!goodEnough) p.force *= JumpConstants::NotGoodEnoughForce;
    p.color = QualityColor(p.percentage);
    return p;
}

// Pushes at right angles to the motion, whatever the speed: velocity (20, -4) gives (4, 20),
// normalised to about (0.196, 0.981). A body at rest gets no impulse.
glm::vec2 TakeOffImpulse(glm::vec2 velocity, float force, float bounceCoefficient, float levelBounceModifier) {
    glm::vec2 direction(-velocity.y, velocity.x);
    float length = glm::length(direction);
    direction = length > 0.00001f ? direction / length : glm::vec2(0.0f);
    glm::vec2 impulse(direction.x * force * JumpConstants::BounceImpulseX,
                      direction.y * force * JumpConstants::BounceImpulseY);
    return impulse * bounceCoefficient * levelBounceModifier;
}
