// Synchronization's results pages of a custom tournament: the server's page of the panel's
// competition or standings in the current match's competitor list, padded to ten rows, with the
// player's own stored result pinned when the page lacks it, and the results tables redrawn.
#include "competition/control/result_manager.h"
#include "engine/core/game_object.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/replies/reply_records.h"
#include "online/requests/address_table.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "online/tournaments/pinned_own_row.h"
#include "online/tournaments/tc_results_rows.h"
#include "ui/results/results_controller.h"
#include "ui/results/results_items_size_manager.h"
#include "ui/tournament/tc_info_manager.h"

#include <string>
#include <string_view>

namespace {

using ViewType = ResultManager::ResultsViewType;

bool InCupScene() { return GlobalVariables::CompareScene(ScenesNumeration::KVRCup); }

// The current match's competitor list, or none without a match.
CompetitorsManager* MatchList() {
    GameModel* game = GameModeManager::GameModel.get();
    return game && game->match ? &game->match->CompetitorsManager : nullptr;
}

void RedrawResults() {
    for (ResultsController* table : GameObject::FindObjectsOfType<ResultsController>()) table->Refresh();
    for (ResultsItemsSizeManager* sizes : GameObject::FindObjectsOfType<ResultsItemsSizeManager>()) sizes->SetFunc();
}

// A timer that the game has no timers for counts as run out, so that nothing waits for ever.
bool RunOut(const Timers* timers) { return !timers || timers->IsTimerGo(TimerType::KVR_CUP_RESULTS); }

std::string ResultsQuery(ViewType section) {
    return RequestParameters()
        .Int("page", TCInfoManager::page)
        .Int("tid", TCInfoManager::t.data.tid)
        .Int("hill_id", TCInfoManager::cid)
        .Int("section_type", static_cast<int>(section))
        .Query();
}

// The page's rows in the match's list, the player's own row pinned unless the page holds it, and
// empty rows up to ten; a reply for a scene the player has left has no table to go to.
void TakeResultsPage(Synchronization& synchronization, std::string_view reply, bool standings) {
    CompetitorsManager* list = MatchList();
    if (!InCupScene() || !list) return;
    list->ClearList();
    const std::string own = GlobalVariables::GetUIDR();
    int rows = 0;
    bool mine = false;
    for (std::string_view record : SplitRecords(reply, '\0')) {
        if (record.empty()) continue;
        const ReplyFields fields = SplitFields(record);
        // A row short of its fields is skipped.
        if (fields.size() < static_cast<size_t>(TCResultsPage::RowFields)) continue;
        ++rows;
        mine = AddResultsRow(*list, fields, rows, standings, own)->UID == own || mine;
    }
    GameModel* game = GameModeManager::GameModel.get();
    if (game->onlyResultsView) game->match->Iterator.OverrideHillIterator(TCResultsPage::ResultSlot);
    synchronization.ClearMineLocalOverride();
    if (!mine) synchronization.AddMineLocalCompetitionResult();
    for (int index = rows; index < TCResultsPage::LeastRows; ++index)
        synchronization.CreateAndAddVirtualMember(*list, index);
    RedrawResults();
}

}  // namespace

void Synchronization::GetKvrCupLeaderboardScores(bool silent) {
    if (GetTCLeaderboardScoresC) StopCoroutine(GetTCLeaderboardScoresC);
    GetTCLeaderboardScoresC = StartCoroutine(GetTCLeaderboardScoresIE(silent));
}

Routine Synchronization::GetTCLeaderboardScoresIE(bool silent) {
    if (!InCupScene()) co_return;
    if (!silent) {
        if (CompetitorsManager* list = MatchList()) list->ClearList();
        ClearMineLocalOverride();
        RedrawResults();
    }
    co_await NextFrame();
    const ViewType section = ResultManager::view_type;
    if (section == ViewType::COMPETITION) {
        AddMineLocalCompetitionResult(TCInfoManager::t.data.tid, TCInfoManager::cid);
    } else {
        ClearMineLocalOverride();
    }
    RedrawResults();
    if (!silent) co_await NextFrame();
    FindTimers();
    while (!RunOut(timers.Get())) co_await NextFrame();
    const bool standings = section == ViewType::STANDINGS_FINAL;
    Routine request =
        SendScriptRequest(AddressTable::Links().getTCLeaderboardURL + ResultsQuery(section),
                          [this, standings](const std::string& reply) { TakeResultsPage(*this, reply, standings); });
    co_await request;
    if (Timers* running = timers.Get()) running->AcivateTimer(TimerType::KVR_CUP_RESULTS);
    GetTCLeaderboardScoresC = 0;
}

void Synchronization::ClearMineLocalOverride() { PinnedOwnRow::Clear(); }

bool Synchronization::AddMineLocalCompetitionResult(int tidOv, int cidOv) {
    const int tid = tidOv == LowestInt ? CT.data.tid : tidOv;
    const int cid = cidOv == LowestInt ? TCInfoManager::cid : cidOv;
    const TCResultData best = PlayerProperties::GetTCResult(tid, cid);
    if (best.m1 == 0 && best.m2 == 0) {
        ClearMineLocalOverride();
        return false;
    }
    const SkiJumperProfile& profile = ProfileLoaded::Get();
    const OwnResultsRow who{
        .uid = GlobalVariables::GetUIDR(),
        .name = profile.MSP.name,
        .nation = profile.MSP.nation,
        .rating = static_cast<float>(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING)),
        .ranking = PlayerProperties::GetOnlineProperty(OnlinePropertyType::RANK),
        .level = PlayerProperties::GetPlayerLevel(Level::OVERALL)};
    PinnedOwnRow::Pin(OwnResultsMember(who, best));
    return true;
}

void Synchronization::CreateAndAddVirtualMember(CompetitorsManager& CM, int index) { AddEmptyResultsRow(CM, index); }
