/*
 * Rates the jumps of the local player and does the bookkeeping of coins for one game. RateJump
 * picks the athlete, gets the notes, has OpponentsData set the score and places, and passes the
 * result to the panel and, online, to the network. Coins follow a fixed course: StartNewGame
 * clears the sums, AddCoinsForCompetition adds those of each hill, SetCompetitionFinished those of
 * the final place, and FinishCompetiton pays them. The sums are static, so they outlive the
 * component and need StartNewGame or Reset between games.
 */
#include "competition/control/result_manager.h"

#include "competition/control/opponents_data.h"
#include "competition/panel/advanced_panel_manager.h"
#include "competition/scoring/judges.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"
#include "foundation/player/player_properties.h"
#include "hill/venue/hill_opened.h"

#include <cmath>

namespace {

GameModel* Game() { return GameModeManager::GameModel.get(); }

// Both conditions are needed for coins: a game mode that gives them and the default competitor
// list.
bool CoinGameOnDefaultList() {
    const GameModel* game = Game();
    return game && game->IsGameModeWithCoinRewards() && game->UsingDefaultCompetitorsList();
}

// K and HS of the played hill: the open venue's, else the game's hill at the match's index.
std::pair<int, int> PlayedKAndHS() {
    if (const HillData* open = HillOpened::current_hill())
        return {open->construction.k_point, open->construction.hill_size};
    if (const GameModel* game = Game())
        if (const HillData* hill = game->GetCurrentHill())
            return {hill->construction.k_point, hill->construction.hill_size};
    // Without a hill both values are 0, and the rating goes on with them.
    return {0, 0};
}

// Tries the game loop's athlete, then the first in the starting order who has not finished, and
// last the local player. The first two count only when they are mine, so a jump made here is not
// credited to another competitor.
CompetitorMember* CurrentAthlete() {
    GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
    if (loop && loop->currentAthlete && loop->currentAthlete->isMine) return loop->currentAthlete;
    CompetitorMember* current = OpponentsData::FindCurrentAndNext().first;
    if (current && current->isMine) return current;
    return OpponentsData::GetPlayer();
}

// The panel drops the turn's start view and shows the rated jump with its notes.
void ShowOnScorePanel(const CompetitorMember& athlete, const CompetitorResult& result, const Notes& notes,
                      LandingType landing, bool disqualified) {
    AdvancedPanelManager* panel = AdvancedPanelManager::Find();
    if (!panel) return;
    for (PanelType shown : {PanelType::DSQ, PanelType::SERIES1, PanelType::SERIES2, PanelType::RESULT})
        panel->HidePanel(shown, true);
    panel->FeedData(athlete, result, &notes);
    panel->FeedLanding(landing);
    panel->OpenPanel(disqualified ? PanelType::DSQ : PanelType::RESULT);
}

}  // namespace

// Clears everything that belongs to one game but leaves view_type as it is; Reset sets that back
// as well.
void ResultManager::StartNewGame() {
    CompetitionFinished = false;
    overallCoinsEarned = addingCoinsEarned = addingCoinsForResultEarned = 0;
    bonusMultiplierForAd = 1;
    const int difficulty = PlayerProperties::GetDifficulty();
    diff_multiplier = difficulty >= 0 && difficulty <= 2
                          ? PlayerProperties::GetCoinMultiplierForDifficulty(static_cast<Difficulty>(difficulty))
                          : 1.0f;
    prizeGiven = false;
    DuelEarnings = 0;
    simulationWarning = false;
}

float ResultManager::RateJump(float distance, LandingType landing, std::optional<JumpProperties> jp,
                              bool disqualified) {
    GameModel* game = Game();
    MatchModel* match = game ? game->match.get() : nullptr;
    if (!match) return 0;
    // A jump without properties is rated with zeros for the numeric ones.
    const JumpProperties properties = jp.value_or(JumpProperties(true, 0, 0, 0, 0));
    CompetitorMember* athlete = CurrentAthlete();
    if (!athlete) {
        Log::Error("RATE JUMP: NO ATHLETE TO RATE");
        return 0;
    }
    const auto [kPoint, hillSize] = PlayedKAndHS();
    // A copy, so the change for training below does not move the match itself.
    MatchIterator at = match->Iterator;
    if (game->IsGameModeTraining()) {
        // The old score goes first, so each training jump stands alone instead of adding to the
        // one before.
        athlete->ResetScore();
        at = MatchIterator(0, 0, false, 2, match);
    }
    const Notes notes = Judges::GetNotes(landing, distance, properties, kPoint, hillSize, 0, true);
    if (GameObject* helper = GameObject::Find(GameLoop::ObjectName))
        if (GameLoop* loop = helper->GetComponent<GameLoop>()) loop->CallOnLandedToGenerate();
    const float points = OpponentsData::SetPlayerScore(*athlete, distance, notes, at, kPoint, disqualified);
    // Read only after scoring, so the panel and the network get the new points; the hill index
    // comes from the same position the score was stored under.
    const CompetitorResult result = athlete->GetResult(at.GetCurrentHillIterator());
    ShowOnScorePanel(*athlete, result, notes, landing, disqualified);
    if (game->IsOnlineMode()) MatchHooks::Current().clientCallResultUpdate(result);
    Log::Info("RATE JUMP: " + athlete->name + " " + FormatFixed(distance, 2) + " m, " + FormatFixed(points, 1) +
              " points" + (disqualified ? " (DSQ)" : ""));
    return points;
}

