/*
 * Gives a new slope its six board and line colours, its indicator range and its fences, with the
 * range taken from the hill size.
 */
#include "hill/records/slope_properties.h"

#include "hill/records/hill_limits.h"

SlopeProperties::SlopeProperties(int hs) {
    const ColorS black(0, 0, 0, 1);
    const ColorS blue(0, 0, 1, 1);
    const ColorS red(1, 0, 0, 1);
    const ColorS darkRed(120 / 255.0f, 0, 35 / 255.0f, 1);
    indicatorsColors = {black, blue, blue, red, red, darkRed};
    linesColors = indicatorsColors;
    indicatorsTextsColors = std::vector<ColorS>(6, ColorS(1, 1, 1, 1));
    // Size 120 gives the range 10..120; size 0 gives 0..0.
    indicatorsStart = hs > 0 ? 10 : 0;
    indicatorsEnd = hs > 0 ? hs : 0;
    fences.reserve(HillLimits::FencesCount);
    for (int i = 0; i < HillLimits::FencesCount; ++i) fences.emplace_back(HillLoader::BezierType::ZJAZD, i);
}
