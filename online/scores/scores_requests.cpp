// Synchronization's scores, world records and leaderboard requests. Each failed request logs its
// failure in the request frame; the records requests also tell the player, since the records
// screen would otherwise wait on nothing.
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/player/player_properties.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/store/game_meta_data.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/leaderboards/leaderboard_controller.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/records_top_manager.h"
#include "online/requests/address_table.h"
#include "online/requests/request_parameters.h"
#include "online/scores/records_payloads.h"
#include "online/scores/score_summary.h"
#include "online/scores/world_records_reply.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "profile/statistics/player_panel_manager.h"

#include <optional>
#include <utility>

namespace {

// Different texts let the player's report tell which of the records requests failed.
constexpr const char* RecordsUploadError = "ERROR [59]";
constexpr const char* WorldRecordsError = "ERROR [58]";
constexpr const char* TopRecordsError = "ERROR [57]";

// The zeros are what a scene without a selector gets: the first page of type 0, which
// LeaderboardCache maps to the score cache.
struct LeaderboardChoice {
    int page = 0;
    int type = 0;
};

// The page and type of the scene's selector, the last one when there are several.
LeaderboardChoice SelectedLeaderboard() {
    const std::vector<LeaderboardManager*> selectors = GameObject::FindObjectsOfType<LeaderboardManager>();
    if (selectors.empty()) return {};
    return {selectors.back()->GetLeaderboardPage(), selectors.back()->GetLeaderboardType()};
}

bool OnStatisticsScene() { return GlobalVariables::CompareScene(ScenesNumeration::StatsScene); }

// The handler keeps the pointer and not a copy of the text, so `text` must outlive the request.
// The string constants above do.
FailureHandler ShowError(const char* text) {
    return [text] { Dialogs::ShowSimpleDialog(text, true, true); };
}

}  // namespace

// The records are read once and serve both requests, so the jump total in the summary is counted
// over the same list that is uploaded.
void Synchronization::SendUserDataScore(bool withRecords) {
    if (GlobalVariables::IsOffline()) return;
    const std::vector<RecordData> records = BuiltInRecords();
    const ScoreSummary summary = CurrentScoreSummary(records);
    SendScores(summary.uid, summary.name, summary.level, summary.score, summary.jumpsAll, summary.coinsQuantity);
    if (withRecords) SendRecords(summary.uid, records);
}

void Synchronization::SendScores(const std::string& uid, const std::string& name, float level, float score,
                                 int jumpsall, int coinsQuantity) {
    StartCoroutine(PostScores(uid, name, level, score, jumpsall, coinsQuantity));
}

void Synchronization::SendRecords(const std::string& uid, const std::vector<RecordData>& records) {
    StartCoroutine(PostRecords(uid, records));
}

// Not a coroutine itself: the summary and the query are built during the call, and the returned
// routine already owns the finished address. Statistics that change while the request is under way
// do not alter what is sent.
Routine Synchronization::PostScores(std::string uid, std::string name, float level, float score, int jumpsall,
                                    int coinsQuantity) {
    const ScoreSummary summary{std::move(uid), std::move(name), level, score, jumpsall, coinsQuantity};
    const std::string query = ScoreQuery(summary, GameDataSymchronized::IsRivalBanned());
    return SendScriptRequest(AddressTable::Links().addScoreURL + query, [this](const std::string& reply) {
        const std::optional<ScorePlace> place = ReadScorePlace(reply);
        // A reply that is not two integers leaves the stored place and the leaderboard untouched.
        if (!place) return;
        SaveGlobalPlace(0, place->place, place->players);
        // Passing true goes past the cache, since a page cached earlier may predate the score just
        // sent. Fetching from within the reply handler makes sure the server has answered the
        // score first.
        GetLeaderboardWithCache(true);
    });
}

// The parameters are taken by value because this is a coroutine: its frame keeps them while the
// caller's list may already be gone.
Routine Synchronization::PostRecords(std::string uid, std::vector<RecordData> records) {
    Log::Info("POST RECORDS START");
    // A banned player uploads no records at all, whereas PostScores still sends a score of 0. The
    // start line above is logged in either case.
    if (GameDataSymchronized::IsRivalBanned()) co_return;
    std::optional<std::string> payload = RecordsPayload(records);
    // The reason was already logged when the payload was written, so stopping here needs no
    // further message or dialog.
    if (!payload) co_return;
    const std::string query = RequestParameters()
                                  .Text("uid", uid)
                                  .Text("did", GlobalVariables::GetDeviceUID())
                                  .Int("bi", GlobalVariables::GetBuildIndex())
                                  .Query();
    // Kept in a local before it is awaited, for the reason given at ReportedRequest.
    Routine request = SendScriptRequest(
        AddressTable::Links().uploadRecordsURL + query, {"recordsData", std::move(*payload)},
        [](const std::string& reply) { Log::Info("OUPUT: " + reply); }, ShowError(RecordsUploadError));
    co_await request;
}

