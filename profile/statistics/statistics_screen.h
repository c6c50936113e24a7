// StatisticsScreen: the statistics scene's screen "CanvasStats": a header with the way back, the
// tab bar over its three sections (the leaderboards "LeaderboardHolder", the top records of the
// built-in hills "RecordsHolder" and the player's own statistics "StatsHolder") and the swipe
// field over them that turns the leaderboard's pages and the records' hills. The first two are
// filled by the online services from the game's server; without one they say the game is offline.
#pragma once

#include <string>

class GameObject;

namespace StatisticsScreen {

constexpr const char* CanvasName = "CanvasStats";
constexpr const char* GridPath = "Body/Sections/StatsHolder/Table/Viewport/Content";
constexpr const char* LeaderboardHolderPath = "CanvasStats/Body/Sections/LeaderboardHolder";
constexpr const char* RecordsHolderPath = "CanvasStats/Body/Sections/RecordsHolder";
constexpr const char* SwipeFieldName = "GesturesField";
constexpr const char* TabLabels[] = {"LEADERS", "RECORDS", "MY STATS"};

// Laid out for the current screen's orientation in the current theme; `online` leaves the two
// server-fed sections empty for the online services to fill.
GameObject* Build(bool online);

}  // namespace StatisticsScreen
