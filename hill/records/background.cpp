/*
 * Gives a venue its layer colours, replacing the whole list for preset 0 from a supplier shared by
 * all backgrounds.
 */
#include "hill/records/background.h"

std::function<std::vector<ColorS>()> Background::RandomPresetColors;

Background::Background() : colors(DefaultColors()) {}

std::vector<ColorS> Background::DefaultColors() {
    return {ColorS(0.62f, 0.78f, 0.93f, 1), ColorS(0.47f, 0.6f, 0.75f, 1), ColorS(0.35f, 0.47f, 0.6f, 1),
            ColorS(0.25f, 0.36f, 0.45f, 1), ColorS(0.9f, 0.93f, 0.97f, 1)};
}

void Background::CheckIfNeedToRandomize() {
    if (color_preset != 0) return;
    colors = RandomPresetColors ? RandomPresetColors() : DefaultColors();
}

// Clearing the supplier sends preset 0 back to DefaultColors.
void Background::Reset() { RandomPresetColors = nullptr; }
