// StatisticsScreen: the statistics scene's screen "CanvasStats": a header with the way back and the
// player's own section "StatsHolder", the table of the built-in hills under its column headings.
// The leaderboards beside it come from the game's server, which this game does not reach.
#pragma once

class GameObject;

namespace StatisticsScreen {

constexpr const char* CanvasName = "CanvasStats";
constexpr const char* GridPath = "StatsHolder/Table/Viewport/Content";

// Laid out for the current screen's orientation in the current theme.
GameObject* Build();

}  // namespace StatisticsScreen
