// Synchronization: the game's client of its server scripts, a component of the persistent object
// "ServerCOM", on which its request routines run so that a scene change does not end them. It
// sends what the server pushes to the game (the game data, the award resources of custom
// tournaments, the settings overrides, the banner messages, the duel player counts) through the
// request frame and hands each reply to its handler in online/gamedata. After every scene load
// the scene hook calls StartRun, which starts the scene's own requests; the start-up scene
// reaches the game data through ServiceHooks. It also fetches the player's inventory and opens the
// windows of other users' info (online/inventory), and keeps the player's standing: the score
// summary, the records, the world records and the leaderboards (online/scores). For the cup scene
// it holds the current custom tournament and fetches its data, hill and results (online/tournaments).
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/record_data.h"
#include "foundation/timing/timers.h"
#include "online/assets/asset_types.h"
#include "online/replies/server_response_code.h"
#include "profile/inventory/kvr_inventory.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CompetitorsManager;
class GameObject;
struct SkiJumpersList;

class Synchronization : public Component {
public:
    static constexpr const char* ObjectName = "ServerCOM";

    // What a request that reports its progress tells its caller (see ServiceHooks::RequestStatus).
    using StatusCallback = ServiceHooks::RequestStatus;

    // The timers of "InternetConnectionTimer", once found.
    Ref<Timers> timers;

    // The component on "ServerCOM", or null.
    static Synchronization* Find();

    void Start() override;
    // Looks the timers up until they are found; does nothing once they are.
    void FindTimers();
    // After every scene load: unless the player chose to play offline, starts the requests of the
    // scene. The hill creator's overview asks for the browsers' page of online hills, and the
    // statistics scene shows the leaderboard. The home scene runs the groups of its
    // 30-second, 5-minute and 15-minute timers whose time has come, and starts each timer again; a
    // group that falls due waits for the next home scene load. The 30-second group, or a home scene
    // load after an online match, refreshes the wallet; after a beaten record the 30-second group
    // sends the summary with the records, and the 15-minute group sends it without them; both
    // then fetch the world records. The cup scene refreshes its tournament.
    void StartRun();

    // Starts GetGameDataIE without a status callback, unless offline.
    void GetGameData();
    // The game data request; it sends whether or not the game plays offline. `status` may be empty.
    Routine GetGameDataIE(StatusCallback status);
    // The award resources of custom tournaments, with the same statuses.
    Routine GetGameDataSIE(StatusCallback status);
    // Starts PrefsCheckerIE, unless offline.
    void PrefsChecker();
    // The server's overrides of stored settings, signed with the player's id, name and score.
    Routine PrefsCheckerIE();
    // The banner messages.
    Routine GetMessages();
    // Starts GetDuelPlayersCountEnum, unless offline.
    void GetDuelPlayersCount();
    // How many players wait for an online world cup and for a duel at each stake.
    Routine GetDuelPlayersCountEnum();
    // What a custom trophy code request tells the coin shop: OK once the server granted the code,
    // ERROR when it refused it or could not be reached.
    using CodeCallback = std::function<void(ServerResponseCode code)>;
    // Starts CTCGenIE.
    void CTCGen(int paid, bool multi, int upto, CodeCallback callback);
    // Asks the server for the code the player has just paid `paid` coins for, naming a strict
    // server's payment; `callback` may be empty.
    Routine CTCGenIE(int paid, bool multi, int upto, CodeCallback callback);

    // The player's own inventory, stored as it comes (InventoryReply). Sent whether or not the game
    // plays offline: its callers check.
    void GetInventory();
    Routine GetInventoryIE();
    // The items of an inventory reply; stored, with the dots set, when `store` is set.
    static std::vector<KVRInventory::InventoryItem> ProcessInventory(std::string_view reply, bool store);
    // Opens another user's info window and asks for its data; nothing while offline.
    void GetUserInfoFunction(const std::string& uid);
    // The user info, then that user's inventory, each shown only while the window is still open.
    Routine GetUserInfoEnum(std::string uid, Ref<GameObject> window);
    Routine GetUserInfoEnumNext(std::string uid, Ref<GameObject> window);

