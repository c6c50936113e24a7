/*
 * Fills a custom tournament's settings from entered texts, and works out its cost and who may
 * join. Each InsertData overload reads its optional texts in turn, returns an error text at the
 * first number that does not read, and otherwise ends with Validation. The cost methods add up the
 * rewards held in the two place arrays, then the fee for the player limit and the promotion value.
 */
#include "competition/tournament/custom_tournament_config.h"

#include "engine/core/number_text.h"

#include <cstdint>
#include <limits>
#include <numeric>

namespace {

// A whole decimal number that fits the field; anything else does not read.
std::optional<int> ParseField(std::string_view text) {
    // Read as 64 bits and then range-checked, so 3000000000 is refused instead of wrapping to a
    // negative number.
    const std::optional<int64_t> value = ParseInt(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// Reads `text` into `field` when given. False (the field then 0) when it does not read.
bool Insert(const CustomTournamentConfig::Text& text, int& field) {
    // An absent text counts as success and leaves the field as it was, so a caller can change just
    // some of the settings.
    if (!text) return true;
    const std::optional<int> value = ParseField(*text);
    field = value.value_or(0);
    return value.has_value();
}

std::string WrongFormat(std::string_view label) { return "ERROR - " + std::string(label) + " WRONG FORMAT"; }

// Two's complement wrapping, as the 32-bit totals of the game and the server wrap.
int Wrap(int64_t value) { return static_cast<int>(static_cast<uint32_t>(value)); }

// Adding in 64 bits keeps the sum exact; the callers wrap it once at the end.
int64_t Sum(const std::array<int, CustomTournamentConfig::RewardPlaces>& rewards) {
    return std::accumulate(rewards.begin(), rewards.end(), int64_t{0});
}

}  // namespace

std::string CustomTournamentConfig::InsertData(Text n, Text sD, Text sT, Text scd, Text bbc, Text dts, Text dte) {
    if (n) name = *n;
    // Date and time are stored only as a pair; one without the other changes neither.
    if (sD && sT) {
        startD = *sD;
        startT = *sT;
    }
    // A failure returns before Validation, but the name and start stored above stay changed.
    if (!Insert(scd, scDur)) return "ERROR - SINGLE COMPETITION DURATION WRONG FORMAT";
    if (!Insert(bbc, scBreak)) return "ERROR - BREAK BETWWEN COMPETITIONS DURATION WRONG FORMAT";
    if (dts && dte) {
        dayTimeStart = *dts;
        dayTimeEnd = *dte;
    }
    return Validation(false);
}

std::string CustomTournamentConfig::InsertData(const std::optional<std::vector<std::string>>& rs,
                                               const std::optional<std::vector<std::string>>& rf) {
    // Unlike the other overloads, this one clears first: places beyond a shorter list, or of a
    // list not given, end at 0.
    rewardsSingle = {};
    rewardsFinal = {};
    for (size_t i = 0; i < RewardPlaces; ++i) {
        const std::string position = std::to_string(i + 1);
        if (rs && i < rs->size() && !Insert((*rs)[i], rewardsSingle[i]))
            return "ERROR - WRONG REWARD QUANTITY AT POSITION NR " + position;
        if (rf && i < rf->size() && !Insert((*rf)[i], rewardsFinal[i]))
            return "ERROR - WRONG FINAL REWARD QUANTITY AT POSITION NR " + position;
    }
    return Validation(false);
}

std::string CustomTournamentConfig::InsertData(Text lmin, Text lmax, Text rmin, Text rmax, Text pass, Text jf, Text tj,
                                               Text af, Text ac, Text ap, Text apq) {
    // Ties each text to its field by reference, so Insert writes straight into this object. The
    // order decides which error is reported when several texts are bad; fields read before it keep
    // their new values, and the password is stored only once all numbers have read.
    const struct {
        Text text;
        int& field;
        const char* label;
    } numbers[] = {
        {lmin, rMinLevel, "PLAYER MIN. LEVEL"},
        {lmax, rMaxLevel, "PLAYER MAX. LEVEL"},
        {rmin, rMinRating, "PLAYER MIN. RATING"},
        {rmax, rMaxRating, "PLAYER MAX. RATING"},
        {jf, rJoinFee, "JOIN FEE"},
        {tj, trialJumps, "TRIAL JUMPS"},
        {af, attemptsFree, "ATTEMPTS FREE"},
        {ap, attemptsPaid, "ATTEMPTS PAID"},
        {ac, attemptCost, "ATTEMPTS COST"},
        {apq, attemptPaidQuant, "ATTEMPTS PAID QUANTITY"},
    };
    for (const auto& number : numbers)
        if (!Insert(number.text, number.field)) return WrongFormat(number.label);
    if (pass) password = *pass;
    return Validation(false);
}

std::string CustomTournamentConfig::InsertData(Text pv) {
    if (!Insert(pv, promoteValue)) return WrongFormat("PROMOTE VALUE");
    return Validation(false);
}

std::string CustomTournamentConfig::InsertCode(Text code) {
    if (code) CTCcode = *code;
    return Validation(false);
}

void CustomTournamentConfig::SelectData(int plLimit, int classOrd) {
    playersLimit = plLimit;
    orderType = classOrd;
}

int CustomTournamentConfig::GetTotalTCCost() { return GetTotalTCCost(cCount); }

int CustomTournamentConfig::GetTotalTCCost(int cc) {
    // Also updates prizePool, so asking for the cost changes the object. With 10 competitions,
    // single rewards summing to 100 and final ones to 500, the pool is 1500; a player limit of 1
    // adds 7500, giving 9000 plus the promotion value.
    prizePool = GetRewardsSum(cc);
    return Wrap(int64_t{prizePool} + GetTCTypeCost() + promoteValue);
}

int CustomTournamentConfig::GetTCTypeCost() const {
    static constexpr std::array<int, 4> ByPlayersLimit = {1000, 7500, 15000, 50000};
    // playersLimit is a position in the price table, not a number of players; one outside it gets
    // this fixed price instead of reading past the array.
    if (playersLimit < 0 || playersLimit >= static_cast<int>(ByPlayersLimit.size())) return 9999999;
    return ByPlayersLimit[static_cast<size_t>(playersLimit)];
}

// Final rewards are paid once, single rewards once per competition.
int CustomTournamentConfig::GetRewardsSum(int cc) const { return Wrap(int64_t{GetRewardsFSum()} + GetRewardsCSum(cc)); }

int CustomTournamentConfig::GetRewardsCSum(int cc) const { return Wrap(int64_t{cc} * GetRewardsSCSum()); }

int CustomTournamentConfig::GetRewardsFSum() const { return Wrap(Sum(rewardsFinal)); }

int CustomTournamentConfig::GetRewardsSCSum() const { return Wrap(Sum(rewardsSingle)); }

bool CustomTournamentConfig::DoIFullfillRequirements(int overall, int rating) const {
    // Both ends of a range are allowed, and a range matters only while its requirement is on.
    if (LevelIsRequired() && (overall < rMinLevel || overall > rMaxLevel)) return false;
    if (RatingIsRequired() && (rating < rMinRating || rating > rMaxRating)) return false;
    return true;
}

std::string CustomTournamentConfig::GetNameWithSeasonShort() const {
    if (season_id == -1) return name;
    // Seasons count from 0 but show from 1, so id 0 gives "(S1)"; widening first keeps the + 1
    // from overflowing.
    return name + " (S" + std::to_string(int64_t{season_id} + 1) + ")";
}
