/*
 * Keeps progression as separate values in the current Store, under fixed or composed string keys,
 * and derives factors, percentages and attempt texts from them on each call, with no cache of its
 * own. Requests for levels and attempts go out through WalletHooks, while the plain setters write
 * what they are given without checking limits or balances. Custom tournament values share a key
 * prefix built from the tournament and competition ids. Changing a key, or an enum number used in
 * one, cuts the code off from values already saved.
 */
#include "foundation/player/player_properties.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/store/store.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/player/ski_jumper_profile.h"
#include "foundation/settings/global_variables.h"

#include <algorithm>
#include <cmath>

namespace {

Store& S() { return Store::Current(); }

const char* OnlineName(OnlinePropertyType type) {
    switch (type) {
    case OnlinePropertyType::RATING: return "RATING";
    case OnlinePropertyType::RANK: return "RANK";
    case OnlinePropertyType::ALL_PLAYERS: return "ALL_PLAYERS";
    case OnlinePropertyType::LEADERBOARD_RANK: return "LEADERBOARD_RANK";
    case OnlinePropertyType::LEADERBOARD_ALL_PLAYERS: return "LEADERBOARD_ALL_PLAYERS";
    }
    return "";
}

// Tournament 12, competition 3 and suffix "m1" give "TCTID12CID3_m1". The letters between the ids
// keep pairs such as 1, 23 and 12, 3 apart.
std::string TcKey(int tid, int cid, std::string_view suffix) {
    return "TCTID" + std::to_string(tid) + "CID" + std::to_string(cid) + "_" + std::string(suffix);
}

// The suffix is the enum's number, so FREE_USED ends in "_2". The result suffixes hold letters and
// cannot collide with these.
std::string TcKey(int tid, int cid, PlayerProperties::attType type) {
    return TcKey(tid, cid, std::to_string(static_cast<int>(type)));
}

// The packs the wallet sells: 100 and 250 attempts; any other count is the advert's 10.
ItemToBuy AttemptsPack(int value) {
    if (value == 100) return ItemToBuy::TRAINING_ATTEMPTS100;
    if (value == 250) return ItemToBuy::TRAINING_ATTEMPTS250;
    return ItemToBuy::TRAINING_ATTEMPTS10;
}

// "{0:0.0}%": one decimal.
std::string Percent(double x) { return FormatFixed(x, 1) + "%"; }

}  // namespace

std::string PlayerProperties::LevelKey(Level type) {
    switch (type) {
    case Level::SKIS: return "PlayerLevelSkis";
    case Level::SUIT: return "PlayerLevelSuit";
    case Level::EQUIPMENT: return "PlayerLevelEquipment";
    case Level::STABILITY: return "PlayerLevelStability";
    case Level::OVERALL: break;
    }
    return "";
}

int PlayerProperties::GetPlayerLevel(Level type) {
    switch (type) {
    case Level::SKIS:
    case Level::SUIT:
    case Level::EQUIPMENT:
    case Level::STABILITY: return S().GetInt(LevelKey(type));
    case Level::OVERALL:
        return GetPlayerLevel(Level::SKIS) + GetPlayerLevel(Level::SUIT) + GetPlayerLevel(Level::EQUIPMENT) +
               GetPlayerLevel(Level::STABILITY);
    }
    return -1;
}

void PlayerProperties::SetPlayerLevelPrefs(Level type, int level) {
    // LevelKey gives an empty key for OVERALL, which is a sum and has no value of its own to
    // write.
    std::string key = LevelKey(type);
    if (!key.empty()) S().SetInt(key, level);
}

void PlayerProperties::AddPlayerLevel(Level type, WalletHooks::ActionList onPassed, WalletHooks::ActionList onFailed) {
    WalletHooks::Current().addLevel(type, std::move(onPassed), std::move(onFailed));
}

