/*
 * Keeps one wind's angle and strength, lets them drift around their initial values and turns them
 * into a vector that is scaled by the jumper's state. Setters and RandomizeWind clear the settled
 * flag, so the next Update rebuilds the vector unless the wind is stopped. The direction vector
 * and the table values are cached under the bit pattern of the angle they were computed for.
 */
#include "jumper/wind/wind_generator.h"

#include "foundation/helpers/common_functions.h"
#include "hill/geometry/linear_function_calculator.h"
#include "jumper/wind/wind_functions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace {

// By direction index k (angle 22.5 x ((6 - k) mod 16)): how strongly the wind carries the jumper,
// and how far it shifts the flying angle. A wind blowing up against the jumper (135 degrees)
// carries most; one blowing down from behind (315) carries nothing.
constexpr std::array<float, 16> wind_coeff = {1.0f, 0.9f,  0.8f, 0.6f,   0.4f, 0.3f, 0.2f, 0.1f,
                                              0.0f, 0.05f, 0.1f, 0.015f, 0.2f, 0.5f, 0.8f, 0.9f};
// These are offsets at full strength; GetFlightAngleOffset scales them down for weaker winds.
constexpr std::array<float, 16> faoc_offsets = {-1.0f, -0.75f, -0.5f, -0.25f, 0.0f, 0.5f,  1.0f,  1.5f,
                                                2.0f,  2.25f,  2.5f,  2.25f,  2.0f, 0.75f, -0.5f, -0.75f};

// The per-direction values in ascending angle order, with 0 degrees repeated at 360.
LinearFunctionCalculator ByAngle(const std::array<float, 16>& byIndex) {
    std::vector<float> x;
    std::vector<float> y;
    for (int step = 0; step <= 16; ++step) {
        // Inverts the index-to-angle rule: step 0 reads k = 6, step 1 reads k = 5, and step 16
        // comes back to k = 6 for 360 degrees.
        int k = ((6 - step) % 16 + 16) % 16;
        x.push_back(22.5f * static_cast<float>(step));
        y.push_back(byIndex[k]);
    }
    return LinearFunctionCalculator(x, y);
}

// Shared by every wind source: a hill has 26 of them and a test jump builds its hill anew.
const LinearFunctionCalculator& WindCoeffByAngle() {
    // Built on the first call and kept for the rest of the program.
    static const LinearFunctionCalculator table = ByAngle(wind_coeff);
    return table;
}

const LinearFunctionCalculator& FlightAngleOffsetByAngle() {
    static const LinearFunctionCalculator table = ByAngle(faoc_offsets);
    return table;
}

}  // namespace

float WindGenerator::Draw(float min, float max) const {
    return uniformDraw ? uniformDraw(min, max) : CommonFunctions::RandomRange(min, max);
}

void WindGenerator::SetWindProperties(float angle, float strength, LockWindState lock) {
    WindStrength = strength;
    WindStrengthInitial = strength;
    WindAngle = angle;
    WindAngleInitial = angle;
    windLock = lock;
    // Set at once so that readers have a vector before the first Update; Direction() reads
    // WindAngle, which must therefore be assigned first.
    CurrentWind = Direction() * strength;
    settled = false;
}

void WindGenerator::TurnDirection() {
    direction = WindFunctions::DegreeToVector2(WindAngle);
    directionAngleBits = std::bit_cast<uint32_t>(WindAngle);
    directionKnown = true;
}

void WindGenerator::MoveWind() {
    float angleBand = windLock == LockWindState::LOCK ? 2.0f : 10.0f;
    float strengthBand = windLock == LockWindState::LOCK ? 0.05f : 0.25f;
    // One draw picks what moves: below 0.1 the angle, from 0.1 to 0.2 the strength, otherwise
    // neither. A second draw happens only in the first two cases, which matters to a test that
    // supplies a fixed sequence.
    float r = Draw(0.0f, 1.0f);
    if (r < 0.1f) {
        // The band is centred on the initial angle, so small steps cannot add up: a wind set to 90
        // stays within 88 to 92 under LOCK and 80 to 100 otherwise.
        WindAngle =
            std::clamp(WindAngle + Draw(-0.1f, 0.1f), WindAngleInitial - angleBand, WindAngleInitial + angleBand);
    } else if (r < 0.2f) {
        WindStrength = std::clamp(WindStrength + Draw(-0.1f, 0.1f), WindStrengthInitial - strengthBand,
                                  WindStrengthInitial + strengthBand);
    }
    // Overrides the band: an initial strength of 2.4 could drift to 2.65 but is cut to 2.5, and a
    // drifting wind never falls below 0.1.
    WindStrength = std::clamp(WindStrength, 0.1f, MaximumWindStrength);
}

