// ResultManager: rates the player's jump (the judges' notes, the points, the places, the score
// panel), keeps the coins won during a tournament or season and pays them once when the game
// ends, and tells the results whether the played hill has valid stored test jumps. Its coin sums
// are static and shared by every scene.
#pragma once

#include "competition/scoring/jump_properties.h"
#include "engine/core/component.h"
#include "foundation/player/wallet_hooks.h"
#include "jumper/states/jumper_types.h"

#include <optional>

class GameModel;

class ResultManager : public Component {
public:
    enum class ResultsViewType { COMPETITION = 0, STANDINGS_FINAL = 1 };

    static inline int overallCoinsEarned = 0;
    static inline int addingCoinsEarned = 0;
    static inline int addingCoinsForResultEarned = 0;
    static inline int bonusMultiplierForAd = 1;
    static inline float diff_multiplier = 1;
    static inline ResultsViewType view_type = ResultsViewType::COMPETITION;
    static inline int DuelEarnings = 0;
    // The played hill's computer jumps come from the fallback range: it has no valid stored test
    // jumps (the results screens show the warning).
    static inline bool simulationWarning = false;
    // The coins of this game have been paid; the whole competition's results have been seen.
    static inline bool prizeGiven = false;
    static inline bool CompetitionFinished = false;

    void Awake() override { CallOnAwake(); }
    void CallOnAwake() { StartNewGame(); }
    void CallOnStart() { StartNewGame(); }
    static void StartNewGame();

    // Rates the player's jump for the current athlete where the match stands (a training jump
    // always as the first jump of hill 0); a network match hears of the result. Returns the points.
    static float RateJump(float distance, LandingType landing, std::optional<JumpProperties> jp, bool disqualified);

    static bool IsCompetitionFinished() { return CompetitionFinished; }
    static void SetCompetitionState(bool finished) { CompetitionFinished = finished; }
    // The player's coins for the hill just finished (tournament and season on the default list,
    // built-in hills, places 1 .. 30).
    static void AddCoinsForCompetition();
    // Once, when the last hill's results have been seen: the final place's coins of a tournament.
    static void SetCompetitionFinished();
    // Once per game, when it ends: the earned coins asked of the wallet (`onPaid` runs once it
    // credited them), then the best result kept.
    static void FinishCompetiton(WalletHooks::ActionList onPaid = {});
    static void SaveBestResult();
    static void AdWatchedReward() { bonusMultiplierForAd = std::min(bonusMultiplierForAd + 1, 3); }
    static int GetBonusMultiplier() { return bonusMultiplierForAd; }
    static void SetDuelEarnignsValue(int value) { DuelEarnings = value; }
    // What a game would pay now: whole part of difficulty factor x coins x advert factor.
    static int CoinsToPay();

    static void Reset();
};