// Fetches at once when told to; otherwise it shows the cached first page of the selected type if
// there is one. Other pages are never cached, so they go to the server each time.
void Synchronization::GetLeaderboardWithCache(bool GetDataInstant) {
    if (GetDataInstant) {
        GetLeaderboardData();
        return;
    }
    const LeaderboardChoice choice = SelectedLeaderboard();
    if (choice.page != 0) {
        GetLeaderboardData();
        return;
    }
    const std::string* cache = LeaderboardCache(choice.type);
    // A type without a cache neither draws nor fetches on this path.
    if (!cache) return;
    // The same limit as in GetLeaderboardScores, which stores only replies longer than one
    // character. An empty cache, as before the first reply, therefore leads to a fetch.
    if (cache->size() <= 1) {
        GetLeaderboardData();
        return;
    }
    if (!OnStatisticsScene()) return;
    if (GameObject* table = GameObject::Find(LeaderboardController::ObjectName))
        if (auto* controller = table->GetComponent<LeaderboardController>())
            controller->UpdateTable(*cache, 0, choice.type);
}

void Synchronization::GetLeaderboardData() {
    if (!GlobalVariables::IsOffline()) StartCoroutine(GetLeaderboardScores());
}

Routine Synchronization::GetLeaderboardScores() {
    const LeaderboardChoice choice = SelectedLeaderboard();
    const std::string query = RequestParameters().Int("page", choice.page).Int("resultsType", choice.type).Query();
    // `choice` is captured as it was when the request was made, so the reply is filed under the
    // page and type that were asked for even if the selector has moved since.
    return SendScriptRequest(AddressTable::Links().getScoresURL + query, [this, choice](const std::string& reply) {
        // Done before the scene check, so a first page that arrives after the player has left the
        // statistics is still kept for the next visit.
        if (choice.page == 0 && reply.size() > 1) CacheLeaderboard(choice.type, reply);
        if (!OnStatisticsScene()) return;
        for (LeaderboardController* controller : GameObject::FindObjectsOfType<LeaderboardController>())
            controller->UpdateTable(reply, choice.page, choice.type);
    });
}

void Synchronization::SaveGlobalPlace(int type, int my, int all) {
    // Only type 0 has a stored place. It is written before the panels refresh, and the panels
    // refresh for any type.
    if (type == 0) {
        PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_RANK, my);
        PlayerProperties::SetOnlineProperty(OnlinePropertyType::LEADERBOARD_ALL_PLAYERS, all);
    }
    for (PlayerPanelManager* panel : GameObject::FindObjectsOfType<PlayerPanelManager>()) panel->RefreshPanel();
}

void Synchronization::CacheLeaderboard(int type, const std::string& content) {
    if (std::string* cache = LeaderboardCache(type)) *cache = content;
}

// Returns a pointer into this object, or null for an unknown type; both callers test for null. One
// mapping for reading and writing keeps the two from using different caches for the same type.
std::string* Synchronization::LeaderboardCache(int type) {
    switch (type) {
    case 0: return &leaderboardScoreCache;
    case 1: return &leaderboardRatingCache;
    case 2: return &leaderboardCoinsCache;
    case 3: return &leaderboardJumpsCache;
    default: return nullptr;
    }
}

// Has no offline check of its own. The home timers call it after StartRun has made that check, and
// another caller must do likewise.
Routine Synchronization::GetRecords() {
    return SendScriptRequest(
        AddressTable::Links().RecordsURL, {"hill_picks", HillPicksPayload()},
        [](const std::string& reply) {
            Log::Info("RESPONSE CCD: " + reply);
            StoreWorldRecords(reply);
        },
        ShowError(WorldRecordsError));
}

void Synchronization::GetRecordsTop10() {
    if (!GlobalVariables::IsOffline()) StartCoroutine(GetRecordsTop10IE());
}

Routine Synchronization::GetRecordsTop10IE() {
    return SendScriptRequest(
        AddressTable::Links().RecordsTop10URL, {"hill_picks", HillPicksPayload()},
        [](const std::string& reply) {
            Log::Info("result: " + reply);
            // Asked when the reply arrives, not when the request starts, because the player may
            // have changed scene in between.
            if (!OnStatisticsScene()) return;
            const HillPick first = GameMetaData::GetHillPick(0);
            for (RecordsTopManager* viewer : GameObject::FindObjectsOfType<RecordsTopManager>()) {
                // Each viewer gets the whole reply before it is told which hill to show; the first
                // hill of the catalogue is the opening choice.
                viewer->DataDownloaded(reply);
                viewer->ShowDataOf(first.CID, first.HID);
            }
        },
        ShowError(TopRecordsError));
}
