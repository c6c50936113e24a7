#include "online/hills/online_hills_manager.h"

void OnlineHillsManager::RefreshOnlineHills() {}
void OnlineHillsManager::SwitchOnlineHillsPage(bool) {}
void OnlineHillsManager::SwitchOnlineHillsFilter(bool) {}
void OnlineHillsManager::SwitchOnlineHillsFilterHS(bool) {}
void OnlineHillsManager::SetFilterCustom(const std::string&) {}
std::pair<int, int> OnlineHillsManager::GetHSFilter() const { return {-1, -1}; }
std::string OnlineHillsManager::GetFilterHSTitle(int) { return "ALL"; }
void OnlineHillsManager::SetFilterHSTitle(int) {}
void OnlineHillsManager::ClearFilters() {}
void OnlineHillsManager::SetOnlineHillViewAfterUpload() {}
void OnlineHillsManager::ClearListeners() {}
void OnlineHillsManager::ClearTable() {}
void OnlineHillsManager::UpdateTable(const std::string&) {}
void OnlineHillsManager::LoadHill(const std::string&) {}
void OnlineHillsManager::ContinueDownload() {}
void OnlineHillsManager::ScrollToBottom() {}
void OnlineHillsManager::OpenHill() {}
