/*
 * Supplies layer colours from two sources: a fixed table of palettes looked up by number, and two
 * generators that draw a palette by chance. The table is turned into ColorPresets once, on first
 * use, and handed out by reference. The generators work in hue, saturation and value, and convert
 * each layer through Hsv. They contrast sky and hills in opposite ways, one with a grey sky and
 * the other with a coloured one.
 */
#include "presentation/parallax/parallax_presets.h"

#include "engine/ui/color_picker.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/helpers/common_functions.h"

#include <array>
#include <cmath>
#include <map>

namespace {

using Row = std::vector<const char*>;

// Layer 0 (the sky) first.
const std::array<Row, 21> PresetHexes = {{
    {"E1E0AD", "ACCFA8", "7DAB87", "64876B", "3A6B55"},
    {"FEFFDD", "FFDA7F", "FFAF1C", "FF8138", "FF2828"},
    {"D1FFF6", "9ED3FF", "6D9BFF", "5E85DB", "292FDB"},
    {"FFFA97", "FFE4D2", "FFAEC9", "E899E8", "A349A4"},
    {"202B55", "1B1A37", "111440", "002851", "1F1F1F"},
    {"FFAEC9", "FA4951", "692658", "161648", "0A0A26"},
    {"82A2F4", "B9BDBB", "FCF7B1", "FDC066", "FC8967"},
    {"1F1F1F", "710011", "880015", "720340", "750075"},
    {"FFE473", "FEC41B", "FEAE1B", "EC821C", "A03C1B"},
    {"FEDBC5", "FE804E", "FF573D", "BC273B", "71002C"},
    {"F9C177", "EF9D85", "DC9287", "AC928C", "698088"},
    {"BCD7B6", "D09469", "BE9965", "979656", "657748"},
    {"C8D0FE", "497BFE", "4A3DFF", "282ECA", "1D007E"},
    {"595C4A", "354A46", "1E2C2B", "0E1A17", "050707"},
    {"485E75", "304A63", "283D58", "313756", "1F2643"},
    {"96FBFF", "72BBFF", "C175FF", "FF7AF8", "FF5993"},
    {"D3FFE1", "70FF77", "32FF9F", "C5FF70", "E5FF54"},
    {"E9E9E9", "C3C3C3", "A4A4A4", "7F7F7F", "555555"},
    {"FF162E", "E41E2D", "BE1E37", "711E37", "2F1E37"},
    {"707070", "706F62", "7F7D63", "969160", "AFA962", "C1B853", "DBCF51"},
    {"D3FFE1", "FFA968", "FF6D77", "FF3F6F", "FF0043"},
}};

// Row p - 1 becomes key p, so the 21 rows fill keys 1 to 21. Adding a row extends the keys by
// itself.
const std::map<int, ColorPresets>& Dictionary() {
    static const std::map<int, ColorPresets> presets = [] {
        std::map<int, ColorPresets> built;
        for (int p = 1; p <= static_cast<int>(PresetHexes.size()); ++p) {
            std::vector<glm::vec4> colors;
            for (const char* hex : PresetHexes[p - 1]) colors.push_back(ColorsLibrary::hexToColor(hex));
            built.emplace(p, ColorPresets(colors, true, false));
        }
        // Key 0 repeats the first row, so the keys run from 0 without a gap and a drawn index can
        // be used directly.
        built.emplace(0, built.at(1));
        return built;
    }();
    return presets;
}

glm::vec4 Hsv(float h, float s, float v) { return glm::vec4(HsvToRgbUnclamped({h - std::floor(h), s, v}), 1); }

}  // namespace

float GlobalUniform(float a, float b) { return CommonFunctions::RandomRange(a, b); }

// An unknown key yields a random preset, possibly a different one on each call. The clamp covers a
// draw equal to the upper bound: with a count of 22, 22 becomes 21. The reference points into a
// static map and stays valid.
const ColorPresets& ParallaxPresets::Get(int key, const UniformSource& random) {
    const auto& presets = Dictionary();
    auto found = presets.find(key);
    if (found != presets.end()) return found->second;
    const int drawn = static_cast<int>(random(0, static_cast<float>(GetCount())));
    return presets.at(std::clamp(drawn, 0, GetCount() - 1));
}

const ColorPresets& ParallaxPresets::Get(int key) { return Get(key, GlobalUniform); }

const LinearFunctionCalculator& ParallaxPresets::SaturationStep() {
    static const LinearFunctionCalculator step({0, 50}, {0.15f, 0.05f});
    return step;
}

// The sky has saturation 0, and all layers share one brightness. Saturation builds up from layer
// to layer, by a step that depends on the value reached plus a little noise. The hue noise does
// not add up: each layer varies by at most 0.05 around the same `h`.
std::vector<glm::vec4> ParallaxPresets::GenerateRandomColorsGreyBackground(int n, const UniformSource& random) {
    std::vector<glm::vec4> colors;
    if (n <= 0) return colors;
    const float v = random(0.3f, 0.75f);
    const float h = random(0, 1);
    colors.push_back(Hsv(h, 0, v));
    float s = 0;
    for (int k = 1; k < n; ++k) {
        const float dh = random(-0.05f, 0.05f);
        s += SaturationStep().CalculateParameter(s);
        s += random(-0.05f, 0.05f);
        colors.push_back(Hsv(h + dh, s, v));
    }
    return colors;
}

// Only the sky carries colour; the layers after it are greys that darken step by step. Starting
// from v = 0.8 with draws of 0.1, they get 0.7, 0.6, 0.5.
std::vector<glm::vec4> ParallaxPresets::GenerateRandomColorsColorBackground(int n, const UniformSource& random) {
    std::vector<glm::vec4> colors;
    if (n <= 0) return colors;
    float v = random(0.5f, 0.9f);
    const float h = random(0, 1);
    const float s = random(0.1f, 1);
    colors.push_back(Hsv(h, s, v));
    for (int k = 1; k < n; ++k) {
        v -= random(0.025f, 0.2f);
        colors.push_back(Hsv(h, 0, v));
    }
    return colors;
}

// The alpha passed in is dropped and replaced by 1, and the second argument has no effect on the
// result.
glm::vec4 ParallaxPresets::ConvertColor(glm::vec4 color, float) {
    return glm::vec4(HsvToRgbUnclamped(RgbToHsv(glm::vec3(color))), 1);
}
