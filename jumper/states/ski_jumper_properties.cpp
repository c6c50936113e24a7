/*
 * Holds who drives a jumper body, which hill it is on and how skilled it is, and passes the hill's
 * coefficients to the other components of the same object. Both ways of setting the player type
 * end in SetCoefficients, the profile one by going through the hill one. The hill is read through
 * Hill(), which turns into null once the watched hill has been destroyed.
 */
#include "jumper/states/ski_jumper_properties.h"

#include "engine/core/game_object.h"
#include "foundation/player/player_properties.h"
#include "jumper/physics/aerodynamics.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/gravity.h"
#include "jumper/physics/values_meter.h"

#include <algorithm>

// Depends on the driver type as well as the profile, except for stabilityTop, which is the same
// for every jumper and gives the others a ceiling to compare with.
SkiJumperProperties::SkillFactors SkiJumperProperties::SkillFactors::FromProfile(const SkiJumperProfile* profile,
                                                                                 PlayerType type) {
    SkillFactors f;
    f.equipmentBounce = PlayerProperties::GetAbilitiesModifier(Level::EQUIPMENT, profile, type);
    f.stability = PlayerProperties::GetAbilitiesModifier(Level::STABILITY, profile, type);
    f.stabilityTop = PlayerProperties::GetAbilitiesModifierMaxPossible(Level::STABILITY);
    f.suit = PlayerProperties::GetAbilitiesModifier(Level::SUIT, profile, type);
    // DIRECT takes the top skis without looking at the profile; other types need both a profile
    // and its playerProps, or they get level 0.
    if (type == PlayerType::DIRECT)
        f.skisLevel = 3;
    else
        f.skisLevel = profile && profile->playerProps ? profile->playerProps->Get(Level::SKIS) : 0;
    return f;
}

SkiJumperProperties::SkillFactors SkiJumperProperties::SkillFactors::AtLevel(int level) {
    return AtLevels(PlayerSkillsProperties(level, level, level, level));
}

SkiJumperProperties::SkillFactors SkiJumperProperties::SkillFactors::AtLevels(const PlayerSkillsProperties& levels) {
    // Clamping comes before the cast because a negative level would become a huge index: -1 reads
    // entry 0 and 5 reads entry 3.
    auto index = [](int level) { return static_cast<size_t>(std::clamp(level, 0, 3)); };
    SkillFactors f;
    f.equipmentBounce = PlayerProperties::BounceModifier[index(levels.equi)];
    f.stability = PlayerProperties::StabilityModifier[index(levels.stab)];
    f.stabilityTop = PlayerProperties::StabilityModifier[3];
    f.suit = PlayerProperties::AerodynamicsModifier[index(levels.suit)];
    f.skisLevel = static_cast<int>(index(levels.skis));
    return f;
}

void SkiJumperProperties::SetProperties(WindIndex windIndex) { WindGeneratorIndex = windIndex; }

// The pointer leads into the hill, so ask again rather than keeping it beyond the hill's life.
const WindGenerator* SkiJumperProperties::WindSource() const {
    const JumpHill* on = Hill();
    return on ? &on->wind.GetWindGenerator(WindGeneratorIndex) : nullptr;
}

void SkiJumperProperties::SetPlayerType(PlayerType playerType, const JumpHill* jumpHill, WindIndex windIndex,
                                        SkillFactors skillFactors, bool easyMode) {
    type = playerType;
    hill = jumpHill;
    // An empty weak_ptr counts as expired, so a null hill and a destroyed one look the same to
    // Hill().
    hillLife = jumpHill ? jumpHill->life.Watch() : std::weak_ptr<const void>();
    skills = skillFactors;
    EASY_MODE_ON = playerType == PlayerType::PLAYER && easyMode;
    SetProperties(windIndex);
    // Must stay last, since it reads the hill and skills assigned above.
    SetCoefficients();
}

void SkiJumperProperties::SetPlayerType(PlayerType playerType, const SkiJumperProfile& profile) {
    myProfile = profile;
    // Passing Hill() rather than the raw pointer drops a hill that no longer exists instead of
    // watching it again.
    SetPlayerType(playerType, Hill(), WindGeneratorIndex, SkillFactors::FromProfile(&profile, playerType),
                  profile.MSP.easy_mode == 1);
}

void SkiJumperProperties::SetCoefficients() {
    const JumpHill* on = Hill();
    // Without a hill nothing is handed on, not even the suit factor; the parts keep what they had.
    if (!on) return;
    const PhysicsProperties& physics = on->physics;
    if (auto* aero = GetComponent<Aerodynamics>()) {
        aero->forces.SetLiftCoefficientForHills(physics.lift_coefficients.x, physics.lift_coefficients.y);
        aero->forces.SetDragCoefficientForHills(physics.drag_coefficients.x, physics.drag_coefficients.y);
        aero->forces.SetAirDenistyCoefficientForHills(physics.air_density);
        aero->forces.SetSuitModifier(skills.suit);
    }
    if (auto* gravity = GetComponent<Gravity>())
        gravity->SetGravityMod({physics.gravity_modifier.x, physics.gravity_modifier.y});
    if (auto* meter = GetComponent<ValuesMeter>()) {
        meter->SetAngleOfAttackOffset(physics.ski_angle);
        meter->RefreshProperties();
    }
    if (auto* body = GetComponent<BodyController>()) body->SetPlayerLevelModifiers();
}
