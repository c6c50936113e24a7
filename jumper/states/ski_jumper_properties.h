// SkiJumperProperties: who a jumper body is: the player or a test jumper, the player's easy mode,
// which of the hill's wind sources acts on it, the hill it jumps and the skill factors of its
// profile. On the body "SJRB"; every other part of the jumper reads it.
#pragma once

#include "engine/core/component.h"
#include "foundation/player/ski_jumper_profile.h"
#include "jumper/physics/jump_hill.h"
#include "jumper/simulation/simulation_data.h"
#include "jumper/states/jumper_types.h"

#include <memory>
#include <optional>

class SkiJumperProperties : public Component {
public:
    // Skill factors of the jumper's profile (1 at the top level).
    struct SkillFactors {
        float equipmentBounce = 1;  // take-off force
        float stability = 1;        // stability ceiling
        float stabilityTop = 1;     // stability ceiling at the top level
        float suit = 1;             // lift
        int skisLevel = 3;          // 0..3: the skis' friction material

        // The factors of a profile's skill levels (the top level for DIRECT, the lowest without
        // a profile).
        static SkillFactors FromProfile(const SkiJumperProfile* profile, PlayerType type);
        // All four skills at one level 0..3.
        static SkillFactors AtLevel(int level);
        // Each skill at its own level 0..3, as a test jumper's profile gives them.
        static SkillFactors AtLevels(const PlayerSkillsProperties& levels);
    };

    // Sets the hill and wind source and hands the hill's coefficients to the body's parts.
    void SetPlayerType(PlayerType playerType, const JumpHill* jumpHill, WindIndex windIndex, SkillFactors skills,
                       bool easyMode = false);
    // The jumper takes a profile on its hill: its skills, and for the player its easy mode.
    void SetPlayerType(PlayerType playerType, const SkiJumperProfile& profile);
    void SetProperties(WindIndex windIndex);

    PlayerType type = PlayerType::SIMULATION;
    bool EASY_MODE_ON = false;
    WindIndex WindGeneratorIndex = WindIndex::MAIN;
    bool IS_CONTROLLED_BY_PLAYER = false;
    SkillFactors skills;
    // The profile the jumper was given; none for the test jumpers, which fly by skill level.
    std::optional<SkiJumperProfile> myProfile;

    // The hill the jumper is on; none before a hill is set or once the hill is gone (a scene's
    // teardown may destroy the hill before the jumper, whose parts still ask for it).
    const JumpHill* Hill() const { return hill && !hillLife.expired() ? hill : nullptr; }
    // The wind source of this jumper; none without a hill.
    const WindGenerator* WindSource() const;

private:
    void SetCoefficients();

    const JumpHill* hill = nullptr;
    std::weak_ptr<const void> hillLife;
};
