// Area online/requests: what a request to the game's server is made of: the scripts' addresses, the
// query parameters and the signature.
// ScriptAddresses: the addresses of the server's scripts, each the base address, a folder and
// the script name with the "?" that its parameters follow ("messages.php" takes none, so it has
// none). The table is built once from the base in use (AddressTable); the validation, account and
// redemption scripts are addressed from the base at each request instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScriptAddresses {
    std::string addScoreURL;
    std::string getScoresURL;
    std::string onlinehillsURL;
    std::string getOnlineHill;
    std::string uploadHillURL;
    std::string deleteOnlineHill;
    std::string rateOnlineHill;
    std::string RecordsURL;
    std::string uploadRecordsURL;
    std::string RecordsTop10URL;
    std::string userInfo;
    std::string duelPlayersCountURL;
    std::string messagesURL;
    std::string getMessagesNotificationURL;
    std::string getMessagesURL;
    std::string addMessageURL;
    std::string getTCDataURL;
    std::string getHillTCURL;
    std::string myTCResultURL;
    std::string getTCLeaderboardURL;
    std::string getTCViewAllURL;
    std::string buyAttURL;
    std::string getGamedataURL;
    std::string getGamedataRURL;
    std::string prefsCheckerURL;
    std::string getInventoryURL;
    std::string viewInventoryURL;
    std::string viewOnlineAssetURL;
    std::string getOnlineAssetURL;
    std::string addOnlineAssetURL;
    std::string genCTCUrl;
    // Nothing sends to it: its login would carry a password hash in the query.
    std::string loginURL;

    static ScriptAddresses Build(std::string_view base);
    // Every address, in the order of the fields above.
    std::vector<std::string> All() const;
};

enum class AccountScript { REGISTRATION_UPDATER, COINS_UPDATER, LEVEL_UPDATER, ATTEMPTS_UPDATER };

std::string ValidationAddress(std::string_view base);
std::string AccountAddress(std::string_view base, AccountScript script);
std::string CoinsCheckAddress(std::string_view base);
