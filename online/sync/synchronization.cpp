/*
 * Chooses by the current scene what to fetch from the server, and makes the requests for game
 * data, preferences, messages, duel counts and trophy codes. StartRun is the way into the
 * schedule; on the home scene it hands over to RunHomeTimers, which runs the groups whose timers
 * are due. Most requests come as a pair: a void method that checks for offline play and starts the
 * coroutine, and one that builds the address and names the reply's handler. Two flags in the store
 * tell the schedule about play on other scenes.
 */
#include "online/sync/synchronization.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/gamedata/award_resources.h"
#include "online/gamedata/banner_messages_reply.h"
#include "online/gamedata/duel_players_count_reply.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/gamedata/prefs_changer.h"
#include "online/requests/address_table.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"
#include "online/sync/request_frame.h"
#include "online/sync/trophy_code_request.h"

#include <string>
#include <utility>

namespace {

// Set when a duel or an online world cup starts; the home scene's schedule clears it.
constexpr const char* JustPlayedOnline = "JUST_PLAYED_ONLINE";
// Set when the player beats a personal record on a hill; the 30-second group clears it.
constexpr const char* RecordJustBeaten = "RECORD_JUST_BEATED_NEED_UPDATE";

// Callers that want no progress pass an empty callback, which calling directly would make throw.
void Report(const Synchronization::StatusCallback& status, int value) {
    if (status) status(value);
}

// The game data and the award resources name the same three things: the build, the user, the device.
std::string WithGameDataParameters(const std::string& address) {
    // The address must already end in "?", as the ones from the address table used here do.
    return address + RequestParameters()
                         .Int("buildIndex", GlobalVariables::GetBuildIndex())
                         .Text("uid", GlobalVariables::GetUIDR())
                         .Text("did", GlobalVariables::GetDeviceUID())
                         .Query();
}

// A request whose caller hears 404 or 200, then 1 once it is over.
Routine ReportedRequest(std::string address, Synchronization::StatusCallback status,
                        void (*handle)(std::string_view reply)) {
    // Made before it is awaited: GCC 12 destroys a lambda made inside a co_await expression twice.
    Routine request = SendScriptRequest(
        std::move(address),
        [&status, handle](const std::string& reply) {
            // Reported before the reply is handled. If `handle` throws, the request frame logs it
            // and the caller still gets RequestEnded below. The lambdas may refer to `status`
            // because it lives in this coroutine's frame, which stays until the awaited request is
            // over.
            Report(status, ServiceHooks::RequestReplied);
            handle(reply);
        },
        [&status] { Report(status, ServiceHooks::RequestFailed); });
    co_await request;
    // Sent after success and failure alike, so a caller can wait for this one value. A failed
    // request reports RequestFailed, then RequestEnded.
    Report(status, ServiceHooks::RequestEnded);
}

}  // namespace

// Null when the scene has no such object or the object lacks the component, so callers must test
// it.
Synchronization* Synchronization::Find() {
    GameObject* object = GameObject::Find(ObjectName);
    return object ? object->GetComponent<Synchronization>() : nullptr;
}

void Synchronization::Start() {
    if (!GlobalVariables::GetServerConfig().HasServer()) Log::Info("No server is configured: the game plays offline");
    FindTimers();
    GetChatNotification();
}

void Synchronization::FindTimers() {
    // A search by name is made only while no timers are held. StartRun asks again on the home
    // scene, which covers timers that were not there at Start.
    if (timers.Get()) return;
    if (GameObject* object = GameObject::Find(Timers::ObjectName)) timers = object->GetComponent<Timers>();
}

// Nothing is requested while offline. The statistics scene returns early after its leaderboard,
// and every scene but the home scene stops before the timers.
void Synchronization::StartRun() {
    if (GlobalVariables::IsOffline()) return;
    if (GlobalVariables::CompareScene(ScenesNumeration::ChatScene)) GetChatMessages(true);
    if (GlobalVariables::CompareScene(ScenesNumeration::StatsScene)) {
        GetLeaderboardWithCache(false);
        return;
    }
    if (GlobalVariables::CompareScene(ScenesNumeration::CreatorAllView)) GetOnlineHillsFunction();
    if (GlobalVariables::CompareScene(ScenesNumeration::AssetStoreScene)) GetOnlineAssetsAllSectionsFunction();
    if (GlobalVariables::CompareScene(ScenesNumeration::KVRCup)) TCRefresh();
    if (!GlobalVariables::CompareScene(ScenesNumeration::HomeScene)) return;
    FindTimers();
    if (Timers* homeTimers = timers.Get()) RunHomeTimers(*homeTimers);
}

