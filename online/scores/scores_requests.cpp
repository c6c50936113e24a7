// Synchronization's scores, world records and leaderboard requests.
#include "online/sync/synchronization.h"

void Synchronization::SendUserDataScore(bool) {}
void Synchronization::GetLeaderboardWithCache(bool) {}
void Synchronization::GetLeaderboardData() {}
Routine Synchronization::GetLeaderboardScores() { co_return; }
void Synchronization::SaveGlobalPlace(int, int, int) {}
void Synchronization::CacheLeaderboard(int, const std::string&) {}
Routine Synchronization::GetRecords() { co_return; }
void Synchronization::GetRecordsTop10() {}
Routine Synchronization::GetRecordsTop10IE() { co_return; }
