// The building blocks of skijump-tool's sound generator: seeded noise, simple filters, enveloped
// tones of a few timbres and seamless loops. Everything works on mono samples at one rate and is
// deterministic for a seed, so the generated clips come out the same on every run.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

using Samples = std::vector<float>;

constexpr int SynthRate = 22050;

size_t SampleCount(float seconds);

class SynthRandom {
public:
    explicit SynthRandom(uint32_t seed) : engine(seed) {}
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(engine); }
    int Whole(int from, int to) { return std::uniform_int_distribution<int>(from, to)(engine); }
    Samples Noise(float seconds);

private:
    std::mt19937 engine;
};

enum class Timbre {
    SINE,
    BELL,   // inharmonic partials that ring out
    PLUCK,  // harmonics that die away fast, the higher ones first
    SOFT,   // a rounded square: the beeps and the chip-tune leads
    BUZZ,   // a bright sawtooth: horns and the loudspeaker voice
};

struct Note {
    float start = 0;  // seconds
    float hertz = 440;
    float length = 0.2f;  // seconds until the release begins
    float amplitude = 0.3f;
    Timbre timbre = Timbre::SINE;
    float glideTo = 0;  // a pitch the note slides to over its length; 0 for none
};

// Adds the note; with `wrap` what runs past the end continues at the start, for loops.
void AddNote(Samples& out, const Note& note, bool wrap = false);

void LowPass(Samples& s, float hertz);
void HighPass(Samples& s, float hertz);
void BandPass(Samples& s, float low, float high);
// Multiplies by an attack-then-exponential-decay curve.
void Shape(Samples& s, float attack, float decay);
// Slow random swells between `floor` and 1, changing about every `period` seconds, wrapping.
void Swell(Samples& s, SynthRandom& random, float period, float floor);
// Scales to the given peak.
void Normalise(Samples& s, float peak);
float Peak(const Samples& s);
// Raised-cosine fades from silence over the first `in` seconds and to silence over the last `out`,
// so a clip that is played once starts and stops without a click.
void FadeEdges(Samples& s, float in, float out);
// Cross-fades the last `fade` seconds into the start and drops them, so the clip loops seamlessly.
Samples Looped(Samples s, float fade);
void Mix(Samples& into, const Samples& add, float gain, size_t at = 0);
