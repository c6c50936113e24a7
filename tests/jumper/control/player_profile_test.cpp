// The player's jumper takes its profile: the skills and easy mode on the body, and at every
// attempt's reset half the profile's lift-up range for the posture's uneven lift.
#include "foundation/player/player_properties.h"
#include "jumper/control/movement_control.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/player_at_gate.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerProfile, TheJumperTakesTheProfilesSkillsEasyModeAndLiftUpRange) {
    struct Case {
        int stability;  // the STABILITY level the profile uses
        int easyMode;
        float liftUpRange;  // half the level's lift-up range
    };
    // Lift-up ranges 0.4, 0.3, 0.2, 0.1 by level.
    for (const Case c : {Case{0, 0, 0.2f}, Case{1, 1, 0.15f}, Case{3, 0, 0.05f}, Case{3, 1, 0.05f}}) {
        PlayerAtGate player;
        SyntheticHill h = SyntheticHill::Build();
        h.Spawn();
        player.CreateJumper(*h.hill);
        SkiJumperProfile profile(0, 0, false);
        profile.playerProps = PlayerSkillsProperties(0, 0, 0, c.stability);
        profile.MSP.easy_mode = c.easyMode;
        auto* props = player.body->GetComponent<SkiJumperProperties>();
        EXPECT_EQ(player.control->liftUpModifierRange, 0) << "no profile, no uneven lift";

        props->SetPlayerType(PlayerType::PLAYER, profile);
        player.control->Reset(false);
        EXPECT_EQ(props->EASY_MODE_ON, c.easyMode == 1);
        EXPECT_FLOAT_EQ(props->skills.stability,
                        PlayerProperties::GetAbilitiesModifier(Level::STABILITY, &profile, PlayerType::PLAYER));
        EXPECT_FLOAT_EQ(player.control->liftUpModifierRange, c.liftUpRange) << c.stability;
    }
}

}  // namespace
