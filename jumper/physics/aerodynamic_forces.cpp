/*
 * Turns one step's readings into drag, lift and over-drag vectors, which stay in the fields until
 * the next calculation. Areas, coefficients and density come from tables, are scaled by the
 * squared air speed, and the results are turned into the direction of flight. The setters and
 * ApplyAreaStep replace whole tables. The slide state switches the aerodynamics on and the gate
 * state off; other states leave the switch alone.
 */
#include "jumper/physics/aerodynamic_forces.h"

#include "engine/core/log.h"
#include "foundation/helpers/vector_functions.h"

#include <cmath>

namespace {

constexpr float RadToDeg = 57.29578f;
constexpr float DegToRad = 0.01745329252f;

std::vector<float> Vec(const std::array<float, 5>& a) { return {a.begin(), a.end()}; }

std::vector<float> ModArray(const std::array<float, 5>& a, const std::array<float, 5>& b) {
    std::vector<float> r(5);
    for (int i = 0; i < 5; ++i) r[i] = a[i] + b[i];
    return r;
}

LinearFunctionCalculator Line01(float low, float high) { return LinearFunctionCalculator({0, 1}, {low, high}); }

// Reverses the list, because the height input grows upwards while d runs from the top down. Inner
// entries sit at the middle of eighths: 0.4375 is 3.5/8 and takes d[5].
LinearFunctionCalculator DensityTable(const std::vector<float>& d) {
    return LinearFunctionCalculator(
        {0, 0.0625f, 0.1875f, 0.3125f, 0.4375f, 0.5625f, 0.6875f, 0.8125f, 0.9375f, 0.99999f, 1},
        {d[8], d[8], d[7], d[6], d[5], d[4], d[3], d[2], d[1], d[0], d[0]});
}

}  // namespace

AerodynamicForces::AerodynamicForces()
    : FrontAreaApproximator(Vec(AreasAxisValues), Vec(FrontAreasInitial)),
      BottomAreaApproximator(Vec(AreasAxisValues), Vec(BottomAreasInitial)),
      LiftCoefApproximator(Line01(1, 1)),
      DragCoefApproximator(Line01(1, 1)),
      AirDensityApproximator({0, 0.25f, 0.5f, 0.75f, 1}, std::vector<float>(5, AirDenisty_p_Default)) {}

void AerodynamicForces::SetLiftCoefficientForHills(float low, float high) { LiftCoefApproximator = Line01(low, high); }

void AerodynamicForces::SetDragCoefficientForHills(float low, float high) { DragCoefApproximator = Line01(low, high); }

void AerodynamicForces::SetAirDenistyCoefficientForHills(const std::vector<float>& dens) {
    // DensityTable reads d[0] to d[8] unchecked, so the count is tested first.
    if (dens.size() != 9) {
        Log::Error("WRONG AIR DENSITY LENGTH");
        AirDensityApproximator = DensityTable(std::vector<float>(9, AirDenisty_p_Default));
        return;
    }
    AirDensityApproximator = DensityTable(dens);
}

// The changes are added to the initial tables, not the current ones, so steps do not add up. Step
// A at 10 degrees gives a front area of 0.7 - 0.5 = 0.2 and a bottom area of 1.25 + 1 = 2.25; D
// restores the initial tables.
void AerodynamicForces::ApplyAreaStep(AreaStep step) {
    std::array<float, 5> front{};
    std::array<float, 5> bottom{};
    switch (step) {
    case AreaStep::A:
        front = {0, 0, -0.5f, -0.5f, 0};
        bottom = {0, 0, 1, 1, 0};
        break;
    case AreaStep::B:
        front = {0, 0, -0.5f, -0.25f, 0};
        bottom = {0, 0, 1, 0.5f, 0};
        break;
    case AreaStep::C:
        front = {0, 0, -0.25f, 0, 0};
        bottom = {0, 0, 0.5f, 0, 0};
        break;
    case AreaStep::D: break;
    }
    FrontAreaApproximator = LinearFunctionCalculator(Vec(AreasAxisValues), ModArray(FrontAreasInitial, front));
    BottomAreaApproximator = LinearFunctionCalculator(Vec(AreasAxisValues), ModArray(BottomAreasInitial, bottom));
}

