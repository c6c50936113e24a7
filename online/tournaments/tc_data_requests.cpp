// Synchronization's tournament data requests: the refresh of the current tournament, the hill of
// its current competition into the cup slot, the player's stored result and the play button.
#include "competition/tournament/tournament_for_play.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/requests/address_table.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_dialogs.h"
#include "online/sync/request_frame.h"
#include "online/sync/synchronization.h"
#include "online/tournaments/tc_data_reply.h"
#include "online/tournaments/tc_hill_reply.h"
#include "online/tournaments/tc_result_query.h"
#include "ui/tournament/tc_info_manager.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* NotAvailable = "TOURNAMENT NOT AVAILABLE";

std::vector<TCInfoManager*> Panels() { return GameObject::FindObjectsOfType<TCInfoManager>(); }

// Nothing is stored as the cup slot's hill: the next refresh downloads it again.
void ForgetSavedHill() {
    // The two ids of -1 are the same values SavedHillIsCurrent falls back on, so a forgotten hill
    // compares like one that was never stored. The uid key keeps its old text.
    Store& store = Store::Current();
    store.SetInt(Synchronization::SavedHillTidKey, -1);
    store.SetInt(Synchronization::SavedHillCidKey, -1);
    store.Save();
}

// Called only after the venue has gone into the cup slot, so the three stored names never run
// ahead of the hill they describe.
void RememberSavedHill(const TCx& hill) {
    Store& store = Store::Current();
    store.SetInt(Synchronization::SavedHillTidKey, hill.tid);
    store.SetInt(Synchronization::SavedHillCidKey, hill.cid);
    store.SetString(Synchronization::SavedHillUidKey, hill.huid);
    store.Save();
}

// Decides whether GetTCData downloads the hill: the tid, cid and uid kept by RememberSavedHill are
// compared with the current competition, and ids that were never stored read as -1.
bool SavedHillIsCurrent(const TCx& current) {
    const Store& store = Store::Current();
    return current.AreTheSame(store.GetInt(Synchronization::SavedHillTidKey, -1),
                              store.GetInt(Synchronization::SavedHillCidKey, -1),
                              store.GetString(Synchronization::SavedHillUidKey));
}

// The cup slot gets the venue of the escaped hill file; a file that does not read says why and
// forgets the stored hill.
bool StoreCupHill(std::string_view escaped) {
    HillSerialization::DeserializeResult read = HillSerialization::Deserialize(escaped, true);
    // Both conditions are needed, since the venue is dereferenced further down and an OK code
    // alone does not show that one is there.
    if (read.code != HillSerialization::DeserializeResultCode::OK || !read.venue) {
        // Open dialogs are closed before the message is shown; in the opposite order the message
        // would be closed along with them.
        RequestDialogs::CloseAll();
        RequestDialogs::ShowInformation(read.code == HillSerialization::DeserializeResultCode::NO_DATA
                                            ? "ERROR - HILL DOES NOT EXIST [12]"
                                            : "ERROR [11]");
        ForgetSavedHill();
        return false;
    }
    HillLoaderXml::AddComplex(*read.venue, DataModel::HillType::KVR_CUP);
    // The names come from CT and not from the reply. That is right only because WalkTCHillReply
    // has matched the reply's names with CT.data before it hands the file over.
    RememberSavedHill(Synchronization::CT.data);
    return true;
}

}  // namespace

// The conditions are a function that reads CT when it is called, not a copy made here, so they
// follow whatever tournament CT holds at that moment.
void Synchronization::SetCT(CustomTournamentConfig tournament) {
    CT = std::move(tournament);
    CurrentCustomTournament::conditions = [] { return ConditionsOf(CT); };
}

// Works in the cup scene only. A refresh still under way is stopped before the new one starts, so
// two of them do not replace CT and ask for hills side by side.
void Synchronization::TCRefresh() {
    if (!GlobalVariables::CompareScene(ScenesNumeration::KVRCup)) return;
    if (TCRefreshC) StopCoroutine(TCRefreshC);
    TCRefreshC = StartCoroutine(GetTCData(IntToText(CT.data.tid)));
}

