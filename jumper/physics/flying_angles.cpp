/*
 * Derives three angles from one input, each clamped to -25..50 degrees, so a frame can refresh the
 * displayed ones without touching the angle the physics uses.
 */
#include "jumper/physics/flying_angles.h"

#include "jumper/physics/jump_constants.h"

#include <algorithm>

float FlyingAngles::Clamp(float angle) {
    return std::clamp(angle, JumpConstants::FlyingAngleMin, JumpConstants::FlyingAngleMax);
}

void FlyingAngles::Calculate(float value, float offset, bool isSimulation, bool isUpdate, bool easyModeFlight) {
    // A test jumper steers against the wind's tilt the way a good jumper would.
    if (isSimulation) value -= offset;
    // After the subtraction above, a simulated input of 20 with offset 5 shows 15 here, while the
    // offset added back below gives 20.
    flyingAngleInputAnim = Clamp(value);
    flyingAngleOutputRaw = Clamp(value + offset);
    if (isUpdate) return;
    if (easyModeFlight) {
        // An input of 20 with offset 5 becomes 2 and 0.5; the limit cuts 2 to 1.5, so the sum is
        // exactly 2.
        offset *= 0.1f;
        value = std::clamp(0.1f * value, -JumpConstants::EasyModeAngleLimit - offset,
                           JumpConstants::EasyModeAngleLimit - offset);
    }
    flyingAngle = Clamp(value + offset);
}

float FlyingAngles::Get(AngleType type) const {
    switch (type) {
    case AngleType::INPUT_FOR_ANIM: return flyingAngleInputAnim;
    case AngleType::OUTPUT_RAW_FOR_TIPS: return flyingAngleOutputRaw;
    default: return flyingAngle;
    }
}

void FlyingAngles::Set(float angle, AngleType type) {
    switch (type) {
    case AngleType::INPUT_FOR_ANIM: flyingAngleInputAnim = Clamp(angle); break;
    case AngleType::OUTPUT_RAW_FOR_TIPS: flyingAngleOutputRaw = Clamp(angle); break;
    default: flyingAngle = Clamp(angle); break;
    }
}
