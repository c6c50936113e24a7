// WindGenerator: one wind source of a hill. The game's main wind drifts a little every frame
// within the band its lock allows; the preset winds of the test jumpers stay fixed. It gives the
// wind a jumper feels in each state, the coefficient input of the lift and drag mappings and the
// flight-angle offset. Owned by the hill's WindManager; read by the aerodynamics, the sensor, the
// body's flying angles, the HUD arrow and the jumper sound.
#pragma once

#include "foundation/games/game_data.h"
#include "jumper/simulation/simulation_data.h"
#include "jumper/states/state.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>

class WindGenerator {
public:
    static constexpr float MaximumWindStrength = 2.5f;
    // A uniform draw in [min, max]; the game's process-wide source unless a test gives its own.
    using UniformDraw = std::function<float(float min, float max)>;

    void SetWindProperties(float angle, float strength, LockWindState lock);
    void SetMyWindIndex(WindIndex index) { WI = index; }
    void SetWindInfluence(float influence) { WindInfluence = influence; }
    void SetUniformDraw(UniformDraw draw) { uniformDraw = std::move(draw); }
    // The angle or the strength moved by hand; the next update clamps the angle and turns the vector.
    void SetWindAngle(float angle) {
        WindAngle = angle;
        settled = false;
    }
    void SetWindStrength(float strength) {
        WindStrength = strength;
        settled = false;
    }

    // Once a frame: the drift of the angle or the strength, then the wind vector. Every hill runs
    // this for all of its winds each frame, and most of them are fixed presets: once a fixed wind
    // has been updated, updating it again gives the same until one of its setters runs.
    void Update() {
        if (stopWind || settled) return;
        if (windLock != LockWindState::STATIC) MoveWind();
        WindAngle = std::clamp(WindAngle, 0.0f, 360.0f);
        CurrentWind = Direction() * WindStrength;
        settled = windLock == LockWindState::STATIC;
    }
    // A new wind for the next attempt, at least 90 degrees away from the last one when the draws allow.
    void RandomizeWind();

    // The wind acting on a jumper in this state, `distanceToGround` metres above the landing hill.
    glm::vec2 GetWindVectorWithStrengthToStateModifier(State state, float distanceToGround) const;
    static float CalculateAirCorridorModifier(float distanceToGround);
    float GetWindModifierX(State state) const;

    float GetWindStrengthNormalized() const { return WindStrength / MaximumWindStrength; }
    float GetWindCoeff() const;
    float GetWindVectorSpecialMagnitudeV3() const { return GetWindCoeff(); }
    // The input of the lift and drag coefficient mappings, 0..1.
    float GetWindVectorSpecialMagnitudeNormalized() const;
    float GetFlightAngleOffset() const;

    float GetWindAngle() const { return WindAngle; }
    float GetWindStrength() const { return WindStrength; }
    glm::vec2 GetWindVectorRaw() const { return CurrentWind; }
    float GetWindAmplitude() const { return glm::length(CurrentWind); }
    WindIndex GetMyWindIndex() const { return WI; }
    LockWindState GetLock() const { return windLock; }

    bool stopWind = false;

private:
    void MoveWind();
    float Draw(float min, float max) const;
    // The unit vector of `WindAngle`. Most winds keep their angle for the whole jump, and every
    // hill moves all of its winds each frame, so the vector is worked out again only once the
    // angle changes (compared bit for bit, so that -0 and +0 keep their own vectors).
    glm::vec2 Direction() {
        if (!directionKnown || std::bit_cast<uint32_t>(WindAngle) != directionAngleBits) TurnDirection();
        return direction;
    }
    void TurnDirection();
    // The two direction tables read at `WindAngle`, looked up again only once the angle changes:
    // the aerodynamics read both every physics step.
    void ReadTablesAtAngle() const;

    glm::vec2 CurrentWind{0.0f};
    float WindAngle = 0;
    float WindAngleInitial = 0;
    float WindStrength = 0;
    float WindStrengthInitial = 0;
    // A fixed wind whose last update nothing has changed since.
    bool settled = false;
    LockWindState windLock = LockWindState::NONE;
    float WindInfluence = 1;
    WindIndex WI = WindIndex::MAIN;
    float max_distance_for_corridor = 2;
    UniformDraw uniformDraw;
    bool directionKnown = false;
    uint32_t directionAngleBits = 0;
    glm::vec2 direction{0.0f};
    mutable bool tablesKnown = false;
    mutable uint32_t tablesAngleBits = 0;
    mutable float coeffAtAngle = 0;
    mutable float flightAngleOffsetAtAngle = 0;
};
