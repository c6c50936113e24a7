// ResultsLines: the texts and sizes of the results table that follow from the match alone: the
// match state's title, the next-athlete line, a row's distance and points, the table's height in
// whole rows and where the table stands on the screen.
#pragma once

#include "competition/match/competitor_member.h"

#include <string>

namespace ResultsLines {

// "SERIES 1", "SERIES 1 RESULTS", ... "FINAL RESULTS"; empty for a state without a title.
std::string StateTitle(MatchState::State state);
// "NEXT ATHLETE: [3 / 51]" for the athlete of order number 2 of 51.
std::string NextAthleteTitle(int athleteIndex, int all);
// A jump's length without unit: " - " before the jump, cut down to 0.5 m (rounding 2) or 0.1 m
// (rounding 1), otherwise two decimals.
std::string DistanceText(float length, int rounding);
// The points, "-" before the first jump; the limited score in brackets where it counts apart.
std::string PointsText(float overall);
std::string PointsLimitedText(float overall, float limited);

enum class Scene { PLAY, RESULTS, CUP, OTHER };

constexpr float RowHeightCompact = 100;
constexpr float RowHeightExpanded = 200;
constexpr float RowGap = 10;
// Lying down, the buttons stand beside the table, so it holds six rows instead of three: in the
// results scene it starts right below the top margin. In the play scene its title bar starts below
// the hill's name, which keeps the room of one row more.
constexpr float LandscapeY = -160;
constexpr float LandscapePlayY = -290;
constexpr float LandscapeReserve = 410;
constexpr float LandscapePlayReserve = LandscapeReserve + 60;
// The cup scene's table stands under the tournament's panel and the results tabs, to their right
// lying down; below it only the panel of its page and competition buttons and the safe margin.
constexpr float CupTopPortrait = 1190;
constexpr float CupTopLandscape = 466;
constexpr float CupBottomReserve = 125 + 48;
constexpr float CupLandscapeX = 364;

// The table's height for whole rows within the canvas' room, less a row's room where the player's
// own row stands under the frame; never below 0, so that a canvas too small for one row shows an
// empty table instead of a turned-over one.
float TableHeight(float canvasHeight, bool portrait, Scene scene, int rows, float rowHeight, bool lastResult = false);
// The table holder's anchored y: hidden far below, shown by scene and orientation.
float HolderY(bool shown, Scene scene, bool portrait, bool network);

}  // namespace ResultsLines
