// Synchronization: the game's client of its server scripts, a component of the persistent object
// "ServerCOM", on which its request routines run so that a scene change does not end them. It
// sends what the server pushes to the game (the game data, the award resources of custom
// tournaments, the settings overrides, the banner messages, the duel player counts) through the
// request frame and hands each reply to its handler in online/gamedata. After every scene load
// the scene hook calls StartRun, which starts the scene's own requests; the start-up scene
// reaches the game data through ServiceHooks. It also fetches the player's inventory and opens the
// windows of other users' info (online/inventory).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "foundation/games/service_hooks.h"
#include "foundation/timing/timers.h"
#include "online/replies/server_response_code.h"
#include "profile/inventory/kvr_inventory.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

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
    // scene. The hill creator's overview asks for the browsers' page of online hills. The home scene runs the groups of its 30-second, 5-minute and 15-minute timers whose
    // time has come, and starts each timer again; a group that falls due waits for the next home
    // scene load. The 30-second group, or a home scene load after an online match, refreshes the
    // wallet.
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

    // Scores, world records and leaderboards (online/scores). The first page of each leaderboard
    // type is kept for the run.
    std::string leaderboardScoreCache, leaderboardRatingCache, leaderboardCoinsCache, leaderboardJumpsCache;
    void SendUserDataScore(bool withRecords);
    void GetLeaderboardWithCache(bool GetDataInstant);
    void GetLeaderboardData();
    Routine GetLeaderboardScores();
    void SaveGlobalPlace(int type, int my, int all);
    void CacheLeaderboard(int type, const std::string& content);
    Routine GetRecords();
    void GetRecordsTop10();
    Routine GetRecordsTop10IE();

private:
    void RunHomeTimers(Timers& homeTimers);
};
