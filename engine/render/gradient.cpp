/*
 * Evaluates a colour gradient by sampling two independent key lists, one for colour and one for
 * alpha, with the same piecewise linear lookup. SetKeys sorts both lists, and the lookup depends
 * on that order.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace {
template <typename Key, typename Value>
Value Sample(const std::vector<Key>& keys, float t, Value Key::*member, Value fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return keys.front().*member;
    if (t >= keys.back().time) return keys.back().*member;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        float span = keys[i].time - keys[i - 1].time;
        float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
        return keys[i - 1].*member + (keys[i].*member - keys[i - 1].*member) * f;
    }
    return keys.back().*member;
}
}  // namespace

Gradient::Gradient(const glm::vec4& start, const glm::vec4& end) {
    SetKeys({{glm::vec3(start), 0.0f}, {glm::vec3(end), 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    // Stable, so keys sharing a time keep their given order and form a hard step from the first to
    // the last.
    std::stable_sort(colors.begin(), colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphas.begin(), alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys = std::move(colors);
    alphaKeys = std::move(alphas);
}

glm::vec4 Gradient::Evaluate(float time) const {
    glm::vec3 color = Sample(colorKeys, time, &GradientColorKey::color, glm::vec3(1.0f));
    float alpha = Sample(alphaKeys, time, &GradientAlphaKey::alpha, 1.0f);
    return glm::vec4(color, alpha);
}
