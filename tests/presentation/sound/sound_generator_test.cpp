/*
 * Checks how the jumper's sound follows the phase of the jump, the speed and the wind. SwitchSound
 * turns a phase into a ground clip, a volume multiplier and a pitch modifier, and the static
 * formulas are checked apart with the same kind of values. Source 0 carries the ground, source 1
 * the wind and source 2 the take-off; with the effects off none of them exists.
 */
#include "presentation/sound/sound_generator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class SoundGeneratorTest : public EngineStoreTest {
protected:
    SoundGenerator* Make(int sfxOn = 1) {
        // Must come before AddComponent: the sources are there as soon as it returns, with no
        // frame run in between.
        GlobalVariables::SetSettings(SettingsType::SFX_ON, sfxOn);
        return GameObject::Create("JumperSound")->AddComponent<SoundGenerator>();
    }
};

struct SwitchCase {
    State state;
    std::optional<std::string> groundClip;  // none: the ground sound is stopped
    float volumeMultiplier;
    float pitchModifier;
    bool takeOffPlays;
};

TEST_F(SoundGeneratorTest, SwitchSoundFollowsTheJumpPhase) {
    const SwitchCase cases[] = {
        {State::STATE_SLIDE, SoundGenerator::InRunClip, 1.0f, 0.8f, false},
        {State::STATE_INAIR, std::nullopt, 0.6f, 0.05f, false},
        {State::STATE_BOUNCE, std::nullopt, 0.6f, 0.05f, true},
        {State::STATE_LANDED, SoundGenerator::LandingClip, 0.8f, 0.1f, false},
        {State::STATE_FLYING, SoundGenerator::InRunClip, 0.6f, 0.05f, false},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new generator for each row keeps the phases apart, so the STATE_FLYING row is not
        // affected by the ground sound that STATE_INAIR stopped.
        SoundGenerator* sound = Make();
        sound->SwitchSound(c.state);
        AudioSource& ground = sound->Source(0);
        EXPECT_EQ(ground.IsPlaying(), c.groundClip.has_value());
        if (c.groundClip) {
            EXPECT_EQ(ground.Clip()->Name(), *c.groundClip);
        }
        EXPECT_FLOAT_EQ(sound->VolumeMultiplier(), c.volumeMultiplier);
        EXPECT_FLOAT_EQ(sound->PitchVelocityModifier(), c.pitchModifier);
        EXPECT_EQ(sound->Source(2).IsPlaying(), c.takeOffPlays);
        if (c.takeOffPlays) {
            EXPECT_FLOAT_EQ(sound->Source(2).Volume(), 0.4f);
        }
        // The wind never stops.
        EXPECT_TRUE(sound->Source(1).IsPlaying());
    }
}

TEST_F(SoundGeneratorTest, PitchAndVolumeFollowTheSpeedAndTheWind) {
    struct Case {
        float speed, modifier, multiplier, wind;
        float groundPitch, groundVolume, windPitch, windVolume;
    };
    // Worked through for the last row: ground pitch 0.9 + 28 * 0.1 = 3.7, ground volume 28 * 0.8 /
    // 20 = 1.12, wind pitch 0.9 + 28 / 100 = 1.18, wind volume 0.05 + 0.28 + 2.5 * 0.1 = 0.58.
    // Volumes above 1 are not cut.
    const Case cases[] = {
        {0, 0.05f, 0.6f, 0, 0.9f, 0, 0.9f, 0.05f},
        {25, 0.8f, 1.0f, 0, 20.9f, 1.25f, 1.15f, 0.3f},
        {28, 0.1f, 0.8f, 2.5f, 3.7f, 1.12f, 1.18f, 0.58f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(SoundGenerator::GroundPitch(c.speed, c.modifier), c.groundPitch);
        EXPECT_FLOAT_EQ(SoundGenerator::GroundVolume(c.speed, c.multiplier), c.groundVolume);
        EXPECT_FLOAT_EQ(SoundGenerator::WindPitch(c.speed), c.windPitch);
        EXPECT_FLOAT_EQ(SoundGenerator::WindVolume(c.speed, c.wind), c.windVolume);
    }
}

TEST_F(SoundGeneratorTest, WithSoundEffectsOffNoSourceIsMade) {
    SoundGenerator* sound = Make(0);
    // Both a phase with a ground clip and the one with the take-off sound have to cope with the
    // missing sources.
    sound->SwitchSound(State::STATE_SLIDE);
    sound->SwitchSound(State::STATE_BOUNCE);
    engine->RunFrames(2);
    EXPECT_TRUE(sound->GetGameObject().GetComponents<AudioSource>().empty());
    // The sounds come back in the next play scene that starts with the effects on.
    EXPECT_EQ(Make(1)->GetGameObject().GetComponents<AudioSource>().size(), 3u);
}

}  // namespace
