// Gradient: a colour that changes along 0..1, from colour keys and alpha keys (each sorted by
// time, held flat before the first and after the last key). Trails and lines colour along it.
#pragma once

#include <glm/glm.hpp>
#include <vector>

struct GradientColorKey {
    glm::vec3 color{1.0f};
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

class Gradient {
public:
    Gradient() = default;
    // Two keys each: `start` at 0 and `end` at 1.
    Gradient(const glm::vec4& start, const glm::vec4& end);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    glm::vec4 Evaluate(float time) const;
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys; }

private:
    std::vector<GradientColorKey> colorKeys{{glm::vec3(1.0f), 0.0f}, {glm::vec3(1.0f), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
};