void WindGenerator::RandomizeWind() {
    float strength = Draw(0.1f, MaximumWindStrength);
    WindStrength = strength;
    WindStrengthInitial = strength;
    auto apart = [this](float angle) {
        // Measures the shorter way round the circle: 350 and 20 differ by 330, which becomes 30.
        float d = std::fmod(std::fabs(angle - WindAngleInitial), 360.0f);
        return std::min(d, 360.0f - d);
    };
    float angle = Draw(0.0f, 360.0f);
    // At most nine redraws keep the loop finite; the tenth angle stands even if it is too close.
    for (int redraw = 0; redraw < 9 && apart(angle) < 90.0f; ++redraw) angle = Draw(0.0f, 360.0f);
    WindAngle = angle;
    // Replaced only after the loop, which measures against the previous wind. CurrentWind still
    // holds the old vector until the next Update.
    WindAngleInitial = angle;
    settled = false;
}

// Strengthens the wind near the ground and weakens it higher up: 1.5 at 0 m, 1 at 2 m, 0.75 at 12
// m and the floor of 0.3 from 30 m upward.
float WindGenerator::CalculateAirCorridorModifier(float d) {
    constexpr float c = 2.0f;
    if (d <= c) return 1.0f + 0.25f * (c - d);
    return std::max(0.3f, 1.0f - 0.025f * (d - c));
}

glm::vec2 WindGenerator::GetWindVectorWithStrengthToStateModifier(State state, float distanceToGround) const {
    glm::vec2 w = CurrentWind;
    switch (state) {
    case State::STATE_SLIDE: {
        // Only a wind from behind speeds the in-run, and only a downward wind presses on it.
        float x = 0;
        if (w.x > 0 && w.y <= 0)
            x = w.x;
        else if (w.x > 0)
            x = std::clamp(w.x - w.y, 0.0f, MaximumWindStrength);
        return 10.0f * WindInfluence * glm::vec2(x, std::min(w.y, 0.0f));
    }
    case State::STATE_FLYING: return w * CalculateAirCorridorModifier(distanceToGround);
    case State::STATE_INAIR:
    case State::STATE_PREBOUNCE:
    case State::STATE_BOUNCE:
    case State::STATE_LANDING: return w;
    case State::STATE_LANDED:
    case State::STATE_ENDED: return w * 0.3f;
    // At the gate the jumper feels no wind.
    default: return glm::vec2(0.0f);
    }
}

// Repeats the state factors of the vector method above, so change both together; FLYING gives
// plain 1 here because the height factor is not included.
float WindGenerator::GetWindModifierX(State state) const {
    switch (state) {
    case State::STATE_SLIDE: return 10.0f * WindInfluence;
    case State::STATE_INAIR:
    case State::STATE_PREBOUNCE:
    case State::STATE_BOUNCE:
    case State::STATE_FLYING:
    case State::STATE_LANDING: return 1.0f;
    case State::STATE_LANDED:
    case State::STATE_ENDED: return 0.3f;
    default: return 0.0f;
    }
}

void WindGenerator::ReadTablesAtAngle() const {
    const auto bits = std::bit_cast<uint32_t>(WindAngle);
    // The flag is needed because an angle of 0 has the same bits as the initial key; without it
    // the first read at 0 degrees would return the unset zeros.
    if (tablesKnown && bits == tablesAngleBits) return;
    coeffAtAngle = WindCoeffByAngle().CalculateParameter(WindAngle);
    flightAngleOffsetAtAngle = FlightAngleOffsetByAngle().CalculateParameter(WindAngle);
    tablesAngleBits = bits;
    tablesKnown = true;
}

float WindGenerator::GetWindCoeff() const {
    ReadTablesAtAngle();
    return coeffAtAngle;
}

float WindGenerator::GetWindVectorSpecialMagnitudeNormalized() const {
    // Half of the coefficient remains even in calm air: at 135 degrees, where the table gives 1, a
    // strength of 1.25 yields 0.75.
    return std::clamp(GetWindCoeff() * (0.5f + 0.5f * GetWindStrengthNormalized()), 0.0f, 1.0f);
}

float WindGenerator::GetFlightAngleOffset() const {
    ReadTablesAtAngle();
    // At 315 degrees the table's 2.0 becomes 1.0 for a strength of 1.25.
    return flightAngleOffsetAtAngle * GetWindStrengthNormalized();
}
