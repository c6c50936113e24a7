// The jump's sound heard through the loopback output: a scripted jump on the synthetic hill with
// the sound the play scene adds to the player's jumper, and the crowd of an official and of a
// training game.
#include "presentation/sound/jump_sound.h"
#include "app/scripted/jump_driver.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/global_variables.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/sound/crowd_sound.h"
#include "presentation/sound/sound_generator.h"
#include "tests/jumper/synthetic_hill.h"
#include "tests/support/player_at_gate.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Shared by the audio module, the length of a rendered frame (44100 / 60 = 735) and the frequency
// scan. They must agree, or the measured pitch would be off by their ratio.
constexpr int Rate = 44100;

// The strongest frequency between `low` and `high` Hz of the left channel, in 1 Hz steps.
float DominantFrequency(const std::vector<float>& stereo, float low, float high) {
    // The power starts below zero so that the first frequency is taken even from silence; silent
    // or empty input therefore gives `low`.
    float best = low, bestPower = -1;
    const size_t n = stereo.size() / 2;
    for (float f = low; f <= high; f += 1) {
        // The signal is multiplied with a cosine and a sine of the tested frequency. The sum of
        // both squares does not depend on the phase, so the tone may begin anywhere in the
        // stretch.
        double re = 0, im = 0;
        const double w = 2 * std::numbers::pi * f / Rate;
        for (size_t i = 0; i < n; ++i) {
            // Left and right samples alternate, so 2 * i is the left one.
            re += stereo[2 * i] * std::cos(w * static_cast<double>(i));
            im += stereo[2 * i] * std::sin(w * static_cast<double>(i));
        }
        const double power = re * re + im * im;
        // The comma keeps both assignments under the `if`.
        if (power > bestPower) bestPower = static_cast<float>(power), best = f;
    }
    return best;
}

// Taken over both channels together; a steady 0.01 in each gives 0.01, the level the tests use as
// the least that counts as heard.
float Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

class JumpSoundTest : public StoreTest {
protected:
    // The settings and the game mode come first, because the sounds and the crowd built further
    // down depend on them. The attempt starts last, when the sounds are already attached to the
    // jumper.
    void Prepare(GameMode mode) {
        GlobalVariables::SetSettings(SettingsType::SFX_ON, 1);
        GlobalVariables::SetSettings(SettingsType::CROWD_SOUND, 1);
        GameModeManager::GameModel = GameModel::Create(mode, nullptr, std::nullopt);
        audio = player.engine.AddModule<AudioModule>(AudioOutput::LOOPBACK, Rate);
        // The volume of the rushing air grows with the wind as well as with the speed, so still
        // air leaves the speed as the one influence.
        h.hill->wind.SetMainWind(0, 0, LockWindState::STATIC);
        h.Spawn();
        player.CreateJumper(*h.hill);
        JumpSound::Add(*player.root, *h.hill);
        sound = player.root->FindChild(JumpSound::ObjectName)->GetComponent<SoundGenerator>();
        crowd = GameObject::Find("Crowd")->GetComponent<CrowdSound>();
        player.control->rateJump = nullptr;
        player.StartAttempt();
    }
    // One frame of the game and of what it sounds like.
    std::vector<float> Frame() {
        // The game moves first, so the mix carries the volumes and pitches set in this frame.
        // Rendering 1/60 s each time keeps the sound in step with the game.
        player.engine.RunFrame();
        return audio->Render(Rate / 60);
    }
    AudioSource* Child(const char* name) { return crowd->GetGameObject().FindChild(name)->GetComponent<AudioSource>(); }

    // Declared before the hill, so it is built before it and destroyed after it.
    PlayerAtGate player;
    SyntheticHill h = SyntheticHill::Build();
    AudioModule* audio = nullptr;
    SoundGenerator* sound = nullptr;
    CrowdSound* crowd = nullptr;
};

