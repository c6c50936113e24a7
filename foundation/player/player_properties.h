// PlayerProperties: the player's progression in the settings store: the owned skill levels and
// the tables that turn a jumper's levels into physics factors, the mirror of the server-held
// wallet and training attempts, the computer difficulty, the online values, the attempt counters
// and best results of custom tournament competitions, and the profile descriptions. The client
// never changes coins, owned levels or attempts by itself: it asks the wallet (WalletHooks), and
// the wallet's replies write them through the setters here.
#pragma once

#include "competition/tournament/tc_result_data.h"
#include "foundation/player/level.h"
#include "foundation/player/wallet_hooks.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct SkiJumperProfile;

enum class Difficulty { BEGINNER = 0, EASY = 1, NORMAL = 2 };
enum class OnlinePropertyType {
    RATING = 0,
    RANK = 1,
    ALL_PLAYERS = 2,
    LEADERBOARD_RANK = 3,
    LEADERBOARD_ALL_PLAYERS = 4
};
// Who controls a jumper: the touch player, a test jumper of the simulation, or a direct caller
// that asks for the best possible values.
enum class PlayerType { PLAYER = 0, SIMULATION = 1, DIRECT = 2 };

class PlayerProperties {
public:
    enum class attType {
        TRIAL_USED = 0,
        TRIAL_AVAILABLE = 1,
        FREE_USED = 2,
        FREE_AVAILABLE = 3,
        PAID_USED = 4,
        PAID_AVAILABLE = 5,
        PAID_BOUGHT = 6
    };

    static constexpr std::array<float, 4> AerodynamicsModifier = {0.98f, 0.985f, 0.99f, 1.0f};
    static constexpr std::array<float, 4> BounceModifier = {0.98f, 0.985f, 0.99f, 1.0f};
    static constexpr std::array<float, 4> StabilityModifier = {0.98f, 0.985f, 0.99f, 1.0f};
    static constexpr std::array<float, 4> StabilityModifierEasyMode = {0.98f, 0.983f, 0.986f, 0.99f};
    static constexpr std::array<float, 4> LiftUpModifierRange = {0.4f, 0.3f, 0.2f, 0.1f};

    // Owned levels: 0..3 for the four skills, their sum for OVERALL, -1 for anything else.
    static int GetPlayerLevel(Level type);
    static void SetPlayerLevelPrefs(Level type, int level);
    // Asks the wallet for the next level of a skill at its price; the lists run once it answers.
    static void AddPlayerLevel(Level type, WalletHooks::ActionList onPassed, WalletHooks::ActionList onFailed);

    // Physics factors. `profile` may be null for DIRECT.
    static float GetAbilitiesModifier(Level type, const SkiJumperProfile* profile, PlayerType playerType);
    static float GetAbilitiesModifierMaxPossible(Level type) {
        return GetAbilitiesModifier(type, nullptr, PlayerType::DIRECT);
    }
    static float GetLiftUpModifierRange(const SkiJumperProfile& profile);

    // Online values from the server.
    static int GetOnlineProperty(OnlinePropertyType type);
    static int GetOnlinePropertyLast(OnlinePropertyType type);
    static void SetOnlineProperty(OnlinePropertyType type, int val);
    static int ConvertRatingToOverall(float rating);
    static int GetOverall();
    static std::string GetRankPercentage(OnlinePropertyType type);
    static std::string GetLevelPercentage();

    // Wallet mirror.
    static int GetCoinsQuantity();
    static void SetCoins(int quantity);
    static void SetCoinsAccumulated(int quantity);
    static int GetCoinsAccumuated();
    static int GetLastTransaction();
    // Kept as +quantity for income and -quantity for a spend; 0 is not recorded.
    static void SaveLastTransaction(int quantity, bool IsIncome);
    static int GetAllJumpsQuantity();

    // Computer competitors' difficulty, stored under "CPUDifficultyLevel".
    static void SetDifficulty(int value);
    static void SetDifficulty(Difficulty type) { SetDifficulty(static_cast<int>(type)); }
    static int GetDifficulty();
    static float GetMultiplierForDifficulty(Difficulty difficulty);
    static float GetCoinMultiplierForDifficulty(Difficulty difficulty);

    static int GetTrainingAttempts();
    static void SetTrainingAttempts(int value);
    // Asks the wallet for a pack of attempts: 100 and 250 are the bought packs, any other count
    // the 10 of an advert.
    static void AddTrainingAttempts(int value, WalletHooks::ActionList onPassed, WalletHooks::ActionList onFailed);
    // Asks the wallet to take one attempt for the player's jump, which may beat the record once
    // the wallet confirms it. True at once: the jump goes on while the wallet answers.
    static bool TakeTrainingAttempt();

    // Custom tournament attempts of tournament `tid`, competition `cid`.
    static void UseAttempt(int tid, int cid, attType type);
    static int GetAttempts(int tid, int cid, attType type);
    static void AddPaidAttempts(int tid, int cid, int quant);
    static int GetAttUsedOverall(int tid, int cid);
    static bool HasAnyTrialAtt(int tid, int cid, int tal);
    static bool HasAnyAtt(int tid, int cid, int fal, int pal);
    // The counter a cup jump is charged to: a trial jump to the trial jumps; a counted one to the
    // free attempts while they last, then to the bought ones; none when no attempt is left.
    static std::optional<attType> CupAttemptToCharge(int tid, int cid, bool trial, int fal, int pal);
    static std::string GetAttStr(int tid, int cid, int fal, int pal);
    static std::string GetAttStrTrail(int tid, int cid, int tal);
    static void SetTCResult(int tid, int cid, float m1, float m2, float score, std::string_view huid);
    static TCResultData GetTCResult(int tid, int cid);

    static void SetProfileDescription(int listID, int profileID, std::string_view text);
    static std::string GetProfileDescription(int listID, int profileID);

    // The store key of a skill's owned level.
    static std::string LevelKey(Level type);
};
