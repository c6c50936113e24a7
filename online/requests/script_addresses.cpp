/*
 * Joins a base address, a folder and a script name into the addresses that requests are sent to.
 * Table ties each script to a field of ScriptAddresses through a pointer to member, so Build fills
 * the fields and All lists them by walking the same rows. The free functions at the end use the
 * same join for scripts that have no field. Nothing is kept between calls, and the base is used
 * exactly as given.
 */
#include "online/requests/script_addresses.h"

namespace {

constexpr std::string_view AtBase = "";
// Each named folder ends in a slash because Joined puts nothing between the parts: "online" and
// "get_hill.php?" would run together as "onlineget_hill.php?".
constexpr std::string_view Leaderboard = "leaderboard/";
constexpr std::string_view Online = "online/";
constexpr std::string_view Records = "records/";
constexpr std::string_view Chat = "chat/";
constexpr std::string_view GameData = "game_data/";
constexpr std::string_view TournamentCustom = "tc/user/";
constexpr std::string_view Prefs = "prefs/";
constexpr std::string_view Inventory = "inventory/";
constexpr std::string_view Assets = "assets_online/";
constexpr std::string_view Ctc = "ctc/user/";

struct Entry {
    // A pointer to member names the field without an object; Build and All apply it to the object
    // at hand.
    std::string ScriptAddresses::*field;
    std::string_view folder;
    std::string_view script;
};

// The row order is the order All returns, and it follows the field order of the struct. A new
// field needs a row here: without one Build leaves it empty and All leaves it out.
const Entry Table[] = {
    {&ScriptAddresses::addScoreURL, Leaderboard, "addScore.php?"},
    {&ScriptAddresses::getScoresURL, Leaderboard, "getScores.php?"},
    {&ScriptAddresses::onlinehillsURL, Online, "hills_view.php?"},
    {&ScriptAddresses::getOnlineHill, Online, "get_hill.php?"},
    {&ScriptAddresses::uploadHillURL, Online, "add_hill.php?"},
    {&ScriptAddresses::deleteOnlineHill, Online, "delete_hill.php?"},
    {&ScriptAddresses::rateOnlineHill, Online, "rate_hill.php?"},
    {&ScriptAddresses::RecordsURL, Records, "records.php?"},
    {&ScriptAddresses::uploadRecordsURL, Records, "upload_records.php?"},
    {&ScriptAddresses::RecordsTop10URL, Records, "records_top10.php?"},
    {&ScriptAddresses::userInfo, AtBase, "user_info.php?"},
    {&ScriptAddresses::duelPlayersCountURL, AtBase, "duel_players_count.php?"},
    {&ScriptAddresses::messagesURL, AtBase, "messages.php"},
    {&ScriptAddresses::getMessagesNotificationURL, Chat, "get_notification.php?"},
    {&ScriptAddresses::getMessagesURL, Chat, "get_messages.php?"},
    {&ScriptAddresses::addMessageURL, Chat, "add_message.php?"},
    {&ScriptAddresses::getTCDataURL, TournamentCustom, "getData.php?"},
    {&ScriptAddresses::getHillTCURL, TournamentCustom, "get_hill.php?"},
    {&ScriptAddresses::myTCResultURL, TournamentCustom, "update_my_result.php?"},
    {&ScriptAddresses::getTCLeaderboardURL, TournamentCustom, "get_leaderboard.php?"},
    {&ScriptAddresses::getTCViewAllURL, TournamentCustom, "viewAll.php?"},
    {&ScriptAddresses::buyAttURL, TournamentCustom, "buyAtt.php?"},
    {&ScriptAddresses::getGamedataURL, GameData, "get_game_data.php?"},
    {&ScriptAddresses::getGamedataRURL, GameData, "get_game_data_r.php?"},
    {&ScriptAddresses::prefsCheckerURL, Prefs, "prefs_checker.php?"},
    {&ScriptAddresses::getInventoryURL, Inventory, "get.php?"},
    {&ScriptAddresses::viewInventoryURL, Inventory, "view.php?"},
    {&ScriptAddresses::viewOnlineAssetURL, Assets, "view_assets.php?"},
    {&ScriptAddresses::getOnlineAssetURL, Assets, "get_asset.php?"},
    {&ScriptAddresses::addOnlineAssetURL, Assets, "add_asset.php?"},
    {&ScriptAddresses::genCTCUrl, Ctc, "gen.php?"},
    {&ScriptAddresses::loginURL, AtBase, "login.php?"},
};

std::string_view AccountScriptName(AccountScript script) {
    switch (script) {
    case AccountScript::REGISTRATION_UPDATER: return "registration_updater.php?";
    case AccountScript::COINS_UPDATER: return "coins_updater.php?";
    case AccountScript::LEVEL_UPDATER: return "level_updater.php?";
    case AccountScript::ATTEMPTS_UPDATER: return "attempts_updater.php?";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new enumerator has no name here.
    return "";
}

std::string Joined(std::string_view base, std::string_view folder, std::string_view script) {
    // The copy comes first because the parts are views, which cannot be appended to.
    std::string address(base);
    address += folder;
    address += script;
    return address;
}

}  // namespace

ScriptAddresses ScriptAddresses::Build(std::string_view base) {
    ScriptAddresses addresses;
    // With the base "b/", the row of getOnlineHill stores "b/online/get_hill.php?", ready for a
    // query to be appended.
    for (const Entry& entry : Table) addresses.*entry.field = Joined(base, entry.folder, entry.script);
    return addresses;
}

std::vector<std::string> ScriptAddresses::All() const {
    std::vector<std::string> all;
    for (const Entry& entry : Table) all.push_back(this->*entry.field);
    return all;
}

std::string ValidationAddress(std::string_view base) { return Joined(base, AtBase, "validation.php?"); }

std::string AccountAddress(std::string_view base, AccountScript script) {
    return Joined(base, "account/", AccountScriptName(script));
}

std::string CoinsCheckAddress(std::string_view base) { return Joined(base, "coins_adder/", "coinsCheck.php?"); }
