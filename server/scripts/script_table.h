// The scripts the server answers, each by its address below the base path, and the handler of
// each. The HTTP side registers one POST route per entry; the controls name scripts the same way.
#pragma once

#include "server/scripts/script.h"

#include <span>
#include <string_view>

namespace LocalServer {

constexpr std::string_view BasePath = "/php8/kvr/27/";

namespace Scripts {
constexpr std::string_view GameData = "game_data/get_game_data.php";
constexpr std::string_view GameDataAwards = "game_data/get_game_data_r.php";
constexpr std::string_view PrefsChecker = "prefs/prefs_checker.php";
constexpr std::string_view Messages = "messages.php";
constexpr std::string_view DuelPlayersCount = "duel_players_count.php";
constexpr std::string_view RegistrationUpdater = "account/registration_updater.php";
constexpr std::string_view CoinsUpdater = "account/coins_updater.php";
constexpr std::string_view LevelUpdater = "account/level_updater.php";
constexpr std::string_view AttemptsUpdater = "account/attempts_updater.php";
constexpr std::string_view Validation = "validation.php";
constexpr std::string_view CtcGen = "ctc/user/gen.php";
// The inventory, the user cards and the redemption of rewards.
constexpr std::string_view InventoryGet = "inventory/get.php";
constexpr std::string_view InventoryView = "inventory/view.php";
constexpr std::string_view UserInfo = "user_info.php";
constexpr std::string_view CoinsCheck = "coins_adder/coinsCheck.php";
// The score summaries, the leaderboards and the records of the built-in hills.
constexpr std::string_view AddScore = "leaderboard/addScore.php";
constexpr std::string_view GetScores = "leaderboard/getScores.php";
constexpr std::string_view UploadRecords = "records/upload_records.php";
constexpr std::string_view Records = "records/records.php";
constexpr std::string_view RecordsTop10 = "records/records_top10.php";
// The global chat.
constexpr std::string_view ChatNotification = "chat/get_notification.php";
constexpr std::string_view ChatMessages = "chat/get_messages.php";
constexpr std::string_view ChatAddMessage = "chat/add_message.php";
// The online hills.
constexpr std::string_view HillsView = "online/hills_view.php";
constexpr std::string_view GetHill = "online/get_hill.php";
constexpr std::string_view AddHill = "online/add_hill.php";
constexpr std::string_view DeleteHill = "online/delete_hill.php";
constexpr std::string_view RateHill = "online/rate_hill.php";
// The asset store.
constexpr std::string_view ViewAssets = "assets_online/view_assets.php";
constexpr std::string_view GetAsset = "assets_online/get_asset.php";
constexpr std::string_view AddAsset = "assets_online/add_asset.php";
// A custom tournament in play.
constexpr std::string_view TournamentData = "tc/user/getData.php";
constexpr std::string_view TournamentHill = "tc/user/get_hill.php";
constexpr std::string_view TournamentMyResult = "tc/user/update_my_result.php";
constexpr std::string_view TournamentLeaderboard = "tc/user/get_leaderboard.php";
constexpr std::string_view TournamentBuyAttempts = "tc/user/buyAtt.php";
// The connectivity probe, a HEAD request to /probe outside the base path.
constexpr std::string_view Probe = "probe";
}  // namespace Scripts

struct ScriptEntry {
    std::string_view name;
    ScriptHandler handler;
};

std::span<const ScriptEntry> ScriptTable();

}  // namespace LocalServer
