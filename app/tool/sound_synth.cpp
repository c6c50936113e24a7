/*
 * Renders notes and noise into float buffers and reworks them with filters, envelopes and fades,
 * all at SynthRate. Lengths in seconds become sample counts through SampleCount. AddNote and Mix
 * add to what a buffer already holds, while the filters and envelopes overwrite it, so they affect
 * just the layers added before them. The one lasting state is SynthRandom's engine, which Noise
 * and Swell advance; changing the order of those calls changes the sound for the same seed.
 */
#include "app/tool/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float TwoPi = 2 * std::numbers::pi_v<float>;

float Wave(Timbre timbre, float phase, float age) {
    switch (timbre) {
    case Timbre::SINE: return std::sin(phase);
    case Timbre::BELL:
        return std::sin(phase) + 0.5f * std::exp(-age * 3) * std::sin(phase * 2.76f) +
               0.25f * std::exp(-age * 6) * std::sin(phase * 5.4f);
    case Timbre::PLUCK: {
        float sum = 0;
        // Harmonic h fades at a rate of 4h per second: after 0.25 s the first is down to about
        // 0.37 and the fifth to about 0.007.
        for (int h = 1; h <= 5; ++h) sum += std::exp(-age * 4.0f * static_cast<float>(h)) * std::sin(phase * h) / h;
        return sum;
    }
    case Timbre::SOFT: return std::tanh(3 * std::sin(phase)) * 0.8f;
    case Timbre::BUZZ: {
        float sum = 0;
        for (int h = 1; h <= 8; ++h) sum += std::sin(phase * h) / static_cast<float>(h);
        return sum * 0.6f;
    }
    }
    return 0;
}

float Release(Timbre timbre) {
    switch (timbre) {
    case Timbre::BELL: return 0.9f;
    case Timbre::PLUCK: return 0.5f;
    default: return 0.05f;
    }
}

}  // namespace

// The clamp matters because converting a negative float to size_t is undefined. Fractions are cut
// off; 0.5 s gives 11025 samples.
size_t SampleCount(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * SynthRate); }

Samples SynthRandom::Noise(float seconds) {
    Samples s(SampleCount(seconds));
    std::uniform_real_distribution<float> draw(-1, 1);
    for (float& v : s) v = draw(engine);
    return s;
}

void AddNote(Samples& out, const Note& note, bool wrap) {
    // With an empty buffer the wrap below would be a modulo by zero.
    if (out.empty()) return;
    const float release = Release(note.timbre);
    const size_t count = SampleCount(note.length + release);
    const size_t first = SampleCount(note.start);
    const bool percussive = note.timbre == Timbre::BELL || note.timbre == Timbre::PLUCK;
    // Summed sample by sample, so a glide bends the pitch without a jump in the waveform.
    float phase = 0;
    for (size_t i = 0; i < count; ++i) {
        size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        const float t = static_cast<float>(i) / SynthRate;
        // Stays at 1 through the release, so a glide holds glideTo there; the lower bound keeps a
        // zero length from dividing by zero.
        const float progress = std::min(1.0f, t / std::max(note.length, 1e-3f));
        const float hertz = note.glideTo > 0 ? note.hertz + (note.glideTo - note.hertz) * progress : note.hertz;
        phase += TwoPi * hertz / SynthRate;
        float gain = std::min(1.0f, t / 0.005f);
        if (percussive) gain *= std::exp(-t * 3.0f / (note.length + release));
        // A BELL of length 0.2 has a 0.9 s release, so at 0.65 s this factor is 0.5.
        if (t > note.length) gain *= std::max(0.0f, 1 - (t - note.length) / release);
        out[at] += note.amplitude * gain * Wave(note.timbre, phase, t);
    }
}

void LowPass(Samples& s, float hertz) {
    // One-pole smoothing factor: 1000 Hz gives about 0.25, so each output moves a quarter of the
    // way towards its input.
    const float a = 1 - std::exp(-TwoPi * hertz / SynthRate);
    float y = 0;
    for (float& v : s) v = y += a * (v - y);
}

void HighPass(Samples& s, float hertz) {
    // LowPass overwrites its argument, and the subtraction still needs the unfiltered input.
    Samples low = s;
    LowPass(low, hertz);
    for (size_t i = 0; i < s.size(); ++i) s[i] -= low[i];
}

void BandPass(Samples& s, float low, float high) {
    // Two passes each make the slopes steep enough to hear a band rather than a tilt.
    LowPass(s, high);
    LowPass(s, high);
    HighPass(s, low);
    HighPass(s, low);
}

void Shape(Samples& s, float attack, float decay) {
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = static_cast<float>(i) / SynthRate;
        s[i] *= std::min(1.0f, t / std::max(attack, 1e-4f)) * std::exp(-std::max(0.0f, t - attack) / decay);
    }
}

void Swell(Samples& s, SynthRandom& random, float period, float floor) {
    const size_t step = std::max<size_t>(1, SampleCount(period));
    const size_t points = std::max<size_t>(1, s.size() / step);
    std::vector<float> level(points);
    for (float& l : level) l = random.Uniform(floor, 1);
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(step);
        // The modulo leads the last level back to the first, so a clip of a whole number of steps
        // ends at the level it began with.
        const size_t k = static_cast<size_t>(x) % points;
        const float f = x - std::floor(x);
        const float smooth = f * f * (3 - 2 * f);
        s[i] *= level[k] + (level[(k + 1) % points] - level[k]) * smooth;
    }
}

float Peak(const Samples& s) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    return most;
}

void Normalise(Samples& s, float peak) {
    const float most = Peak(s);
    // A silent or empty clip has no peak to scale by and stays as it is.
    if (most <= 0) return;
    for (float& v : s) v *= peak / most;
}

void FadeEdges(Samples& s, float in, float out) {
    const auto fade = [&](size_t count, auto at) {
        // Capped at half the clip so the two fades cannot overlap: with 100 samples, a fade of 80
        // becomes 50.
        count = std::min(count, s.size() / 2);
        for (size_t i = 0; i < count; ++i)
            at(i) *=
                0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count));
    };
    fade(SampleCount(in), [&](size_t i) -> float& { return s[i]; });
    fade(SampleCount(out), [&](size_t i) -> float& { return s[s.size() - 1 - i]; });
}

Samples Looped(Samples s, float fade) {
    const size_t n = std::min(SampleCount(fade), s.size() / 2);
    const size_t body = s.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // At w = 0 the first sample is wholly s[body], the one that followed the new last sample,
        // so the jump back continues the waveform.
        const float w = static_cast<float>(i) / static_cast<float>(n);
        // Equal-power weights keep noise as loud through the seam as around it.
        s[i] = s[i] * std::sin(w * TwoPi / 4) + s[body + i] * std::cos(w * TwoPi / 4);
    }
    s.resize(body);
    return s;
}

void Mix(Samples& into, const Samples& add, float gain, size_t at) {
    // Grows the target with silence when the added clip reaches past its end.
    if (into.size() < at + add.size()) into.resize(at + add.size());
    for (size_t i = 0; i < add.size(); ++i) into[at + i] += gain * add[i];
}