    // The online hills (online/hills): the catalogue's pages for the browsers of the scene, a
    // venue downloaded to play or to keep, an own venue uploaded or reported, an uploaded one
    // deleted, and a vote. Each does nothing while the game plays offline.
    float waitTime = 2;
    void GetOnlineHillsFunction();
    Routine GetOnlineHills();
    void LoadOnlineHill(const std::string& hill_id, bool isDownload, const std::string& creatorName);
    Routine GetOnlineHill(std::string hill_id, bool isDownload);
    void UploadHillCall(int cid, const std::string& txt);
    void ReportHillCall(int cid, const std::string& txt);
    Routine UploadHill(int cid, bool isReport, std::string txt);
    void DeleteHillCall(const std::string& hill_uid, const std::string& creator_id);
    Routine DeleteHill(std::string hill_uid, std::string creator_id);
    void RateHillCall(const std::string& hill_uid, int vote);
    Routine RateHill(std::string hill_uid, int vote);
    void PassDownloadContinue(float delayTime, bool isDownload);
    void PassUploadContinue(float delayTime, const std::string& txt);
    Routine DownloadContinue(float delayTime, bool isDownload);
    Routine UploadContinue(float delayTime, std::string txt);

    // The asset store (online/assets): the shelf's pages for the store's two sections (the shared
    // assets or the custom tournaments, as the sections' view managers say), an asset downloaded (a
    // players list becomes a new competitor list, a tournament's download joins it and names every
    // tournament joined) and one uploaded. The pages and the download do nothing while the game
    // plays offline; the upload runs only after a payment the server confirmed. A tournament's
    // password goes with its joining only to a strict server, which checks it itself.
    using AssetReplyCallback = std::function<void(const std::string& reply)>;
    void GetOnlineAssetsFunction();
    void GetOnlineAssetsAllSectionsFunction();
    // The store's active section.
    Routine GetOnlineAssets();
    Routine GetOnlineAssets(AssetViewType type, int page, bool owned, int filter, std::string customFilter,
                            int section);
    void LoadOnlineAsset(AssetType type, const std::string& asset_id, bool isDownload, const std::string& password);
    Routine GetOnlineAsset(AssetType type, std::string asset_id, bool isDownload, std::string password = "");
    Routine DownloadAssetConfirm(float delayTime, bool isDownload, AssetType type);
    void UploadAssetCall(AssetType type, int assetID);
    void UploadAssetCommon();
    void UploadAsset(AssetType type, int assetID);
    Routine UploadAssetCallIE(SkiJumpersList obj, std::string assetName, AssetType type,
                              std::vector<std::string> addData, AssetReplyCallback c, bool showDialog);
    // Without a callback the reply must say the server took the asset; with one, the callback reads it.
    Routine UploadAsset(std::string aSerialized, std::string assetName, AssetType type,
                        std::vector<std::string> addData, AssetReplyCallback c, bool showDialog);
    Routine UploadAssetContinue(float delayTime, std::string response, AssetReplyCallback c, bool showDialog);
    // An upload of a form's text (a tournament, one of its hills), then `ended`, either way.
    Routine UploadAssetThen(std::string aSerialized, std::string assetName, AssetType type,
                            std::vector<std::string> addData, AssetReplyCallback c, std::function<void()> ended);

    // Scores, world records and leaderboards (online/scores). The first page of each leaderboard
    // type is kept for the run; a reply of one character or less is not worth keeping. The score
    // summary, the leaderboard and the top ten do nothing while the game plays offline.
    std::string leaderboardScoreCache, leaderboardRatingCache, leaderboardCoinsCache, leaderboardJumpsCache;
    // The player's summary, and with `withRecords` the records of the built-in hills too.
    void SendUserDataScore(bool withRecords);
    void SendScores(const std::string& uid, const std::string& name, float level, float score, int jumpsall,
                    int coinsQuantity);
    void SendRecords(const std::string& uid, const std::vector<RecordData>& records);
    // The summary's answer, the player's place on RECORDS, is stored and asks for the current page.
    Routine PostScores(std::string uid, std::string name, float level, float score, int jumpsall, int coinsQuantity);
    // Nothing is sent for a player banned from the rankings, nor when the list cannot be written.
    Routine PostRecords(std::string uid, std::vector<RecordData> records);
    // Shows the selector's page from the cache when it holds page 0 of the type, else asks for it;
    // `GetDataInstant` always asks.
    void GetLeaderboardWithCache(bool GetDataInstant);
    void GetLeaderboardData();
    // The page and type of the scene's selector as the request starts; the reply fills the tables.
    Routine GetLeaderboardScores();
    void SaveGlobalPlace(int type, int my, int all);
    void CacheLeaderboard(int type, const std::string& content);
    // The world records of the built-in hills, into the settings store.
    Routine GetRecords();
    void GetRecordsTop10();
    // The ten best of every built-in hill, for the records viewers of the statistics scene.
    Routine GetRecordsTop10IE();

