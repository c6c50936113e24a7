// skijump-tool make-sounds OUTDIR: synthesises every sound and music track of the game from a
// fixed seed and writes them as mono OGG Vorbis files under OUTDIR (the game's data folder), by
// their resource paths. The generated files are kept in git; tools/sounds/generate runs this.
//
// Jump and crowd loops are noise shaped by filters and slow swells, cross-faded into seamless
// loops; the interface sounds are short enveloped tones; the music tracks are whole bars of a
// chord cycle whose note tails wrap round to the start. Whatever the game plays once fades in and
// out at its ends, the music too, which the jukebox plays track after track.
#include "app/tool/ogg_vorbis_writer.h"
#include "app/tool/sound_synth.h"
#include "app/tool/tool_commands.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

constexpr uint32_t Seed = 1917;
constexpr float ClipQuality = 0.0f;
constexpr float MusicQuality = -0.1f;
// A clip played once rises from silence over the first and dies away over the second, so that it
// neither starts with a click nor stops dead while a tone still rings.
constexpr float FadeIn = 0.02f;
constexpr float FadeOut = 0.04f;

float Hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12); }

Samples Rumble(SynthRandom& random, float seconds, float body, float hiss) {
    Samples low = random.Noise(seconds + 0.5f);
    LowPass(low, body);
    LowPass(low, body);
    Samples high = random.Noise(seconds + 0.5f);
    BandPass(high, 2500, 6000);
    Swell(high, random, 0.08f, 0.2f);
    Mix(low, high, hiss);
    Normalise(low, 0.8f);
    return Looped(low, 0.5f);
}

// The rush of air with a whistle in it: the whistle is what rises audibly with the pitch.
Samples Wind(SynthRandom& random) {
    Samples air = random.Noise(4.5f);
    BandPass(air, 250, 1400);
    Swell(air, random, 0.7f, 0.5f);
    Normalise(air, 0.4f);
    Samples whistle(air.size());
    AddNote(whistle, {.hertz = 520, .length = 4.5f, .amplitude = 0.35f, .timbre = Timbre::SINE}, true);
    Mix(air, whistle, 1);
    Normalise(air, 0.8f);
    return Looped(air, 0.5f);
}

Samples TakeOff(SynthRandom& random) {
    Samples s(SampleCount(0.5f));
    AddNote(s, {.hertz = 140, .length = 0.25f, .amplitude = 0.8f, .timbre = Timbre::SINE, .glideTo = 50});
    Samples snow = random.Noise(0.3f);
    BandPass(snow, 800, 5000);
    Shape(snow, 0.005f, 0.06f);
    Mix(s, snow, 0.5f);
    Shape(s, 0.002f, 0.25f);
    Normalise(s, 0.9f);
    return s;
}

Samples Crowd(SynthRandom& random, float seconds) {
    Samples s(SampleCount(seconds + 0.8f));
    for (int group = 0; group < 6; ++group) {
        Samples voices = random.Noise(seconds + 0.8f);
        BandPass(voices, random.Uniform(250, 500), random.Uniform(1500, 3000));
        Swell(voices, random, random.Uniform(0.15f, 0.4f), 0.3f);
        Mix(s, voices, 1);
    }
    Normalise(s, 0.8f);
    return Looped(s, 0.8f);
}

// A voice on the loudspeakers: buzzy syllables at speaking pitch through a tinny horn.
Samples Speaker(SynthRandom& random, float seconds) {
    Samples s(SampleCount(seconds));
    const float pitch = random.Uniform(110, 180);
    for (float t = 0.3f; t < seconds - 0.8f;) {
        const int syllables = random.Whole(3, 8);
        for (int i = 0; i < syllables; ++i) {
            const float length = random.Uniform(0.1f, 0.22f);
            const float hertz = pitch * random.Uniform(0.9f, 1.2f);
            AddNote(s, {.start = t,
                        .hertz = hertz,
                        .length = length,
                        .amplitude = 0.3f,
                        .timbre = Timbre::BUZZ,
                        .glideTo = hertz * random.Uniform(0.85f, 1.05f)});
            t += length + random.Uniform(0.02f, 0.08f);
        }
        t += random.Uniform(0.4f, 1.0f);
    }
    BandPass(s, 500, 3000);
    Normalise(s, 0.8f);
    return s;
}