void AerodynamicForces::CalculateParameter(const AerodynamicInput& in) {
    if (in.state == State::STATE_GATE) {
        AerodynamicsEnabled = false;
        Drag = glm::vec2(0.0f);
        Lift = glm::vec2(0.0f);
        return;
    }
    if (in.state == State::STATE_SLIDE) {
        AerodynamicsEnabled = true;
        WindToApply = in.wind;
        return;
    }

    WindToApply = in.wind;
    RelativeWind = in.wind - in.velocity;
    AirSpeed_w = glm::length(RelativeWind);

    // Measured from straight down, so a hill's tilted gravity turns the whole force frame with it.
    float gamma = std::atan2(in.gravity.y, in.gravity.x) * RadToDeg + 90.0f;
    // Turning by -DirectionAngle equals turning by phi plus or minus 180 degrees. For velocity
    // (10, 0) and gravity straight down, gamma and phi are 0 and DirectionAngle is 180, so a
    // vector along +x ends up against the flight.
    float phi = std::atan2(in.velocity.y, in.velocity.x) * RadToDeg + gamma;
    DirectionAngle = phi < 0 ? -(phi + 180.0f) : 180.0f - phi;

    FrontSurfaceArea = FrontAreaApproximator.CalculateParameter(in.flyingAngle);
    BottomSurfaceArea = BottomAreaApproximator.CalculateParameter(in.flyingAngle);
    theta = in.flyingAngle;

    // Leaning forward of the skis spoils the lift; the previous step's lift is the one spoiled.
    if (in.flyingAngle < 0) {
        // Has to run before Lift is overwritten below. A table value of 1 takes back 1/3.5, about
        // 29 percent.
        float p = OverdragCoefApproximator.CalculateParameter(std::fabs(in.flyingAngle)) / 3.5f;
        OverDraw = -p * Lift;
    } else {
        OverDraw = glm::vec2(0.0f);
    }

    Lift_coefficient = LiftCoefApproximator.CalculateParameter(in.windCoefficientInput);
    Drag_coefficient = DragCoefApproximator.CalculateParameter(in.windCoefficientInput);
    AirDenisty_p = AirDensityApproximator.CalculateParameter(in.heightFraction);

    // At 30 degrees sinA is 0.5, so the bottom area counts 0.125 of itself in the drag and 0.25 *
    // 0.866 = 0.217 in the lift.
    float alpha = (gamma + in.angleOfAttack) * DegToRad;
    float sinA = std::sin(alpha);
    float cosA = std::cos(alpha);
    float w2 = AirSpeed_w * AirSpeed_w;
    // Drag uses the default density and lift the density at the flying height, as the hills' air
    // tables were tuned.
    AirResistance_R = static_cast<double>(0.5f * Drag_coefficient * AirDenisty_p_Default * w2 *
                                          (FrontSurfaceArea + BottomSurfaceArea * sinA * sinA * sinA));
    Lift_Q = static_cast<double>(0.5f * Lift_coefficient * AirDenisty_p * w2 * BottomSurfaceArea * sinA * sinA * cosA);

    // g is negative because of the half turn: in level flight (0, -Q) turned by 180 degrees points
    // up. These factors hold for each state without a branch below.
    float f = 0.75f;
    float g = -1.25f;
    if (in.state == State::STATE_INAIR) {
        f = 0.2f;
        g = -0.2f;
    } else if (in.state == State::STATE_LANDED) {
        f = 0.8f;
        g = -0.2f;
    }
    Drag = glm::vec2(f * static_cast<float>(AirResistance_R), 0.0f);
    Lift = glm::vec2(0.0f, g * static_cast<float>(Lift_Q) * in.stability * StabilityCorrectionMult * SuitModifier);
    Drag = VectorFunctions::Rotate(Drag, -DirectionAngle);
    Lift = VectorFunctions::Rotate(Lift, -DirectionAngle);
}

// A NaN lift can reach the next step through OverDraw, so that is tested too.
bool AerodynamicForces::AppliesAirForces() const {
    return AerodynamicsEnabled && !std::isnan(Drag.x) && !std::isnan(Lift.x) && !std::isnan(OverDraw.x);
}