// Runs the whole refresh in order: the data reply must come first, because it sets the CT that the
// hill and result requests read. With a ticket and a different stored hill, the hill is fetched
// and then the result sent; with a ticket and the same hill, only the result is sent and the
// button shown; without a ticket nothing follows the data.
Routine Synchronization::GetTCData(std::string tid) {
    const std::string query = RequestParameters().Text("tid", tid).Text("uid", GlobalVariables::GetUIDR()).Query();
    // Stays false for both if the reply handler never runs, which ends the refresh without further
    // requests. The handler writes here by reference, so the pair has to live until the request
    // has been awaited.
    std::pair<bool, bool> flags{false, false};
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendBareScriptRequest(AddressTable::Links().getTCDataURL + query,
                                            [&](const std::string& reply) { flags = HandleResponseGetTCData(reply); });
    co_await request;
    const auto [hasTicket, mustDownload] = flags;
    if (hasTicket && mustDownload) {
        Routine hill = GetHillTC(CT.data.tid);
        co_await hill;
    }
    if (hasTicket) {
        Routine result = TCMyResultIE();
        co_await result;
    }
    // After a download the button is left to GetHillTC, which shows it only when the hill was
    // stored, so a failed download does not offer play on the wrong hill.
    if (hasTicket && !mustDownload) ShowPlayButton();
    // Zero tells TCRefresh that there is no routine left to stop.
    TCRefreshC = 0;
}

// Answers whether the player has a ticket and whether the hill must be downloaded. Each failure
// answers false twice and leaves CT and the panels as they were.
std::pair<bool, bool> Synchronization::HandleResponseGetTCData(const std::string& res) {
    if (res.empty()) return {false, false};
    TCDataReply read = ReadTCDataReply(res);
    switch (read.outcome) {
    case TCDataReply::Outcome::NO_DATA: Log::Warning("NO DATA"); return {false, false};
    case TCDataReply::Outcome::NOT_JSON:
        // Of the failures, only this one sends the player back home; the others just write to the
        // log.
        Log::Warning("NO DATA FROM SERVER: " + read.problem);
        if (ManageLevel* level = ManageLevel::Find())
            level->BackToHome({[] { RequestDialogs::ShowInformation(NotAvailable); }});
        return {false, false};
    case TCDataReply::Outcome::INCOMPLETE: Log::Warning("TOURNAMENT DATA: " + read.problem); return {false, false};
    case TCDataReply::Outcome::OK: break;
    }
    // The panel shows JOIN or PLAY by the tournament's own flag, which the reply carries apart.
    read.tournament->data.hasTicket = read.hasTicket;
    // CT has to be replaced before the panels are filled and the stored hill compared, as both
    // read it. The tournament is moved away here, but the ticket flag in the reply is a separate
    // value and can still be returned.
    SetCT(std::move(*read.tournament));
    for (TCInfoManager* panel : Panels()) panel->SetData(CT);
    return {read.hasTicket, !SavedHillIsCurrent(CT.data)};
}

// The button appears only if at least one hill file of the reply reached the cup slot; an empty or
// unmatched reply ends quietly with the button untouched.
Routine Synchronization::GetHillTC(int tid) {
    const std::string query = RequestParameters().Int("tid", tid).Query();
    bool stored = false;
    Routine request = SendBareScriptRequest(AddressTable::Links().getHillTCURL + query,
                                            [&](const std::string& reply) { stored = HandleGetHillTCResponse(reply); });
    co_await request;
    if (stored) ShowPlayButton();
}

bool Synchronization::HandleGetHillTCResponse(const std::string& res) {
    if (res.empty()) return false;
    return WalkTCHillReply(res, CT.data, StoreCupHill);
}

void Synchronization::ShowPlayButton() {
    for (TCInfoManager* panel : Panels()) panel->ShowStartButton(0);
}

Routine Synchronization::TCMyResultIE() {
    // Ends only this routine: GetTCData carries on and may still show the play button.
    if (GameDataSymchronized::IsRivalBanned()) co_return;
    // Read once, so the stored result that is looked up and the ids sent with it name the same
    // competition.
    const int tid = CT.data.tid;
    const int cid = CT.data.cid;
    const TCResultSender sender{.name = ProfileLoaded::SJP_default.MSP.name,
                                .uid = GlobalVariables::GetUIDR(),
                                .did = GlobalVariables::GetDeviceUID(),
                                .level = PlayerProperties::GetPlayerLevel(Level::OVERALL),
                                .rating = PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING),
                                .system = GlobalVariables::GetOSType()};
    const std::string query = TCResultQuery(sender, PlayerProperties::GetTCResult(tid, cid), tid, cid);
    // The server keeps the better result itself; its answer tells the player nothing.
    Routine request = SendScriptRequest(AddressTable::Links().myTCResultURL + query, [](const std::string&) {});
    co_await request;
}