Samples Vuvuzela(SynthRandom& random) {
    Samples s(SampleCount(3));
    AddNote(s, {.hertz = 233, .length = 3, .amplitude = 0.5f, .timbre = Timbre::BUZZ}, true);
    Samples breath = random.Noise(3);
    BandPass(breath, 400, 2000);
    Mix(s, breath, 0.05f);
    LowPass(s, 3000);
    Swell(s, random, 0.5f, 0.8f);
    Normalise(s, 0.8f);
    return s;
}

Samples Cheer(SynthRandom& random) {
    Samples s = random.Noise(2);
    BandPass(s, 300, 3000);
    Shape(s, 0.25f, 0.7f);
    for (int i = 0; i < 8; ++i) {
        const float start = random.Uniform(0, 0.4f);
        const float hertz = random.Uniform(300, 500);
        AddNote(s, {.start = start,
                    .hertz = hertz,
                    .length = random.Uniform(0.3f, 0.6f),
                    .amplitude = 0.08f,
                    .timbre = Timbre::BUZZ,
                    .glideTo = hertz * 1.6f});
    }
    Normalise(s, 0.8f);
    return s;
}

Samples Applause(SynthRandom& random) {
    Samples s(SampleCount(3));
    for (int i = 0; i < 260; ++i) {
        const float t = 2.6f * std::pow(random.Uniform(0, 1), 1.6f);
        Samples clap = random.Noise(0.04f);
        BandPass(clap, 900, 5000);
        Shape(clap, 0.001f, 0.008f);
        Mix(s, clap, random.Uniform(0.3f, 1), SampleCount(t));
    }
    Shape(s, 0.05f, 1.4f);
    Normalise(s, 0.8f);
    return s;
}

Samples Tones(float seconds, std::initializer_list<Note> notes) {
    Samples s(SampleCount(seconds));
    for (const Note& note : notes) AddNote(s, note);
    Normalise(s, 0.8f);
    return s;
}

Samples Pop(SynthRandom& random) {
    Samples s = Tones(0.2f, {{.hertz = 300, .length = 0.08f, .amplitude = 0.6f, .glideTo = 1200}});
    Samples drip = random.Noise(0.02f);
    HighPass(drip, 3000);
    Mix(s, drip, 0.1f);
    Shape(s, 0.002f, 0.05f);
    Normalise(s, 0.8f);
    return s;
}

// The burst rises over a few milliseconds after the fade-in, and the clip is stored at a higher
// quality than the others: at theirs the codec smears a noise burst this short over its whole
// block, up to the first sample.
Samples Click(SynthRandom& random) {
    Samples s = random.Noise(0.06f);
    BandPass(s, 2000, 8000);
    Shape(s, 0.008f, 0.004f);
    Normalise(s, 0.7f);
    return s;
}

struct Track {
    const char* path;
    int bpm;
    int root;                   // MIDI note of the key
    std::array<int, 4> chords;  // degrees above the root, one chord every two bars
    Timbre lead;
};

// Sparse chip-tune: bass on the beat, a broken chord in eighths, and a melody on some beats.
Samples Music(SynthRandom& random, const Track& track) {
    const float beat = 60.0f / static_cast<float>(track.bpm);
    const int bars = static_cast<int>(std::round(60 / (4 * beat) / 8)) * 8;
    Samples s(SampleCount(static_cast<float>(bars) * 4 * beat));
    constexpr std::array<int, 7> Scale = {0, 2, 4, 5, 7, 9, 11};
    for (int bar = 0; bar < bars; ++bar) {
        const int chord = track.chords[static_cast<size_t>(bar / 2 % 4)];
        const float barStart = static_cast<float>(bar) * 4 * beat;
        const auto degree = [&](int step) {
            const int d = chord + step;
            return track.root + Scale[static_cast<size_t>(d % 7)] + 12 * (d / 7);
        };
        for (int b = 0; b < 4; b += 2)
            AddNote(s,
                    {.start = barStart + b * beat,
                     .hertz = Hz(degree(0) - 24),
                     .length = beat * 1.5f,
                     .amplitude = 0.25f,
                     .timbre = Timbre::PLUCK},
                    true);
        for (int e = 0; e < 8; ++e)
            AddNote(s,
                    {.start = barStart + e * beat / 2,
                     .hertz = Hz(degree((e % 4) * 2 % 6)),
                     .length = beat / 3,
                     .amplitude = 0.08f,
                     .timbre = Timbre::PLUCK},
                    true);
        // The melody rests in the first and last eighth of the cycle so the loop breathes.
        if (bar >= bars / 8 && bar < bars - bars / 8)
            for (int b = 0; b < 4; ++b)
                if (random.Uniform(0, 1) < 0.55f)
                    AddNote(s,
                            {.start = barStart + b * beat,
                             .hertz = Hz(degree(random.Whole(0, 6)) + 12),
                             .length = beat * random.Uniform(0.4f, 0.9f),
                             .amplitude = 0.12f,
                             .timbre = track.lead},
                            true);
    }
    Normalise(s, 0.7f);
    return s;
}

