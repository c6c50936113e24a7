// ParallaxPresets: the 22 background colour presets (P0START, the random look, holds P1's
// colours) and the random palettes drawn for a venue that asks for a random look. The venue's
// background record, the parallax controllers and the hill creator's colour pickers read them.
// Every random draw goes through the given source, uniform in [a, b).
#pragma once

#include "hill/geometry/linear_function_calculator.h"
#include "presentation/parallax/color_presets.h"

#include <functional>

using UniformSource = std::function<float(float a, float b)>;

class ParallaxPresets {
public:
    // The entry of `key`, or of a key drawn from 0..GetCount() - 1 when there is none.
    static const ColorPresets& Get(int key, const UniformSource& random);
    static const ColorPresets& Get(int key);
    static int GetCount() { return 22; }

    // A grey sky over ever more saturated tints of one hue.
    static std::vector<glm::vec4> GenerateRandomColorsGreyBackground(int n, const UniformSource& random);
    // A coloured sky over ever darker greys.
    static std::vector<glm::vec4> GenerateRandomColorsColorBackground(int n, const UniformSource& random);
    // Through HSV and back, alpha 1; the dimming value is not applied.
    static glm::vec4 ConvertColor(glm::vec4 color, float dimValue);
    // The saturation added per layer of a grey palette: 0.15 - 0.002 s.
    static const LinearFunctionCalculator& SaturationStep();
};

// The engine's process-wide uniform source.
float GlobalUniform(float a, float b);