// Picks a level, then a table, then the entry. The level is the one set in the profile, which may
// be lower than the owned one; without a profile or its skills it stays 0, while DIRECT takes 3. A
// PLAYER with SUIT at 2 gets 0.99, and DIRECT gets 1.0.
float PlayerProperties::GetAbilitiesModifier(Level type, const SkiJumperProfile* profile, PlayerType playerType) {
    int level = 0;
    if (playerType == PlayerType::DIRECT) {
        level = 3;
    } else if ((playerType == PlayerType::PLAYER || playerType == PlayerType::SIMULATION) && profile &&
               profile->playerProps) {
        level = profile->playerProps->Get(type);
    }
    const std::array<float, 4>* table = nullptr;
    switch (type) {
    case Level::SUIT: table = &AerodynamicsModifier; break;
    case Level::EQUIPMENT: table = &BounceModifier; break;
    case Level::STABILITY:
        // Easy mode lowers the upper steps, so level 3 gives 0.99 instead of 1.0. It applies to
        // PLAYER alone: a SIMULATION jumper with the same profile uses the normal table.
        table = playerType == PlayerType::PLAYER && profile && profile->MSP.easy_mode == 1 ? &StabilityModifierEasyMode
                                                                                           : &StabilityModifier;
        break;
    // SKIS and OVERALL have no table and end here, with a logged error and a factor of 0.1.
    default: Log::Error("WRONG LEVEL???"); return 0.1f;
    }
    // The clamp keeps the index inside the four entries whatever level the profile holds.
    return (*table)[static_cast<size_t>(std::clamp(level, 0, 3))];
}

// A higher stability level narrows the range, from 0.4 at level 0 to 0.1 at level 3.
float PlayerProperties::GetLiftUpModifierRange(const SkiJumperProfile& profile) {
    int level = profile.playerProps ? profile.playerProps->Get(Level::STABILITY) : 0;
    return LiftUpModifierRange[static_cast<size_t>(std::clamp(level, 0, 3))];
}

int PlayerProperties::GetOnlineProperty(OnlinePropertyType type) { return S().GetInt(OnlineName(type)); }
int PlayerProperties::GetOnlinePropertyLast(OnlinePropertyType type) {
    return S().GetInt(std::string("LAST_") + OnlineName(type));
}

void PlayerProperties::SetOnlineProperty(OnlinePropertyType type, int val) {
    int stored = GetOnlineProperty(type);
    // The old value moves to the LAST_ key only on a real change, and before it is overwritten.
    // After 1200, 1250 and 1250 again, the last value is still 1200; copying on every call would
    // lose it.
    if (val != stored) S().SetInt(std::string("LAST_") + OnlineName(type), stored);
    S().SetInt(OnlineName(type), val);
}

int PlayerProperties::ConvertRatingToOverall(float rating) {
    // NaN would pass through the clamp below, and converting it to int is undefined.
    if (!std::isfinite(rating)) return 0;
    // Each 19 points above 100 give one step: 1500 gives 1400 / 19 = 73.7, cut to 73. The result
    // reaches 99 at 1981. Clamping comes before the cast so that a huge rating cannot overflow the
    // int.
    double overall = std::trunc((static_cast<double>(rating) - 100.0) / 19.0);
    return static_cast<int>(std::clamp(overall, 0.0, 99.0));
}

int PlayerProperties::GetOverall() {
    return ConvertRatingToOverall(static_cast<float>(GetOnlineProperty(OnlinePropertyType::RATING)));
}

std::string PlayerProperties::GetRankPercentage(OnlinePropertyType type) {
    int r = GetOnlineProperty(type);
    // The rank must be divided by the count of its own list, so each kind of rank has its own
    // total.
    int n = GetOnlineProperty(type == OnlinePropertyType::LEADERBOARD_RANK ? OnlinePropertyType::LEADERBOARD_ALL_PLAYERS
                                                                           : OnlinePropertyType::ALL_PLAYERS);
    // Rank 0 gives the lowest value and rank 1 a full 100%, both before the total is looked at, so
    // a total of 0 matters only for the other ranks.
    if (r == 0) return "0%";
    if (r == 1) return "100%";
    if (n == 0) return Percent(0);
    // Rank 25 of 200 gives 87.5%. The cap of 99.9 keeps rank 2 of 10000, which is 99.98, from
    // being rounded to 100.0%; a rank beyond the total would be negative and becomes 0.
    double x = (1.0 - static_cast<double>(r) / static_cast<double>(n)) * 100.0;
    return Percent(std::clamp(x, 0.0, 99.9));
}

