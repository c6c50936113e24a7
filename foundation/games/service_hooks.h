// ServiceHooks: where the screens and the start-up scene reach the game's online services (the
// server's user pages, its indicator of offline play, the start-up's game data, its custom
// tournaments, the rewarded adverts, the online hills). Each hook starts as the offline game: it does nothing, a request reports at once
// that it has ended, or what needs the server says it is not available. The online services
// replace them once they run; tests replace them with doubles.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ServiceHooks {
    // What the offline game answers where the server is needed.
    static constexpr const char* NotAvailable = "NOT AVAILABLE NOW";

    // Opens the information window of the player with that user id (a hill's creator).
    std::function<void(const std::string& uid)> getUserInfo;
    // Shows or hides the services' sign that the game runs offline.
    std::function<void(bool on)> setOfflineIndicator;
    // Start the game data request, and the award resources request of custom tournaments. `status`
    // hears RequestFailed or RequestReplied (right before the reply is handled), then RequestEnded
    // once the request is over, either way.
    using RequestStatus = std::function<void(int status)>;
    static constexpr int RequestFailed = 404;
    static constexpr int RequestReplied = 200;
    static constexpr int RequestEnded = 1;
    std::function<void(RequestStatus status)> getGameData;
    std::function<void(RequestStatus status)> getAwardResources;
    // Makes the custom tournament with that id the current one and opens it (a home tile's tap).
    std::function<void(int tid)> openCustomTournament;
    // Shows a rewarded advert of that kind (an advert button's press while online); without the
    // advert service it does nothing.
    std::function<void(int kind)> showAd;
    // Opens the global chat's screen (the home menu's chat entry); offline it is not available.
    std::function<void()> openChat;
    // Opens the asset store's screen (the home menu's asset store entry); offline it is not available.
    std::function<void()> openAssetStore;
    // Asks the server for the custom trophy code the player has just paid `paid` coins for, single
    // or multi, for up to `upto`; `done` hears true once the server granted it, false when it
    // refused or could not be reached (at once while the game has no online services).
    using Granted = std::function<void(bool granted)>;
    std::function<void(int paid, bool multi, int upto, Granted done)> requestTrophyCode;

    // The online hills: one of the player's own creator venues uploaded, or sent as a report of a
    // faulty hill, with the message shown once the server took it; a catalogue hill downloaded to
    // keep (after its payment); a vote on the catalogue hill (0 only reads the vote held); and the
    // player's own catalogue hill deleted from the server. Offline, each does nothing.
    std::function<void(int cid, const std::string& message)> uploadHill;
    std::function<void(int cid, const std::string& message)> reportHill;
    std::function<void(const std::string& hillId, const std::string& creator)> downloadHill;
    std::function<void(const std::string& hillId, int vote)> rateHill;
    std::function<void(const std::string& hillId, const std::string& creatorId)> deleteOnlineHill;

    // The start-up's validation of the device and the registration of its account (scene 1), empty
    // while the game has no online services, so that the start-up goes on offline. verifyAtStart
    // runs `passed` once the handshake passed; its failures are the services' own screen, which
    // also offers play offline. registerAccount runs `passed` once the registration was confirmed.
    // isRegisteredUser tells whether a wallet reply has confirmed the account. When the start-up's
    // bounded wait for that runs out, registrationWaitEnded shows the services' error screen,
    // whose retry runs `retried` after a passed handshake.
    using Continuation = std::function<void()>;
    std::function<void(Continuation passed)> verifyAtStart;
    std::function<void(Continuation passed)> registerAccount;
    std::function<bool()> isRegisteredUser;
    std::function<void(Continuation retried)> registrationWaitEnded;

    // Custom tournaments, for the cup scene's panels and the creation form. tcRefresh fetches the
    // current tournament again; getKvrCupLeaderboardScores asks for the results page the panel
    // names (silent keeps the list on screen until the reply); buyTournamentAttempts tells the
    // server of attempts the wallet has just paid for and runs `bought` only once it agreed;
    // joinTournament pays the fee and registers the player, with the typed password, which a
    // strict server checks itself. uploadAsset sends one asset of the store's kinds with its extra
    // query fields ("&tid=..."), hands the reply to `reply` and runs `ended` once the request is
    // over, either way. Offline each does nothing, and `ended` runs at once.
    using AssetReply = std::function<void(const std::string& reply)>;
    std::function<void()> tcRefresh;
    std::function<void(bool silent)> getKvrCupLeaderboardScores;
    std::function<void(Continuation bought)> buyTournamentAttempts;
    std::function<void(const std::string& tid, int fee, const std::string& password)> joinTournament;
    std::function<void(int type, const std::string& data, const std::string& name,
                       const std::vector<std::string>& extra, AssetReply reply, Continuation ended)>
        uploadAsset;

    static ServiceHooks& Current();
    // Back to the offline game, as at program start; the process-state reset calls it.
    static void Reset();
};
