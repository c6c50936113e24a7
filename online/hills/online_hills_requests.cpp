// Synchronization's online hills requests.
#include "online/sync/synchronization.h"

void Synchronization::GetOnlineHillsFunction() {}
Routine Synchronization::GetOnlineHills() { co_return; }
void Synchronization::LoadOnlineHill(const std::string&, bool, const std::string&) {}
Routine Synchronization::GetOnlineHill(std::string, bool) { co_return; }
void Synchronization::UploadHillCall(int, const std::string&) {}
void Synchronization::ReportHillCall(int, const std::string&) {}
Routine Synchronization::UploadHill(int, bool, std::string) { co_return; }
void Synchronization::DeleteHillCall(const std::string&, const std::string&) {}
Routine Synchronization::DeleteHill(std::string, std::string) { co_return; }
void Synchronization::RateHillCall(const std::string&, int) {}
Routine Synchronization::RateHill(std::string, int) { co_return; }
void Synchronization::PassDownloadContinue(float, bool) {}
void Synchronization::PassUploadContinue(float, const std::string&) {}