TEST_F(JumpSoundTest, AJumpIsHeardOnTheInRunInFlightAndOnLanding) {
    // Training has no crowd, whose vuvuzelas would sound in the band the whistle is measured in.
    Prepare(GameMode::TRAINING);
    ASSERT_EQ(audio->Output(), AudioOutput::LOOPBACK);
    JumpScript script;
    script.takeOffAt = h.hill->bounceStart.x - 0.5f;
    // Height alone would not do, as the jumper is also low just after take-off; the landing waits
    // until he is sinking.
    script.landingDue = [](const Flight& f) {
        return (f.state == State::STATE_FLYING || f.state == State::STATE_LANDING) && f.sinking > 0 && f.height < 4.5f;
    };
    JumpDriver driver(script);

    // What the skis sound like frame by frame: the ground clip while it is heard, else the air.
    std::vector<std::string> heard;
    // Every frame of the flight with the jumper's speed in it.
    std::vector<std::vector<float>> flight;
    std::vector<float> speeds;
    const ValuesMeter* meter = player.body->GetComponent<ValuesMeter>();
    // The limit of 60 * 30 = 1800 frames, 30 s of play, ends the loop if the jump never reaches
    // its last state.
    for (int frame = 0; frame < 60 * 30 && player.states->GetCurrentState() != State::STATE_ENDED; ++frame) {
        driver.Step(*player.body);
        std::vector<float> mix = Frame();
        const AudioSource& ground = sound->Source(0);
        // A playing clip is not yet a heard one: the ground volume is 0 at speed 0, so the clip
        // can run silently while the jumper stands.
        const bool groundHeard = ground.IsPlaying() && ground.Volume() > 0.05f;
        const std::string now = groundHeard ? ground.Clip()->Name() : SoundGenerator::FlyingClip;
        // Just the changes are noted, which turns hundreds of frames into a short sequence of
        // sounds.
        if (heard.empty() || heard.back() != now) heard.push_back(now);
        // Frames where the ground clip is still heard are left out, as it would mix with the
        // whistle being measured.
        if (player.states->GetCurrentState() == State::STATE_FLYING && !groundHeard) {
            EXPECT_GT(Rms(mix), 0.01f);
            flight.push_back(std::move(mix));
            speeds.push_back(meter->GetVelocity());
        }
    }
    const std::vector<std::string> expected = {SoundGenerator::InRunClip, SoundGenerator::FlyingClip,
                                               SoundGenerator::LandingClip};
    // The last three entries are compared because the list may open with the air, noted at the
    // gate before the skis are fast enough to be heard.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 3, heard.end()), expected);
    // The whistle in the rush of air (520 Hz at pitch 1) is heard at the pitch the speed gives,
    // higher at the higher speed.
    ASSERT_GT(flight.size(), 40u);
    // Fifteen frames are 0.25 s of sound, enough to tell tones about 4 Hz apart, which suits the
    // tolerance of 5 Hz below. The speed is averaged over the same frames.
    const auto stretch = [&](size_t from, float& speed) {
        std::vector<float> mix;
        speed = 0;
        for (size_t i = from; i < from + 15; ++i) {
            mix.insert(mix.end(), flight[i].begin(), flight[i].end());
            speed += speeds[i] / 15;
        }
        // The band holds the whistle over the speeds of a jump: at speed 25 the pitch is 1.15 and
        // the whistle 520 * 1.15 = 598 Hz.
        return DominantFrequency(mix, 450, 800);
    };
    float earlySpeed = 0, lateSpeed = 0;
    // Takes frames 5 to 19. With more than 40 frames the late stretch begins at frame 26 or after,
    // so the two never overlap.
    const float early = stretch(5, earlySpeed);
    const float late = stretch(flight.size() - 15, lateSpeed);
    EXPECT_NEAR(early, 520 * SoundGenerator::WindPitch(earlySpeed), 5) << earlySpeed;
    EXPECT_NEAR(late, 520 * SoundGenerator::WindPitch(lateSpeed), 5) << lateSpeed;
    // A difference of 1.5 in speed shifts the whistle by about 520 * 0.015 = 7.8 Hz, well above
    // the 1 Hz steps of the scan.
    ASSERT_GT(std::abs(earlySpeed - lateSpeed), 1.5f);
    // Either stretch may be the faster one; what counts is that pitch and speed order them alike.
    EXPECT_EQ(early > late, earlySpeed > lateSpeed);
}

