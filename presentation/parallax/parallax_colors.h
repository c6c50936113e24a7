// ParallaxColors: the background's colour rules as pure functions: the layer colours a venue
// gets (its own, a preset's, or a random palette by game mode), their extension to the layer
// count, the colour distance and the shade of the played hill that matches the background. The
// parallax controller applies them to the scene.
#pragma once

#include "presentation/parallax/parallax_presets.h"

#include <optional>

namespace ParallaxColors {

struct Selection {
    std::vector<glm::vec4> colors;
    // The colour the hill is shaded from, when the look asks for it.
    std::optional<glm::vec4> hillShadeFrom;
};

// Fewer colours than `n`: each missing one is the previous one's RGB x 0.85, alpha 1 (logged);
// more: the surplus is dropped.
std::vector<glm::vec4> ExtendColors(std::vector<glm::vec4> colors, int n);

// A weighted RGB distance on 0..255 channels (the red mean shifts the weights).
float ColourDistance(glm::vec4 c1, glm::vec4 c2);

// The in-run colour: from (c x 55 + 90) / 255, stepping the offset one way until the candidate
// is at least 150 from `c`.
glm::vec4 InRunShade(glm::vec4 c);
// The landing slope and addition colour: (c x 55 + 200) / 255.
glm::vec4 SlopeShade(glm::vec4 c);

// The colours of a background of `n` layers for a venue whose preset is `colorPreset` with the
// stored `venueColors`; P0START draws a random look, shading the hill for some of them.
Selection SelectParallaxColors(int colorPreset, const std::vector<glm::vec4>& venueColors, int n,
                               bool isTrainingSession, const ColorPresets& preset, const UniformSource& random);

}  // namespace ParallaxColors
