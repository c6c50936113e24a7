// Area hill/records: the hill and venue records with their defaults and limits.
// Background: a venue's sky and parallax background kind and its layer colours. Preset 0 asks
// for fresh random colours at every full load.
#pragma once

#include "hill/records/color_s.h"

#include <functional>
#include <vector>

struct Background {
    static constexpr const char* XmlName = "Background";

    int type = 1;
    int color_preset = 0;
    std::vector<ColorS> colors;

    Background();

    // The colours of the first preset (P0START), one per background layer.
    static std::vector<ColorS> DefaultColors();
    // Supplies the colours of a randomly chosen preset; the background presets of the
    // presentation set it. Without one, the first preset's colours are used.
    static std::function<std::vector<ColorS>()> RandomPresetColors;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    void CheckIfNeedToRandomize();

    template <class V>
    void Members(V& v) {
        v.Field("type", type);
        v.Field("color_preset", color_preset);
        v.Field("colors", colors);
    }
    bool operator==(const Background&) const = default;
};