TEST_F(JumpSoundTest, AVuvuzelaFadesOutWhilePlayingOnAndFadesBackToItsOwnVolume) {
    Prepare(GameMode::TOURNAMENT);
    // Without a jumper to follow the crowd draws no fades of its own.
    crowd->SetJumper(nullptr);
    constexpr size_t V = 2;
    AudioSource* vuvuzela = crowd->Vuvuzela(V);
    const float own = crowd->VuvuzelaVolume(V);
    crowd->FadeOut(V);  // not faded in: nothing happens
    Frame();
    EXPECT_FLOAT_EQ(vuvuzela->Volume(), own);
    // Marks the vuvuzela as faded in at once, without a frame in between, and so the FadeOut that
    // follows takes effect.
    crowd->FadeIn(V);
    EXPECT_TRUE(crowd->FadedIn(V));
    EXPECT_TRUE(vuvuzela->IsPlaying());
    crowd->FadeOut(V);
    // Down over 1.5..2.5 s: never rising, not yet silent at 1.4 s, silent by 2.6 s.
    float last = vuvuzela->Volume();
    // At 60 frames a second, 156 frames are 2.6 s and frame 84 is 1.4 s, just outside the shortest
    // and longest fade.
    for (int frame = 1; frame <= 156; ++frame) {
        Frame();
        EXPECT_LE(vuvuzela->Volume(), last + 1e-6f) << frame;
        last = vuvuzela->Volume();
        if (frame == 84) {
            EXPECT_GT(last, 0) << "silent before 1.5 s";
        }
    }
    EXPECT_EQ(vuvuzela->Volume(), 0);
    EXPECT_FALSE(crowd->FadedIn(V));
    // The silent clip runs on, so fading back in raises the volume without a new start.
    EXPECT_TRUE(vuvuzela->IsPlaying());
    crowd->FadeIn(V);
    for (int frame = 1; frame <= 156; ++frame) {
        Frame();
        // `last` still holds the 0 reached by the fade-out, so the rise is followed from silence.
        EXPECT_GE(vuvuzela->Volume(), last - 1e-6f) << frame;
        last = vuvuzela->Volume();
        if (frame == 84) {
            EXPECT_LT(last, own) << "back before 1.5 s";
        }
    }
    EXPECT_FLOAT_EQ(vuvuzela->Volume(), own);
    EXPECT_TRUE(crowd->FadedIn(V));
}

TEST_F(JumpSoundTest, AnOfficialCrowdSwellsFromTheGateAndApplaudsTheLanding) {
    Prepare(GameMode::TOURNAMENT);
    Frame();
    EXPECT_FALSE(crowd->SoundsTurnedOff());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(crowd->Loop(i)->IsPlaying());
        EXPECT_FLOAT_EQ(crowd->Loop(i)->Volume(), 0.3f);
    }
    // The speaker has a third of the crowd's level: 0.3 * 0.33 = 0.099.
    EXPECT_FLOAT_EQ(crowd->Speaker()->Volume(), 0.3f * 0.33f);
    EXPECT_GT(Rms(audio->Render(Rate / 10)), 0.01f);
    crowd->PlayClap();
    crowd->PlayYeeHaw();
    EXPECT_TRUE(Child("Clap")->IsPlaying());
    EXPECT_TRUE(Child("YeeHaw")->IsPlaying());
}

TEST_F(JumpSoundTest, ATrainingGameHasNoCrowdAtAll) {
    Prepare(GameMode::TRAINING);
    Frame();
    EXPECT_TRUE(crowd->SoundsTurnedOff());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(crowd->Loop(i)->Volume(), 0);
        EXPECT_FALSE(crowd->Loop(i)->IsPlaying());
    }
    EXPECT_EQ(crowd->Speaker()->Volume(), 0);
    EXPECT_FALSE(crowd->Speaker()->IsPlaying());
    // The same calls start both sounds in an official game, so it is the crowd that ignores them
    // here, not the caller.
    crowd->PlayClap();
    crowd->PlayYeeHaw();
    EXPECT_FALSE(Child("Clap")->IsPlaying());
    EXPECT_FALSE(Child("YeeHaw")->IsPlaying());
}

TEST(CrowdCheer, ComesAtNinetyEightPercentOfTheHillSizeAndNeverOnAFall) {
    struct Case {
        float distance;
        LandingType landing;
        int hillSize;
        bool cheered;
    };
    // The limit itself counts: 0.98 * 140 = 137.2 is cheered and 137.19 is not. Those rows sit on
    // the edge, so a change in how the product is rounded can flip them. The fall goes far beyond
    // its limit and still gets nothing.
    const Case cases[] = {
        {98.0f, LandingType::TELEMARK, 100, true},  {97.99f, LandingType::TELEMARK, 100, false},
        {137.2f, LandingType::STANDARD, 140, true}, {137.19f, LandingType::STANDARD, 140, false},
        {150.0f, LandingType::FALL, 140, false},    {240.5f, LandingType::TOUCH, 240, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrowdSound::Cheers(c.distance, c.landing, c.hillSize), c.cheered)
            << c.distance << " of " << c.hillSize;
}

}  // namespace
