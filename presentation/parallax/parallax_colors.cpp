/*
 * Chooses one colour per background layer and works out hill shades from a single reference
 * colour. SelectParallaxColors takes either the venue's stored colours or a generated palette,
 * then passes the result through ExtendColors, so the list leaves with one entry per layer. When
 * it sets hillShadeFrom, that colour is meant for InRunShade and SlopeShade. No state is kept
 * here, and chance enters only through the passed random source.
 */
#include "presentation/parallax/parallax_colors.h"

#include "engine/core/log.h"
#include "engine/ui/color_picker.h"

#include <algorithm>

#include <cmath>

namespace ParallaxColors {

namespace {

constexpr int RandomLook = static_cast<int>(ColorPreset::P0START);

// Needs a non-empty `grey`, whose first entry is returned unchanged about one time in five.
glm::vec4 LightSkyVariant(const std::vector<glm::vec4>& grey, const UniformSource& random) {
    const float v = random(0.5f, 1);
    const float h = random(0, 1);
    const float s = random(25 / 255.0f, 55 / 255.0f);
    glm::vec4 sky(HsvToRgbUnclamped({h, s, v}), 1);
    if (random(0, 1) < 0.2f) sky = grey[0];
    return sky;
}

}  // namespace

// An empty list starts from white, so its first filled entry is already 0.85 grey. A lone white
// with n = 3 becomes 1, 0.85, 0.7225. A negative n gives an empty list.
std::vector<glm::vec4> ExtendColors(std::vector<glm::vec4> colors, int n) {
    if (static_cast<int>(colors.size()) < n) {
        Log::Info("NIE ZGADZAJA SIE KOLORY TU 1:");
        while (static_cast<int>(colors.size()) < n) {
            const glm::vec4 previous = colors.empty() ? glm::vec4(1) : colors.back();
            colors.push_back(glm::vec4(glm::vec3(previous) * 0.85f, 1));
        }
    }
    colors.resize(std::max(n, 0));
    return colors;
}

float ColourDistance(glm::vec4 c1, glm::vec4 c2) {
    const float rMean = (c1.r + c2.r) / 2 * 255;
    const float dr = (c1.r - c2.r) * 255, dg = (c1.g - c2.g) * 255, db = (c1.b - c2.b) * 255;
    return std::sqrt((512 + rMean) * dr * dr / 16 + 4 * dg * dg + (767 - rMean) * db * db / 16);
}

// A grey near 0.45 starts almost on its own candidate (0.45 x 55 + 90 = 114.75 = 0.45 x 255),
// which is why a search is needed. Only the red channel decides its direction.
glm::vec4 InRunShade(glm::vec4 c) {
    const glm::vec3 base = glm::vec3(c) * 55.0f;
    float e = 90;
    auto candidate = [&] { return glm::vec4((base + e) / 255.0f, 1); };
    // The search only ever moves away from the reference, so it always reaches the distance.
    const float step = c.r > candidate().r ? -1.0f : 1.0f;
    while (ColourDistance(c, candidate()) < 150) e += step;
    return candidate();
}

glm::vec4 SlopeShade(glm::vec4 c) { return glm::vec4((glm::vec3(c) * 55.0f + 200.0f) / 255.0f, 1); }

// In training, half the draws give a coloured sky with the hill shaded from it, the other half a
// grey sky with the hill shaded from the last layer. Otherwise 40% are shaded grey, and the
// remaining 60% leave the hill alone; one in five of those (12% overall) may get a light sky if
// the preset allows it.
Selection SelectParallaxColors(int colorPreset, const std::vector<glm::vec4>& venueColors, int n,
                               bool isTrainingSession, const ColorPresets& preset, const UniformSource& random) {
    Selection selection;
    if (colorPreset != RandomLook) {
        selection.colors = venueColors;
    } else {
        // Drawn before the branch is known. The shaded branches replace it with a fresh palette,
        // so removing or moving this draw shifts each later number taken from `random`.
        const std::vector<glm::vec4> grey = ParallaxPresets::GenerateRandomColorsGreyBackground(n, random);
        const float u = random(0, 1);
        auto shadedGrey = [&] {
            selection.colors = ParallaxPresets::GenerateRandomColorsGreyBackground(n, random);
            if (!selection.colors.empty()) selection.hillShadeFrom = selection.colors.back();
        };
        if (isTrainingSession) {
            if (u < 0.5f) {
                selection.colors = ParallaxPresets::GenerateRandomColorsColorBackground(n, random);
                if (!selection.colors.empty()) selection.hillShadeFrom = selection.colors.front();
            } else {
                shadedGrey();
            }
        } else if (u >= 0.6f) {
            shadedGrey();
        } else if (random(0, 1) < 0.2f && preset.CanModifyLayer0() && !grey.empty()) {
            selection.colors = grey;
            selection.colors[0] = LightSkyVariant(grey, random);
        } else {
            selection.colors = grey;
        }
    }
    // Runs for each branch: a venue with five stored colours and seven layers gets two darker ones
    // added. hillShadeFrom was taken earlier and is not affected.
    selection.colors = ExtendColors(std::move(selection.colors), n);
    return selection;
}

}  // namespace ParallaxColors
