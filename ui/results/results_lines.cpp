/*
 * Turns match values into the table's texts and sizes, with no state kept between calls. Lengths
 * and points carry two markers, -1 and -FLT_MAX, which are matched exactly before any number is
 * formatted.
 */
#include "ui/results/results_lines.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

namespace ResultsLines {
namespace {

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace

std::string StateTitle(MatchState::State state) {
    using State = MatchState::State;
    switch (state) {
    case State::CREATING:
    case State::BEFORESERIES1:
    case State::SERIES1: return "SERIES 1";
    case State::AFTERSERIES1: return "SERIES 1 RESULTS";
    case State::SERIES2: return "SERIES 2";
    case State::AFTERSERIES2: return "SERIES 2 RESULTS";
    case State::RESULTS: return "COMPETITION RESULTS";
    case State::END: return "FINAL RESULTS";
    }
    return "";
}

std::string NextAthleteTitle(int athleteIndex, int all) {
    return "NEXT ATHLETE: [" + std::to_string(athleteIndex + 1) + " / " + std::to_string(all) + "]";
}

std::string DistanceText(float length, int rounding) {
    if (length == -1) return " - ";
    if (length == -FLT_MAX) return "";
    // Flooring never credits more than was jumped: 123.74 gives 247 halves, so 123.5, and with
    // rounding 1 it gives 123.7.
    if (rounding == 2) return Fixed(std::floor(length * 2) / 2, 1);
    if (rounding == 1) return Fixed(std::floor(length * 10) / 10, 1);
    return Fixed(length, 2);
}

std::string PointsText(float overall) {
    if (overall == -1) return "-";
    if (overall == -FLT_MAX) return "";
    return Fixed(overall, 1);
}

std::string PointsLimitedText(float overall, float limited) {
    // Brackets appear just for a limited score that is set and differs from the overall one.
    if (overall == -1 || overall == -FLT_MAX || limited == 0 || limited == overall) return "";
    return '(' + Fixed(limited, 1) + ')';
}

// The height ends on a whole row, without the gap after it. In the results scene, upright on a
// 1920 canvas, 1170 is left; with 51 compact rows the pitch of 110 leaves a remainder of 70, so
// 1170 - 70 - 10 = 1090, ten rows and nine gaps.
float TableHeight(float canvasHeight, bool portrait, Scene scene, int rows, float rowHeight, bool lastResult) {
    float h = canvasHeight - (portrait ? 750 : scene == Scene::PLAY ? LandscapePlayReserve : LandscapeReserve);
    if (scene == Scene::CUP) h = canvasHeight - (portrait ? CupTopPortrait : CupTopLandscape) - CupBottomReserve;
    if (lastResult) h -= RowHeightCompact + RowGap;
    const float pitch = rowHeight + RowGap;
    h = std::min(h, rows * pitch);
    if (h < pitch) return 0;
    return h - std::fmod(h, pitch) - RowGap;
}

float HolderY(bool shown, Scene scene, bool portrait, bool network) {
    if (!shown) return 2000;
    switch (scene) {
    case Scene::RESULTS: return portrait ? -350 : LandscapeY;
    case Scene::CUP: return -(portrait ? CupTopPortrait : CupTopLandscape);
    case Scene::PLAY: return portrait ? (network ? -550 : -430) : LandscapePlayY;
    case Scene::OTHER: break;
    }
    // Scene OTHER has no place for the table, so even a shown one gets the hidden position.
    return 2000;
}

}  // namespace ResultsLines
