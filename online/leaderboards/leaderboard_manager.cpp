#include "online/leaderboards/leaderboard_manager.h"

void LeaderboardManager::Refresh() {}
void LeaderboardManager::SwitchLeaderboard(bool) {}
void LeaderboardManager::SwitchLeaderboardType(bool) {}
std::string LeaderboardManager::GetTitle(int) { return "XD"; }
