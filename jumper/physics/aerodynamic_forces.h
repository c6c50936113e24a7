// Area jumper/physics: the jumper's body and the forces on it: gravity, air, take-off, contacts, instruments.
// AerodynamicForces: the air forces on a jumper in one physics step: drag against the air speed,
// lift across it, over-drag when the body tips forward of the skis, and the wind force. Plain
// arithmetic over table lookups so every jumper body, the player's and each test jumper's, can run
// it every step without allocating. The jumper's Aerodynamics component feeds it the sensor's
// readings and applies its forces to the body.
#pragma once

#include "hill/geometry/linear_function_calculator.h"
#include "hill/geometry/square_function_calculator.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <array>
#include <vector>

struct AerodynamicInput {
    glm::vec2 velocity{0.0f};
    float flyingAngle = 0;  // OUTPUT angle, degrees
    State state = State::STATE_GATE;
    // The wind this state feels (WindGenerator::GetWindVectorWithStrengthToStateModifier).
    glm::vec2 wind{0.0f};
    // The coefficient input of the wind (WindGenerator::GetWindVectorSpecialMagnitudeNormalized).
    float windCoefficientInput = 0;
    glm::vec2 gravity{0.0f, -9.81f};  // gravity force per kilogram in use
    float heightFraction = 1;         // 0 at the bottom of the hill, 1 at the take-off edge
    float angleOfAttack = 0;          // degrees, from the sensor
    float stability = 1;
};

// The area tables after the take-off open up gradually: A right at the take-off, then B, C and
// finally D (the plain flight tables), a third of a second apart.
enum class AreaStep { A, B, C, D };

class AerodynamicForces {
public:
    static constexpr float AirDenisty_p_Default = 1.15f;
    static constexpr float StabilityCorrectionMult = 1.05f;
    static constexpr std::array<float, 5> AreasAxisValues = {-20, 0, 10, 30, 60};
    static constexpr std::array<float, 5> FrontAreasInitial = {0.7f, 0.2f, 0.7f, 1.0f, 1.5f};
    static constexpr std::array<float, 5> BottomAreasInitial = {1.0f, 1.3f, 1.25f, 1.0f, 0.8f};

    AerodynamicForces();

    void SetLiftCoefficientForHills(float low, float high);
    void SetDragCoefficientForHills(float low, float high);
    // Nine densities from the top of the flight (d0) to its bottom (d8); any other count logs an
    // error and takes the default density throughout.
    void SetAirDenistyCoefficientForHills(const std::vector<float>& dens);
    void SetSuitModifier(float modifier) { SuitModifier = modifier; }
    void ApplyAreaStep(AreaStep step);

    void CalculateParameter(const AerodynamicInput& in);

    // What one physics step adds to the body.
    glm::vec2 WindForce() const { return 2.0f * WindToApply; }
    // Drag and lift only while the aerodynamics act and nothing went NaN.
    bool AppliesAirForces() const;
    glm::vec2 DragForce() const { return Drag; }
    glm::vec2 LiftForce() const { return Lift + OverDraw; }

    bool AerodynamicsEnabled = false;
    double AirResistance_R = 0;
    double Lift_Q = 0;
    float AirSpeed_w = 0;
    float AirDenisty_p = AirDenisty_p_Default;
    float theta = 0;
    glm::vec2 Drag{0.0f};
    glm::vec2 Lift{0.0f};
    glm::vec2 OverDraw{0.0f};
    glm::vec2 WindToApply{0.0f};
    glm::vec2 RelativeWind{0.0f};
    float DirectionAngle = 0;
    float FrontSurfaceArea = 0.15f;
    float BottomSurfaceArea = 1.2f;
    float Lift_coefficient = 1;
    float Drag_coefficient = 1;
    float SuitModifier = 1;

    // The front area the body shows at an angle of attack, after the area steps so far.
    float FrontAreaAt(float angle) const { return FrontAreaApproximator.CalculateParameter(angle); }

private:
    LinearFunctionCalculator FrontAreaApproximator;
    LinearFunctionCalculator BottomAreaApproximator;
    LinearFunctionCalculator LiftCoefApproximator;
    LinearFunctionCalculator DragCoefApproximator;
    SquareFunctionCalculator OverdragCoefApproximator{0, 10, 0, 1};
    LinearFunctionCalculator AirDensityApproximator;
};