// The three timer groups are tested independently, so one pass can run several of them. Offline
// play is not checked again here, because StartRun has done so.
void Synchronization::RunHomeTimers(Timers& homeTimers) {
    Store& store = Store::Current();
    if (homeTimers.IsTimerGoAndActivate(TimerType::SECONDS_30)) {
        // Cleared here too, since this group fetches the coins anyway; left set, the flag would
        // cause another fetch on the next pass.
        store.SetBool(JustPlayedOnline, false);
        WalletHooks::Current().getCoins();
        GetDuelPlayersCount();
        if (store.GetBool(RecordJustBeaten)) {
            // Cleared before the sends, so one beaten record causes one upload. Until this group
            // is due the flag waits in the store, and several records beaten meanwhile go out
            // together.
            store.SetBool(RecordJustBeaten, false);
            SendUserDataScore(true);
            StartCoroutine(GetRecords());
        }
    } else if (store.GetBool(JustPlayedOnline)) {
        // Coming back from online play refreshes the coins at once instead of waiting for the
        // 30-second timer.
        WalletHooks::Current().getCoins();
        store.SetBool(JustPlayedOnline, false);
    }
    if (homeTimers.IsTimerGoAndActivate(TimerType::MINUTES_5)) {
        GetGameData();
        GetInventory();
    }
    if (homeTimers.IsTimerGoAndActivate(TimerType::MINUTES_15)) {
        PrefsChecker();
        // Sends the summary alone; the full list of records goes out only after a record was
        // beaten.
        SendUserDataScore(false);
        StartCoroutine(GetMessages());
        StartCoroutine(GetRecords());
    }
}

void Synchronization::GetGameData() {
    // The empty callback means that nobody is told how this request went.
    if (!GlobalVariables::IsOffline()) StartCoroutine(GetGameDataIE({}));
}

Routine Synchronization::GetGameDataIE(StatusCallback status) {
    return ReportedRequest(WithGameDataParameters(AddressTable::Links().getGamedataURL), std::move(status),
                           GameDataSymchronized::HandleResult);
}

// Differs from GetGameDataIE in the script it asks and in the handler of the reply; the parameters
// and the reports are the same.
Routine Synchronization::GetGameDataSIE(StatusCallback status) {
    return ReportedRequest(WithGameDataParameters(AddressTable::Links().getGamedataRURL), std::move(status),
                           HandleAwardResources);
}

void Synchronization::PrefsChecker() {
    if (!GlobalVariables::IsOffline()) StartCoroutine(PrefsCheckerIE());
}

Routine Synchronization::PrefsCheckerIE() {
    // The texts are held in locals because each is used twice, as a parameter and in the hash. The
    // hash takes uid, name and score in that order, unlike the score query, which hashes name and
    // score only.
    const std::string name = ProfileLoaded::SJP_default.MSP.name;
    const std::string score = FloatToText(GlobalVariables::GetPlayerScore());
    const std::string uid = GlobalVariables::GetUIDR();
    const std::string query = RequestParameters()
                                  .Text("name", name)
                                  .Text("score", score)
                                  .Text("uid", uid)
                                  .Int("bi", GlobalVariables::GetBuildIndex())
                                  .Text("did", GlobalVariables::GetDeviceUID())
                                  .Text("hash", RequestHash({uid, name, score}))
                                  .Query();
    return SendScriptRequest(AddressTable::Links().prefsCheckerURL + query, ApplyPrefsChanges);
}

Routine Synchronization::GetMessages() {
    // The address is used as it stands, with no query. With no failure handler given, a failure is
    // only logged by the request frame.
    return SendScriptRequest(AddressTable::Links().messagesURL, StoreBannerMessages);
}

void Synchronization::GetDuelPlayersCount() {
    if (!GlobalVariables::IsOffline()) StartCoroutine(GetDuelPlayersCountEnum());
}

Routine Synchronization::GetDuelPlayersCountEnum() {
    const std::string query = RequestParameters().Int("build_index", GlobalVariables::GetBuildIndex()).Query();
    return SendScriptRequest(AddressTable::Links().duelPlayersCountURL + query, StoreDuelPlayersCount);
}

void Synchronization::CTCGen(int paid, bool multi, int upto, CodeCallback callback) {
    StartCoroutine(CTCGenIE(paid, multi, upto, std::move(callback)));
}

Routine Synchronization::CTCGenIE(int paid, bool multi, int upto, CodeCallback callback) {
    // The order is read into the query during this call, so it need not outlive it. The id of the
    // last payment is included only when the server configuration is strict.
    const TrophyCodeOrder order{
        .uid = GlobalVariables::GetUIDR(),
        .did = GlobalVariables::GetDeviceUID(),
        .buildIndex = GlobalVariables::GetBuildIndex(),
        .paid = paid,
        .multi = multi,
        .upto = upto,
        .payment = GlobalVariables::GetServerConfig().strictMode ? ServerCommunication::LastPaymentId() : ""};
    // Holds its own copy of the callback, and both handlers below hold a copy of this lambda, so
    // they stay valid after this function has returned.
    auto answer = [callback](ServerResponseCode code) {
        if (callback) callback(code);
    };
    return SendScriptRequest(
        AddressTable::Links().genCTCUrl + TrophyCodeQuery(order),
        [answer](const std::string& reply) {
            const TrophyCodeAnswer read = ReadTrophyCodeReply(reply);
            // The code itself reaches the player's inventory; only a refusal's reason is worth a line.
            if (!read.granted) Log::Warning("gen.php refused: " + read.detail);
            // OK needs a reply that was read as granted. A refusal and a failed request both end
            // in ERROR, and so does a missing server, since the frame then runs the failure
            // handler.
            answer(read.granted ? ServerResponseCode::OK : ServerResponseCode::ERROR);
        },
        [answer] { answer(ServerResponseCode::ERROR); });
}
