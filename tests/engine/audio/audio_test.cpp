/*
 * Plays generated tones through the audio module and measures what comes out, without a person
 * listening. Loopback tests pull the mix with Render and compare its loudness and pitch; the
 * silent and device tests move time with engine frames instead and read the source's state and
 * position. The clip tests cover decoding, the length given before decoding, and the sharing of
 * clips loaded from one path.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_echo_filter.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

namespace {

constexpr int Rate = 44100;

// Makes a mono sine. With a whole number of cycles in the clip, such as 440 Hz for 1 s, its end
// meets its start, so looping adds no click that would upset a measurement.
std::shared_ptr<AudioClip> Tone(float hertz, float seconds, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / Rate);
    return AudioClip::FromSamples(samples, 1, Rate, "tone");
}

// Left channel of an interleaved stereo mix.
std::vector<float> Left(const std::vector<float>& mix) {
    std::vector<float> out;
    for (size_t i = 0; i < mix.size(); i += 2) out.push_back(mix[i]);
    return out;
}

// Root mean square of samples from up to but not including to. The end is clamped to the size, so
// the default reaches the last sample, and an empty stretch gives 0 instead of dividing by zero. A
// full sine of amplitude 0.5 gives about 0.35.
float Rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
}

// A sine changes sign twice a cycle, so 440 crossings in 22050 samples are 220 cycles in half a
// second, or 440 Hz. The samples are taken to be at Rate; others need their result scaled. The
// input must not be empty.
float Frequency(const std::vector<float>& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    return crossings / 2.0f / (static_cast<float>(s.size()) / Rate);
}

// The engine is a member and so is built before the constructor body adds the module to it. With
// loopback output, sound advances by the frames a test renders, not by real time.
class LoopbackTest : public testing::Test {
protected:
    LoopbackTest() { audio = engine.AddModule<AudioModule>(AudioOutput::LOOPBACK, Rate); }
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        // Looping lets a clip of any length last through the whole measurement.
        source->SetLoop(true);
        return source;
    }
    // Plays the source and measures a stretch of its sound after the filters have settled.
    std::vector<float> Hear(AudioSource* source, int frames = Rate / 2) {
        source->Play();
        // These 4410 frames, 0.1 s, are rendered only to be dropped.
        audio->Render(Rate / 10);
        return Left(audio->Render(frames));
    }
    Engine engine{{.headless = true, .frameTime = 0.02f}};
    AudioModule* audio;
};

TEST_F(LoopbackTest, PitchTwoPlaysAnOctaveHigher) {
    ASSERT_EQ(audio->Output(), AudioOutput::LOOPBACK);
    AudioSource* source = Source(Tone(440, 1));
    // Over half a second, one crossing more or less shifts the result by 1 Hz, well inside the
    // tolerance.
    EXPECT_NEAR(Frequency(Hear(source)), 440, 5);
    source->SetPitch(2);
    EXPECT_NEAR(Frequency(Hear(source)), 880, 10);
}

TEST_F(LoopbackTest, VolumeScalesTheSignal) {
    AudioSource* source = Source(Tone(440, 1));
    float full = Rms(Hear(source));
    EXPECT_GT(full, 0.05f);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Rms(Hear(source)) / full, 0.5f, 0.03f);
    // The two volumes multiply: 0.5 on the source and 0.5 on the listener leave a quarter of the
    // full signal.
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Rms(Hear(source)) / full, 0.25f, 0.02f);
    // Set through a static call and not on this source, so it is put back before going on.
    AudioListener::SetVolume(1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Rms(Left(audio->Render(Rate / 10))), 1e-4f);
}

TEST_F(LoopbackTest, LowPassCutsAFiveKilohertzTone) {
    ASSERT_TRUE(audio->HasEfx());
    AudioSource* source = Source(Tone(5000, 1));
    // The unfiltered level of the 5000 Hz tone, which both the muffled and the reopened filter are
    // measured against.
    float open = Rms(Hear(source));
    auto* filter = source->GetGameObject().AddComponent<AudioLowPassFilter>();
    filter->SetCutoffFrequency(500);
    float muffled = Rms(Hear(source));
    EXPECT_LT(muffled, 0.5f * open);
    // A low tone passes the same filter nearly untouched.
    source->SetClip(Tone(200, 1));
    float low = Rms(Hear(source));
    // The low tone is compared with itself unfiltered, since its level need not match that of the
    // 5000 Hz tone.
    filter->SetEnabled(false);
    EXPECT_GT(low, 0.85f * Rms(Hear(source)));
    filter->SetEnabled(true);
    filter->SetCutoffFrequency(22000);
    source->SetClip(Tone(5000, 1));
    EXPECT_GT(Rms(Hear(source)), 0.9f * open);
}

TEST_F(LoopbackTest, EchoRepeatsTheSoundAfterItsDelay) {
    AudioSource* source = Source(Tone(440, 0.05f));
    source->SetLoop(false);
    auto* echo = source->GetGameObject().AddComponent<AudioEchoFilter>();
    echo->SetDelay(150);
    echo->SetDecayRatio(0.3f);
    source->Play();
    auto heard = Left(audio->Render(Rate / 2));
    // The burst fills 0 to 0.05 s and its echo 0.15 to 0.20 s. The windows keep clear of the
    // edges: the gap is read from 0.08 to 0.14 s and the repeat from 0.16 to 0.19 s.
    float burst = Rms(heard, 0, Rate / 20);
    float gap = Rms(heard, Rate * 8 / 100, Rate * 14 / 100);
    float repeat = Rms(heard, Rate * 16 / 100, Rate * 19 / 100);
    EXPECT_GT(burst, 0.1f);
    EXPECT_LT(gap, 0.1f * burst);
    EXPECT_GT(repeat, 0.2f * burst);

    echo->SetEnabled(false);
    source->Play();
    heard = Left(audio->Render(Rate / 2));
    // Quiet in the same window now, so what was heard there before came from the filter.
    EXPECT_LT(Rms(heard, Rate * 16 / 100, Rate * 19 / 100), 0.05f * burst);
}

TEST_F(LoopbackTest, OneShotsOverlapOnAPoolOfVoices) {
    AudioSource* source = Source(Tone(440, 1));
    auto blip = Tone(660, 0.5f);
    for (int i = 0; i < 3; ++i) source->PlayOneShot(blip, 0.5f);
    EXPECT_EQ(source->PlayingOneShots(), 3u);
    // IsPlaying speaks of the source's own clip, which was never started; one-shots don't count.
    EXPECT_FALSE(source->IsPlaying());
    // With the three above, 23 are asked for, more than the pool holds, so the count stops at its
    // limit.
    for (int i = 0; i < 20; ++i) source->PlayOneShot(blip);
    EXPECT_EQ(source->PlayingOneShots(), AudioSource::MaxOneShotVoices);
    // A second outlasts the 0.5 s blips, so every voice comes free again.
    audio->Render(Rate);
    EXPECT_EQ(source->PlayingOneShots(), 0u);
}

TEST(SilentAudio, KeepsPlaybackStateAgainstTheClock) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(440, 1));
    EXPECT_FALSE(AudioModule::Get().HasDevice());

    source->Play();
    // 25 frames of 0.02 s are 0.5 s; 26 more make 1.02 s, past the end of the 1 s clip.
    engine.RunFrames(25);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3);
    engine.RunFrames(26);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(2);
    source->SetLoop(true);
    // Set while stopped, the position is where Play begins. Ten frames are 0.2 s, which pitch 2
    // turns into 0.4 s of clip: 0.8 + 0.4 = 1.2, wrapped by the loop to 0.2.
    source->SetTime(0.8f);
    EXPECT_NEAR(source->Time(), 0.8f, 1e-6);
    source->Play();
    engine.RunFrames(10);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2f, 1e-3);

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    engine.RunFrames(10);
    source->UnPause();
    EXPECT_NEAR(source->Time(), 0.2f, 1e-3);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(DeviceAudio, PlaysOnTheSoundDevice) {
    // With ALSOFT_DRIVERS=null OpenAL Soft opens its null output, which mixes but makes no sound.
    Engine engine({.headless = true, .frameTime = 0.02f});
    AudioModule* audio = engine.AddModule<AudioModule>(AudioOutput::DEVICE);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(440, 2));
    source->Play();
    // Asked only after Play, because the device is not opened before a sound needs it.
    if (!audio->HasDevice()) GTEST_SKIP() << "no sound device";
    EXPECT_TRUE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST(DeviceAudio, IsOpenedOnlyWhenTheFirstSoundIsHeard) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    AudioModule* audio = engine.AddModule<AudioModule>(AudioOutput::DEVICE);
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(Tone(440, 2));
    // Has to come before Play, or the source would be heard and the device opened.
    source->SetVolume(0);
    source->Play();
    source->PlayOneShot(Tone(660, 1));
    engine.RunFrames(25);
    // Muted music and switched-off sounds play silently, against the clock.
    EXPECT_FALSE(audio->HasDevice());
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 1e-3);

    // Turned up, the voice goes on where it is, now on the device.
    source->SetVolume(0.5f);
    if (!audio->HasDevice()) GTEST_SKIP() << "no sound device";
    EXPECT_TRUE(source->IsPlaying());
    // Wider than the tolerance above, as the device plays on at its own pace while no frames run.
    EXPECT_NEAR(source->Time(), 0.5f, 0.05f);
}

TEST(AudioClip, DecodesWavAndOgg) {
    // A 16-bit stereo WAV of two frames.
    std::vector<uint8_t> wav = {'R', 'I', 'F',  'F',  44, 0,    0,    0,    'W',  'A', 'V', 'E',  'f',
                                'm', 't', ' ',  16,   0,  0,    0,    1,    0,    2,   0,   0x44, 0xAC,
                                0,   0,   0x10, 0xB1, 2,  0,    4,    0,    16,   0,   'd', 'a',  't',
                                'a', 8,   0,    0,    0,  0xFF, 0x7F, 0x01, 0x80, 0,   0,   0x00, 0x40};
    auto clip = AudioClip::Decode(wav, "two");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 44100);
    // Samples counts frames, while Pcm holds one value per channel and frame, left before right:
    // two stereo frames make four values.
    EXPECT_EQ(clip->Samples(), 2u);
    EXPECT_EQ(clip->Pcm(), (std::vector<int16_t>{32767, -32767, 0, 16384}));

    std::ifstream file(std::filesystem::path(SKIJUMP_TEST_SOURCE_DIR) / "tone440.ogg", std::ios::binary);
    std::vector<uint8_t> ogg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    clip = AudioClip::Decode(ogg, "tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
    std::vector<float> samples;
    for (int16_t s : clip->Pcm()) samples.push_back(s / 32768.0f);
    // Frequency assumes 44100, but this clip has 22050 samples a second, so its 440 Hz reads as
    // 880 and is halved here.
    EXPECT_NEAR(Frequency(samples) * 22050.0f / Rate, 440, 10);

    // Cut after its first page, the stream still names its channels and rate, but has no samples.
    constexpr size_t FirstPage = 27 + 1 + 30;
    clip = AudioClip::Decode(std::vector<uint8_t>(ogg.begin(), ogg.begin() + FirstPage), "cut");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), 0u);
    EXPECT_TRUE(clip->Pcm().empty());

    // Bad input gives a null clip: no bytes at all, a few bytes of an Ogg page, and a WAV cut off
    // at 30 bytes.
    for (std::vector<uint8_t> bad : {std::vector<uint8_t>{}, std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 0},
                                     std::vector<uint8_t>(wav.begin(), wav.begin() + 30)})
        EXPECT_FALSE(AudioClip::Decode(bad, "bad"));
    EXPECT_FALSE(AudioClip::Load("Sounds/NoSuchSound"));
}

// A clip's length comes from its headers before it is decoded: every sound of the game decodes to
// just as many samples.
TEST(AudioClip, EveryBuiltInSoundDecodesToTheLengthItsHeadersGive) {
    std::vector<std::string> warnings;
    Log::SetEnabled(true);
    Log::SetSink([&warnings](LogLevel level, std::string_view message) {
        if (level != LogLevel::INFO) warnings.emplace_back(message);
    });
    int clips = 0;
    for (const char* folder : {"Sounds", "Soundtrack/home", "Soundtrack/creator"})
        for (const std::string& name : Resources::List(folder)) {
            std::shared_ptr<AudioClip> clip = AudioClip::Load(name);
            ASSERT_TRUE(clip) << name;
            EXPECT_GT(clip->Samples(), 0u) << name;
            EXPECT_EQ(clip->Pcm().size(), clip->Samples() * static_cast<size_t>(clip->Channels())) << name;
            ++clips;
        }
    Log::Reset();
    // Empty folder listings would let the loop above pass without checking a single clip.
    EXPECT_GE(clips, 15);
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST(AudioClip, APathHeldSomewhereIsNotDecodedAgain) {
    std::shared_ptr<AudioClip> held = AudioClip::Load("Sounds/Clap");
    ASSERT_TRUE(held);
    EXPECT_EQ(AudioClip::Load("Sounds/Clap"), held);
    EXPECT_NE(AudioClip::Load("Sounds/Bounce"), held);
    const uint64_t first = held->Id();
    // Drops the last owner, so the next Load has to make a new clip. Ids are compared because the
    // new clip may land at the old one's address.
    held.reset();
    std::shared_ptr<AudioClip> again = AudioClip::Load("Sounds/Clap");
    ASSERT_TRUE(again);
    EXPECT_NE(again->Id(), first);
    // Forgets the remembered clips even while one is held. Here pointers can be compared, since
    // again keeps its memory in use.
    AudioClip::Reset();
    EXPECT_NE(AudioClip::Load("Sounds/Clap"), again);
}

TEST(AudioLowPassFilter, ShelfGainFollowsTheCutoff) {
    // The three values fit 1 / sqrt(1 + (5000 / cutoff)^2): a cutoff of 500 gives 1 / sqrt(101),
    // about 0.0995, and 22000 about 0.975.
    EXPECT_NEAR(AudioLowPassFilter::HighFrequencyGain(5000), 1 / std::sqrt(2.0f), 1e-6);
    EXPECT_NEAR(AudioLowPassFilter::HighFrequencyGain(500), 0.0995f, 1e-4);
    EXPECT_GT(AudioLowPassFilter::HighFrequencyGain(22000), 0.97f);
}

}  // namespace