std::string PlayerProperties::GetLevelPercentage() {
    double x = static_cast<double>(GetPlayerLevel(Level::OVERALL)) / GlobalVariables::MaximumPlayerLevel;
    // Equal numbers divide to exactly 1.0, so the comparison is reliable; it gives "100%" where
    // Percent would write "100.0%".
    if (x == 1.0) return "100%";
    return Percent(x * 100.0);
}

int PlayerProperties::GetCoinsQuantity() { return S().GetInt("PlayerCoins"); }
void PlayerProperties::SetCoins(int quantity) { S().SetInt("PlayerCoins", quantity); }
void PlayerProperties::SetCoinsAccumulated(int quantity) { S().SetInt("PlayerCoinsAccumulated", quantity); }
int PlayerProperties::GetCoinsAccumuated() { return S().GetInt("PlayerCoinsAccumulated"); }
int PlayerProperties::GetLastTransaction() { return S().GetInt("LastTransaction"); }

void PlayerProperties::SaveLastTransaction(int quantity, bool IsIncome) {
    if (quantity != 0) S().SetInt("LastTransaction", IsIncome ? quantity : -quantity);
}

int PlayerProperties::GetAllJumpsQuantity() { return GlobalVariables::GetHillJumpsAll(); }

void PlayerProperties::SetDifficulty(int value) { S().SetInt("CPUDifficultyLevel", value); }
int PlayerProperties::GetDifficulty() { return S().GetInt("CPUDifficultyLevel", 0); }

float PlayerProperties::GetMultiplierForDifficulty(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::BEGINNER: return 0.91f;
    case Difficulty::EASY: return 0.975f;
    case Difficulty::NORMAL: return 1.0f;
    }
    // Reached by a number outside the enum, such as one cast from a stored int; it counts as
    // NORMAL.
    return 1.0f;
}

float PlayerProperties::GetCoinMultiplierForDifficulty(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::BEGINNER: return 0.1f;
    case Difficulty::EASY: return 0.5f;
    case Difficulty::NORMAL: return 1.0f;
    }
    return 1.0f;
}

int PlayerProperties::GetTrainingAttempts() { return S().GetInt("TrainingAttempts"); }
void PlayerProperties::SetTrainingAttempts(int value) { S().SetInt("TrainingAttempts", value); }

void PlayerProperties::AddTrainingAttempts(int value, WalletHooks::ActionList onPassed,
                                           WalletHooks::ActionList onFailed) {
    // The wallet gets both the pack and the raw count. For a value of 30 the pack is the one of
    // 10, and LocalWallet adds 10.
    WalletHooks::Current().addAttempts(AttemptsPack(value), value, std::move(onPassed), std::move(onFailed));
}

bool PlayerProperties::TakeTrainingAttempt() {
    // The confirmation sits in the success list, so a refused attempt leaves the jump unconfirmed.
    // The failure list is empty: the caller is not told, and the returned true says nothing about
    // the outcome.
    WalletHooks::Current().takeAttempts(1, {[] { CompetitionHooks::Current().confirmAttempt(); }}, {});
    return true;
}

void PlayerProperties::UseAttempt(int tid, int cid, attType type) {
    // Counts without testing a limit, so the caller chooses the counter first, for example with
    // CupAttemptToCharge.
    S().SetInt(TcKey(tid, cid, type), GetAttempts(tid, cid, type) + 1);
}
int PlayerProperties::GetAttempts(int tid, int cid, attType type) { return S().GetInt(TcKey(tid, cid, type)); }

void PlayerProperties::AddPaidAttempts(int tid, int cid, int quant) {
    S().SetInt(TcKey(tid, cid, attType::PAID_BOUGHT), GetAttempts(tid, cid, attType::PAID_BOUGHT) + quant);
}

int PlayerProperties::GetAttUsedOverall(int tid, int cid) {
    // Trial jumps are left out of this sum.
    return GetAttempts(tid, cid, attType::FREE_USED) + GetAttempts(tid, cid, attType::PAID_USED);
}

bool PlayerProperties::HasAnyTrialAtt(int tid, int cid, int tal) {
    return GetAttempts(tid, cid, attType::TRIAL_USED) < tal;
}