void ResultManager::AddCoinsForCompetition() {
    // Cleared before the early returns, so a hill that gives no coins reports 0 and not the amount
    // of the hill before.
    addingCoinsEarned = 0;
    GameModel* game = Game();
    if (!game || !game->match || !CoinGameOnDefaultList()) return;
    const CompetitorMember* player = OpponentsData::GetPlayer();
    const HillPick* pick = game->match->GetCurrentHillID();
    if (!player || !pick || pick->type != DataModel::HillType::BUILT_IN) return;
    addingCoinsEarned = PrizeValues::CoinsFor(player->GetPosition(game->match->Iterator.GetCurrentHillIterator()));
    // Each call adds to the sum, so it has to be called once per hill.
    overallCoinsEarned += addingCoinsEarned;
}

void ResultManager::SetCompetitionFinished() {
    // The flag makes a repeated call harmless to the sum. It is set in every mode, though only a
    // finished tournament match gives coins for the final place.
    if (CompetitionFinished) return;
    CompetitionFinished = true;
    addingCoinsForResultEarned = 0;
    const GameModel* game = Game();
    if (!game || game->gameType != GameMode::TOURNAMENT || !game->match || !game->match->IsFinished()) return;
    addingCoinsForResultEarned = PrizeValues::CoinsForFinal(OpponentsData::GetPlayerCupPosition());
    overallCoinsEarned += addingCoinsForResultEarned;
}

// Truncates once, after all factors: 25 coins at a difficulty factor of 1.5 pay 37 (from 37.5),
// and with an advert factor of 3 they pay 112 (from 112.5), not 3 x 37 = 111.
int ResultManager::CoinsToPay() {
    return static_cast<int>(std::trunc(diff_multiplier * static_cast<float>(overallCoinsEarned) *
                                       static_cast<float>(bonusMultiplierForAd)));
}

void ResultManager::FinishCompetiton(WalletHooks::ActionList onPaid) {
    if (CoinGameOnDefaultList() && !prizeGiven) {
        // Set before the wallet is called, and also when there is nothing to pay, so a second call
        // cannot pay again. With 0 coins the wallet is not asked and onPaid is not passed on.
        prizeGiven = true;
        const int coins = CoinsToPay();
        if (coins > 0) {
            Log::Info("COINS PAID: " + std::to_string(coins));
            WalletHooks::Current().addCoins(coins, ItemToBuy::NULL_ITEM, std::move(onPaid), {});
        }
    }
    // Runs on each call, whether or not coins were paid.
    SaveBestResult();
}

void ResultManager::SaveBestResult() {
    GameModel* game = Game();
    CompetitorMember* player = OpponentsData::GetPlayer();
    if (!game || !game->match || !player) return;
    if (game->gameType == GameMode::TC && !game->match->isTrial) {
        // The result is copied out before the resets below clear the player's score. Only TC games
        // that are no trial store it.
        const CompetitorResult r = player->GetResult(game->match->Iterator.GetCurrentHillIterator());
        PlayerProperties::SetTCResult(game->additional_data.tid, game->additional_data.cid, r.Length1, r.Length2,
                                      r.OverallScore, game->additional_data.huid);
    }
    player->ResetState();
    player->ResetScore();
}

// Returns every static field to its starting value, including the difficulty factor, which stays 1
// until the next StartNewGame.
void ResultManager::Reset() {
    overallCoinsEarned = addingCoinsEarned = addingCoinsForResultEarned = 0;
    bonusMultiplierForAd = 1;
    diff_multiplier = 1;
    view_type = ResultsViewType::COMPETITION;
    DuelEarnings = 0;
    simulationWarning = false;
    prizeGiven = false;
    CompetitionFinished = false;
}