struct Output {
    std::string path;
    std::function<Samples(SynthRandom&)> make;
    float quality = ClipQuality;
    // The game plays it on repeat: its ends meet, so they are not faded.
    bool loops = false;
};

std::vector<Output> Outputs() {
    using R = SynthRandom;
    std::vector<Output> out = {
        {"Sounds/InRun", [](R& r) { return Rumble(r, 4, 300, 0.25f); }, ClipQuality, true},
        {"Sounds/Flying", Wind, ClipQuality, true},
        {"Sounds/Landing", [](R& r) { return Rumble(r, 4, 700, 0.5f); }, ClipQuality, true},
        {"Sounds/Bounce", TakeOff},
        {"Sounds/Crowd", [](R& r) { return Crowd(r, 8); }, ClipQuality, true},
        {"Sounds/Crowd2", [](R& r) { return Crowd(r, 7); }, ClipQuality, true},
        {"Sounds/Speaker1", [](R& r) { return Speaker(r, 8); }, ClipQuality, true},
        {"Sounds/Speaker2", [](R& r) { return Speaker(r, 8); }, ClipQuality, true},
        {"Sounds/Speaker3", [](R& r) { return Speaker(r, 8); }, ClipQuality, true},
        {"Sounds/Vuvuzela", Vuvuzela, ClipQuality, true},
        {"Sounds/YeeHaw", Cheer},
        {"Sounds/Clap", Applause},
        {"ShortSounds/digi_plink",
         [](R&) { return Tones(0.15f, {{.hertz = Hz(84), .length = 0.04f, .timbre = Timbre::BELL}}); }},
        {"ShortSounds/beep_short_on",
         [](R&) {
             return Tones(0.15f, {{.hertz = Hz(76), .length = 0.06f, .timbre = Timbre::SOFT},
                                  {.start = 0.06f, .hertz = Hz(83), .length = 0.05f, .timbre = Timbre::SOFT}});
         }},
        {"ShortSounds/beep_short_off",
         [](R&) {
             return Tones(0.15f, {{.hertz = Hz(83), .length = 0.06f, .timbre = Timbre::SOFT},
                                  {.start = 0.06f, .hertz = Hz(76), .length = 0.05f, .timbre = Timbre::SOFT}});
         }},
        {"MESSAGE-B_Decline",
         [](R&) {
             return Tones(
                 0.5f, {{.hertz = Hz(64), .length = 0.12f, .timbre = Timbre::SOFT},
                        {.start = 0.14f, .hertz = Hz(60), .length = 0.2f, .timbre = Timbre::SOFT, .glideTo = Hz(58)}});
         }},
        {"MESSAGE-B_Accept",
         [](R&) {
             return Tones(0.5f, {{.hertz = Hz(72), .length = 0.1f, .timbre = Timbre::BELL},
                                 {.start = 0.1f, .hertz = Hz(79), .length = 0.15f, .timbre = Timbre::BELL}});
         }},
        {"ShortSounds/music_marimba_chord",
         [](R&) {
             return Tones(0.9f, {{.hertz = Hz(67), .length = 0.3f, .timbre = Timbre::PLUCK},
                                 {.hertz = Hz(71), .length = 0.3f, .timbre = Timbre::PLUCK},
                                 {.hertz = Hz(74), .length = 0.3f, .timbre = Timbre::PLUCK}});
         }},
        {"ShortSounds/chime_bell_ding",
         [](R&) { return Tones(1.2f, {{.hertz = Hz(88), .length = 0.2f, .timbre = Timbre::BELL}}); }},
        {"ShortSounds/pop_drip", Pop},
        {"ShortSounds/click_04", Click, 0.6f},
        {"Sounds/music_kalimba_on",
         [](R&) {
             return Tones(0.6f, {{.hertz = Hz(74), .length = 0.15f, .timbre = Timbre::PLUCK},
                                 {.start = 0.09f, .hertz = Hz(81), .length = 0.2f, .timbre = Timbre::PLUCK}});
         }},
        {"Sounds/music_marimba_alert_in",
         [](R&) {
             return Tones(0.7f, {{.hertz = Hz(69), .length = 0.1f, .timbre = Timbre::PLUCK},
                                 {.start = 0.1f, .hertz = Hz(73), .length = 0.1f, .timbre = Timbre::PLUCK},
                                 {.start = 0.2f, .hertz = Hz(76), .length = 0.2f, .timbre = Timbre::PLUCK}});
         }},
        {"ShortSounds/pad_glow_coin",
         [](R&) {
             return Tones(
                 1.0f, {{.hertz = Hz(72), .length = 0.4f, .amplitude = 0.2f, .timbre = Timbre::SOFT},
                        {.start = 0.08f, .hertz = Hz(79), .length = 0.4f, .amplitude = 0.2f, .timbre = Timbre::BELL},
                        {.start = 0.16f, .hertz = Hz(84), .length = 0.4f, .amplitude = 0.2f, .timbre = Timbre::BELL}});
         }},
        {"Btndefault", [](R&) { return Tones(0.12f, {{.hertz = Hz(79), .length = 0.03f, .timbre = Timbre::BELL}}); }},
        {"Sounds/CoinsTake",
         [](R&) {
             return Tones(0.5f, {{.hertz = Hz(88), .length = 0.06f, .timbre = Timbre::BELL},
                                 {.start = 0.07f, .hertz = Hz(81), .length = 0.1f, .timbre = Timbre::BELL}});
         }},
        {"Sounds/CoinsAdd",
         [](R&) {
             return Tones(0.5f, {{.hertz = Hz(81), .length = 0.06f, .timbre = Timbre::BELL},
                                 {.start = 0.07f, .hertz = Hz(88), .length = 0.1f, .timbre = Timbre::BELL}});
         }},
        {"Sounds/CoinsAddBig",
         [](R&) {
             return Tones(0.9f, {{.hertz = Hz(81), .length = 0.05f, .timbre = Timbre::BELL},
                                 {.start = 0.06f, .hertz = Hz(85), .length = 0.05f, .timbre = Timbre::BELL},
                                 {.start = 0.12f, .hertz = Hz(88), .length = 0.05f, .timbre = Timbre::BELL},
                                 {.start = 0.18f, .hertz = Hz(93), .length = 0.2f, .timbre = Timbre::BELL}});
         }},
    };
    const Track tracks[] = {
        {"Soundtrack/home/Chillin-with-My-Puzzles", 92, 60, {0, 5, 3, 4}, Timbre::SOFT},
        {"Soundtrack/home/Dreaming-of-the-8-Bit-Days - edit", 120, 62, {0, 3, 4, 0}, Timbre::SOFT},
        {"Soundtrack/home/Rubiks-Dodecahedron - edit", 104, 57, {0, 5, 1, 4}, Timbre::BELL},
        {"Soundtrack/creator/Electric-Raindrops - edit", 112, 64, {0, 4, 5, 3}, Timbre::BELL},
        {"Soundtrack/creator/Mellow-Puzzler - edit", 84, 55, {0, 3, 5, 4}, Timbre::PLUCK},
    };
    for (const Track& track : tracks)
        out.push_back({track.path, [track](R& r) { return Music(r, track); }, MusicQuality});
    return out;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: skijump-tool make-sounds OUTDIR\n");
        return 2;
    }
    const std::filesystem::path root = args[0];
    uint32_t index = 0;
    for (const Output& output : Outputs()) {
        // Each sound has its own stream of draws, so changing one leaves the others as they were.
        SynthRandom random(Seed + 7919 * index++);
        const std::filesystem::path file = root / (output.path + ".ogg");
        std::filesystem::create_directories(file.parent_path());
        Samples samples = output.make(random);
        if (!output.loops) {
            const float peak = Peak(samples);
            FadeEdges(samples, FadeIn, FadeOut);
            Normalise(samples, peak);
        }
        if (!WriteOggVorbis(file.string(), samples, SynthRate, output.quality)) {
            std::fprintf(stderr, "make-sounds: cannot write %s\n", file.string().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

ToolCommand MakeSoundsCommand() { return {"make-sounds", "make-sounds OUTDIR", Run}; }
