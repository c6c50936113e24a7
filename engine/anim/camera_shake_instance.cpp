/*
 * Makes a shake's three-axis offset from one-dimensional noise scaled by a fade level. Update
 * moves the fade, then the position along the noise, then samples one curve per axis. The two fade
 * speeds carry the state: at most one is above 0, since starting either fade clears the other.
 */
#include "engine/anim/camera_shake_instance.h"

#include "engine/core/assert.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The gradient at lattice point `i`: a slope in -1..1.
float Gradient(int32_t i, uint32_t seed) {
    // The low 16 bits map 0 to -1 and 65535 to 1.
    return static_cast<float>(Hash(static_cast<uint32_t>(i) * 0x9E3779B9u + seed) & 0xFFFF) / 32767.5f - 1.0f;
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds,
                                         bool sustained, uint32_t seed)
    : magnitude(magnitude), roughness(roughness), sustained(sustained), fadeOutSeconds(fadeOutSeconds), seed(seed) {
    SKIJUMP_ASSERT(fadeOutSeconds >= 0);
    StartFadeIn(fadeInSeconds);
}

void CameraShakeInstance::StartFadeIn(float seconds) {
    SKIJUMP_ASSERT(seconds >= 0);
    fadeOutSpeed = 0;
    if (seconds <= 0) {
        fade = 1;
        fadeInSpeed = 0;
    } else {
        fadeInSpeed = 1.0f / seconds;
    }
    // Update starts the fade-out only while fading in, so a one-off shake already at full strength
    // must start it here.
    if (fade >= 1 && !sustained) StartFadeOut(fadeOutSeconds);
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    SKIJUMP_ASSERT(seconds >= 0);
    fadeInSpeed = 0;
    sustained = false;
    if (seconds <= 0) {
        fade = 0;
        finished = true;
    } else {
        // The speed is for a whole fade: from 0.5 with 2 seconds asked, 0 is reached after 1
        // second.
        fadeOutSpeed = 1.0f / seconds;
    }
}

// The curve passes through 0 at every whole `t`. Using floor keeps `f` within 0..1 for negative
// `t` too.
float CameraShakeInstance::Noise(float t, uint32_t seed) {
    float cell = std::floor(t);
    int32_t i = static_cast<int32_t>(cell);
    float f = t - cell;
    // Perlin's fade curve keeps the noise smooth across lattice points.
    float s = f * f * f * (f * (f * 6 - 15) + 10);
    float a = Gradient(i, seed) * f;
    float b = Gradient(i + 1, seed) * (f - 1);
    // The 1-D gradient noise peaks at +-0.5; doubled it spans about -1..1.
    return std::clamp(2.0f * (a + (b - a) * s), -1.0f, 1.0f);
}

glm::vec3 CameraShakeInstance::Update(float seconds) {
    if (finished) return glm::vec3(0);
    if (fadeInSpeed > 0) {
        fade = std::min(1.0f, fade + fadeInSpeed * seconds);
        if (fade >= 1) {
            fadeInSpeed = 0;
            if (!sustained) StartFadeOut(fadeOutSeconds);
        }
    } else if (fadeOutSpeed > 0) {
        fade = std::max(0.0f, fade - fadeOutSpeed * seconds);
        if (fade <= 0) finished = true;
    }
    // The fade also scales the step, so a fading shake slows down as it shrinks.
    tick += seconds * roughness * scaleRoughness * fade;
    float amplitude = magnitude * scaleMagnitude * fade;
    return glm::vec3(Noise(tick, seed), Noise(tick, seed + 1), Noise(tick, seed + 2)) * amplitude;
}
