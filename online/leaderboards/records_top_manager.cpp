#include "online/leaderboards/records_top_manager.h"

void RecordsTopManager::ShowDataOf(int, int) {}
void RecordsTopManager::DataDownloaded(const std::string&) {}
void RecordsTopManager::SwitchHill(bool) {}