bool PlayerProperties::HasAnyAtt(int tid, int cid, int fal, int pal) {
    int paidUsed = GetAttempts(tid, cid, attType::PAID_USED);
    // Paid attempts are limited twice, by the number bought and by the competition's cap: with 5
    // bought and a cap of 3, none is left after the third.
    return GetAttempts(tid, cid, attType::FREE_USED) < fal ||
           (paidUsed < GetAttempts(tid, cid, attType::PAID_BOUGHT) && paidUsed < pal);
}

std::optional<PlayerProperties::attType> PlayerProperties::CupAttemptToCharge(int tid, int cid, bool trial, int fal,
                                                                              int pal) {
    // A trial is charged without a look at its limit; HasAnyTrialAtt is the test for that.
    if (trial) return attType::TRIAL_USED;
    if (!HasAnyAtt(tid, cid, fal, pal)) return std::nullopt;
    if (GetAttempts(tid, cid, attType::FREE_USED) < fal) return attType::FREE_USED;
    // HasAnyAtt passed and the free attempts are used up, so a paid one must be left.
    return attType::PAID_USED;
}

std::string PlayerProperties::GetAttStr(int tid, int cid, int fal, int pal) {
    int freeUsed = GetAttempts(tid, cid, attType::FREE_USED);
    if (freeUsed < fal) return std::to_string(freeUsed) + " / " + std::to_string(fal);
    int paidUsed = GetAttempts(tid, cid, attType::PAID_USED);
    int bought = GetAttempts(tid, cid, attType::PAID_BOUGHT);
    // Once the free attempts are gone, both sides include the paid ones: 3 free of 3, 1 paid used,
    // 2 bought and a cap of 5 read "4 / 5".
    return std::to_string(freeUsed + paidUsed) + " / " + std::to_string(fal + std::min(pal, bought));
}

std::string PlayerProperties::GetAttStrTrail(int tid, int cid, int tal) {
    return std::to_string(GetAttempts(tid, cid, attType::TRIAL_USED)) + " / " + std::to_string(tal);
}

void PlayerProperties::SetTCResult(int tid, int cid, float m1, float m2, float score, std::string_view huid) {
    TCResultData best = GetTCResult(tid, cid);
    // The score decides and the total distance breaks a tie. A result equal in both keeps the
    // earlier one.
    bool better = score > best.score || (score == best.score && m1 + m2 > best.totalDistance());
    if (!better) return;
    // The five values describe one jump result and are replaced together, so the build index and
    // huid belong to the stored score.
    S().SetFloat(TcKey(tid, cid, "m1"), std::max(0.0f, m1));
    S().SetFloat(TcKey(tid, cid, "m2"), std::max(0.0f, m2));
    S().SetFloat(TcKey(tid, cid, "score"), score);
    S().SetInt(TcKey(tid, cid, "bi"), GlobalVariables::GetBuildIndex());
    S().SetString(TcKey(tid, cid, "huid"), huid);
}

TCResultData PlayerProperties::GetTCResult(int tid, int cid) {
    // The values are positional and must follow the order TCResultData expects. The attempts used
    // come from the live counters, not from the saved best result.
    return {S().GetFloat(TcKey(tid, cid, "m1")),
            S().GetFloat(TcKey(tid, cid, "m2")),
            S().GetFloat(TcKey(tid, cid, "score")),
            GetAttUsedOverall(tid, cid),
            tid,
            cid,
            S().GetString(TcKey(tid, cid, "huid")),
            S().GetInt(TcKey(tid, cid, "bi"))};
}

void PlayerProperties::SetProfileDescription(int listID, int profileID, std::string_view text) {
    // List 0 and profile 3 give "List0Player3PLAYERPROFILEDESCRIPTION"; the getter must build the
    // same key.
    S().SetString("List" + std::to_string(listID) + "Player" + std::to_string(profileID) + "PLAYERPROFILEDESCRIPTION",
                  text);
}

std::string PlayerProperties::GetProfileDescription(int listID, int profileID) {
    return S().GetString("List" + std::to_string(listID) + "Player" + std::to_string(profileID) +
                         "PLAYERPROFILEDESCRIPTION");
}
