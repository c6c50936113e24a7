// CameraShakeInstance: one running camera shake: smooth noise of a magnitude (how far) and a
// roughness (how fast), faded in and out. Plain logic, advanced by CameraShaker each frame; the
// shaker sums the offsets of all its instances.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

class CameraShakeInstance {
public:
    // A sustained shake runs until told to fade out; a one-off shake fades out after fading in.
    // Fades last 0 seconds (at once) or more.
    CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds, bool sustained,
                        uint32_t seed);

    // Per-frame modifiers of the game (the camera scales the shake by the jumper's speed).
    float scaleMagnitude = 1.0f;
    float scaleRoughness = 1.0f;
    // How the noise turns into metres of position and degrees of rotation on each axis.
    glm::vec3 positionInfluence{0.15f};
    glm::vec3 rotationInfluence{1.0f};

    float Magnitude() const { return magnitude; }
    float Roughness() const { return roughness; }
    // 0..1: the fade's progress (1 at full strength).
    float Fade() const { return fade; }
    bool Finished() const { return finished; }

    void StartFadeOut(float seconds);
    void StartFadeIn(float seconds);

    // Advances by `seconds` and returns the noise (each axis within +-magnitude x modifiers).
    glm::vec3 Update(float seconds);

    // Smooth gradient noise in -1..1 over `t`, a different curve for each `seed`.
    static float Noise(float t, uint32_t seed);

private:
    float magnitude;
    float roughness;
    bool sustained;
    float fade = 0.0f;
    float fadeInSpeed = 0.0f;   // per second; 0 once faded in
    float fadeOutSpeed = 0.0f;  // per second; 0 until fading out
    float fadeOutSeconds;
    float tick = 0.0f;
    uint32_t seed;
    bool finished = false;
};