    // The global chat (online/chat): the notification poll that runs for the whole run and sets
    // the chat dot, the chat screen's pages with their refresh every 5 s while only the first is
    // shown, and the send of one message at a time, at most one every 5 s. Each does nothing while
    // the game plays offline, and ends where the game data bans the player from the chat. A poll
    // that fails tries again after 7 s, then after twice as long each time up to a minute.
    static constexpr float ChatRetryFirstSeconds = 7;
    static constexpr float ChatRetryLongestSeconds = 60;
    static constexpr const char* ChatPagesKey = "CHAT_PAGES_TO_LOAD";
    RoutineHandle GetChat = 0;
    RoutineHandle SendChat = 0;
    float chatRetrySeconds = 0;
    void GetChatNotification();
    Routine GetChatNotificationIE();
    void GetChatMessages(bool isInit);
    Routine GetChatMessagesIE(bool isInit);
    void SendChatMessage(const std::string& message);
    Routine SendChatMessageIE(std::string message);
    // Applies the reply's "CHATID:" records to the read and unread ids: the player's own new
    // message counts as read, a polled id as unread.
    static void ProcessChatResponse(std::string_view reply, bool isMyCommentAdded);

    // Custom tournaments (online/tournaments). CT is the tournament the cup scene shows; a refresh
    // replaces it only by a tournament read whole from a reply, and every change of it is what a
    // cup jump and the trial guard read (CurrentCustomTournament). At most one refresh and one
    // results fetch run: a new one stops the one before. Each does nothing while the game plays
    // offline.
    static inline CustomTournamentConfig CT;
    // The tournament known at program start; the process-state reset calls it.
    static void Reset() { CT = CustomTournamentConfig(); }
    // Makes `tournament` current.
    static void SetCT(CustomTournamentConfig tournament);
    // The cup slot's stored hill: tournament, competition (-1 after a hill that did not read) and uid.
    static constexpr const char* SavedHillTidKey = "TC_LAST_SAVED_HILL_TID";
    static constexpr const char* SavedHillCidKey = "TC_LAST_SAVED_HILL_CID";
    static constexpr const char* SavedHillUidKey = "TC_LAST_SAVED_HILL_UID";
    RoutineHandle TCRefreshC = 0;
    RoutineHandle GetTCLeaderboardScoresC = 0;
    // In the cup scene only: GetTCData for CT's tournament.
    void TCRefresh();
    // The data, then the hill when the cup slot holds another, the player's result and the play
    // button, the last two only for a player with a ticket.
    Routine GetTCData(std::string tid);
    // Makes the reply's tournament current and shows it on the panels; (has a ticket, must
    // download the hill). A reply not read whole changes nothing.
    std::pair<bool, bool> HandleResponseGetTCData(const std::string& res);
    Routine GetHillTC(int tid);
    // Stores the current competition's hill of the reply in the cup slot; true when it did.
    bool HandleGetHillTCResponse(const std::string& res);
    // The play or buy-attempts button of every tournament panel of the scene.
    void ShowPlayButton();
    // Sends the player's stored result of CT's competition; not while banned from rival play.
    Routine TCMyResultIE();

    // The results page of the panel (TCInfoManager's tournament, competition and page, the
    // section of the results table) into the current match's competitor list, at least ten rows
    // with the player's own row pinned when the page lacks it. A request goes out no sooner than
    // 2 s after the last one ended (the timer KVR_CUP_RESULTS). `silent` keeps the list on screen
    // until the reply.
    void GetKvrCupLeaderboardScores(bool silent);
    Routine GetTCLeaderboardScoresIE(bool silent);
    void ClearMineLocalOverride();
    // Pins the player's stored best result of the tournament and competition (by default CT's
    // tournament and the panel's competition) under the results; false, with nothing pinned, when
    // it has no distance.
    static constexpr int LowestInt = std::numeric_limits<int>::lowest();
    bool AddMineLocalCompetitionResult(int tidOv = LowestInt, int cidOv = LowestInt);
    // An empty row of the results, numbered index + 1.
    void CreateAndAddVirtualMember(CompetitorsManager& CM, int index);
    // Tells the server of the attempts the wallet has just paid for; `cb` runs, in order, only
    // when it agreed ("RES:" exactly "OK"), never for a player banned from rival play.
    using ActionList = std::vector<std::function<void()>>;
    void BuyAtt(ActionList cb);
    Routine BuyAttIE(ActionList cb);

private:
    void RunHomeTimers(Timers& homeTimers);
    // The cache of a leaderboard type; null for any other type.
    std::string* LeaderboardCache(int type);
};
