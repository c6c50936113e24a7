/*
 * Pairs script addresses with the functions that answer them, in one table fixed at compile time.
 * The script headers bring in the handlers, and the Scripts constants give the addresses. The
 * handlers are plain functions that get what they work on through the ScriptContext, so the table
 * holds no state and can be shared freely.
 */
#include "server/scripts/script_table.h"

#include "server/scripts/account_scripts.h"
#include "server/scripts/asset_scripts.h"
#include "server/scripts/chat_scripts.h"
#include "server/scripts/ctc_gen_script.h"
#include "server/scripts/duel_players_count_script.h"
#include "server/scripts/game_data_scripts.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/inventory_scripts.h"
#include "server/scripts/messages_script.h"
#include "server/scripts/prefs_checker_script.h"
#include "server/scripts/record_scripts.h"
#include "server/scripts/score_scripts.h"
#include "server/scripts/tournament_list_script.h"
#include "server/scripts/tournament_scripts.h"
#include "server/scripts/validation_script.h"

namespace LocalServer {

// The span points at a static array, so it stays valid for the rest of the program and callers may
// keep it.
std::span<const ScriptEntry> ScriptTable() {
    // A new script needs a name constant, a handler whose header is included above, and a row
    // here; a constant or a handler without a row compiles but gets no route from this table. A
    // handler that does not fit ScriptHandler fails to compile. Names are relative to BasePath, so
    // the Messages row stands for "/php8/kvr/27/messages.php". Probe has no row because it is a
    // HEAD request outside that path.
    static constexpr ScriptEntry Table[] = {
        {Scripts::GameData, GetGameData},
        {Scripts::GameDataAwards, GetGameDataAwards},
        {Scripts::PrefsChecker, CheckPrefs},
        {Scripts::Messages, GetMessages},
        {Scripts::DuelPlayersCount, CountDuelPlayers},
        {Scripts::RegistrationUpdater, UpdateRegistration},
        {Scripts::CoinsUpdater, UpdateCoins},
        {Scripts::LevelUpdater, UpdateLevel},
        {Scripts::AttemptsUpdater, UpdateAttempts},
        {Scripts::Validation, ValidateDevice},
        {Scripts::CtcGen, GenerateCtCode},
        {Scripts::InventoryGet, GetInventory},
        {Scripts::InventoryView, ViewInventory},
        {Scripts::UserInfo, GetUserInfo},
        {Scripts::CoinsCheck, CheckCoins},
        {Scripts::AddScore, AddScore},
        {Scripts::GetScores, GetScores},
        {Scripts::UploadRecords, UploadRecords},
        {Scripts::Records, GetWorldRecords},
        {Scripts::RecordsTop10, GetTopRecords},
        {Scripts::ChatNotification, GetChatNotification},
        {Scripts::ChatMessages, GetChatMessages},
        {Scripts::ChatAddMessage, AddChatMessage},
        {Scripts::HillsView, ViewHills},
        {Scripts::GetHill, GetHill},
        {Scripts::AddHill, AddHill},
        {Scripts::DeleteHill, DeleteHill},
        {Scripts::RateHill, RateHill},
        {Scripts::ViewAssets, ViewAssets},
        {Scripts::GetAsset, GetAsset},
        {Scripts::AddAsset, AddAsset},
        {Scripts::TournamentData, GetTournamentData},
        {Scripts::TournamentHill, GetTournamentHill},
        {Scripts::TournamentMyResult, UpdateMyTournamentResult},
        {Scripts::TournamentLeaderboard, GetTournamentLeaderboard},
        {Scripts::TournamentBuyAttempts, BuyTournamentAttempts},
        {Scripts::TcViewAll, ViewTournaments},
    };
    // The span takes its length from the array, so no count has to change with a new row.
    return Table;
}

}  // namespace LocalServer
