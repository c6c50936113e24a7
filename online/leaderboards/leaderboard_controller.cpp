#include "online/leaderboards/leaderboard_controller.h"

void LeaderboardController::RefreshMyScoreText(int) {}
void LeaderboardController::ClearTable(int) {}
void LeaderboardController::UpdateTable(const std::string&, int, int) {}
void LeaderboardController::UpdateMyScore(int) {}
void LeaderboardController::SetButtonActive() {}
