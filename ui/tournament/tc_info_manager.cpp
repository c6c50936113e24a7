#include "ui/tournament/tc_info_manager.h"

void TCInfoManager::SetData(const CustomTournamentConfig& shown) {
    t = shown;
    cid = t.data.cid;
}

void TCInfoManager::ShowStartButton(float) {}
