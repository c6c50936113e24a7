// CustomTournamentConfig: a custom tournament as its creator sets it up (name, start, durations,
// opening hours, requirements, attempts, rewards, promotion, password) with the server's state of
// it in `data`. The form fills it through the Insert operations, which answer with the first
// message of what is wrong (empty when all is well); the creation's price is GetTotalTCCost. The
// field names are those of its stored and uploaded JSON forms (custom_tournament_json.h), and the
// test server reads an uploaded form into this record and runs the same Validation and cost on it.
#pragma once

#include "competition/tournament/tcx.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct CustomTournamentConfig {
    static constexpr const char* dateFormat = "dd-MM-yyyy";
    static constexpr const char* clockFormat = "HH:mm";
    static constexpr size_t RewardPlaces = 10;

    TCx data;
    std::string name;
    // Counted from 0; -1 when the tournament belongs to no season.
    int season_id = -1;
    std::string startD;  // dateFormat
    std::string startT;  // clockFormat, UTC
    // Minutes of one competition, and of the break between two (0: none).
    int scDur = 60;
    int scBreak = 0;
    // Which of the four players-limit options, 0 to 3; it sets the creation's price.
    int playersLimit = 0;
    // General classification by points (0) or by score (1).
    int orderType = 0;
    // Equal bounds mean no requirement.
    int rMinLevel = 0;
    int rMaxLevel = 0;
    int rMinRating = 0;
    int rMaxRating = 0;
    // The creator's part of the join fee; the server adds data.rJoinFeeBase.
    int rJoinFee = 0;
    int trialJumps = 0;
    int attemptsFree = 999;
    // Price of one pack of attemptPaidQuant paid attempts; attemptsPaid caps what a player may use.
    int attemptCost = 0;
    int attemptPaidQuant = 0;
    int attemptsPaid = 0;
    int promoteValue = 0;
    // Daily opening hours, UTC; equal texts mean the whole day.
    std::string dayTimeStart = "00:00";
    std::string dayTimeEnd = "00:00";
    std::array<int, RewardPlaces> rewardsSingle{};  // coins for places 1 to 10 of every competition
    std::array<int, RewardPlaces> rewardsFinal{};   // coins for places 1 to 10 of the final classification
    int prizePool = 0;
    // The creation code; the tournament's trophy images are stored under it.
    std::string CTCcode;
    // One competition per picked hill.
    int cCount = 0;
    int activePlayers = 0;
    std::string password;

    CustomTournamentConfig() = default;
    // A tournament known by its id only, its data still to be fetched.
    explicit CustomTournamentConfig(int tid) : data(tid) {}

    // The form's pages. An absent text leaves its field as it is; a number that does not read
    // sets its field to 0 and is reported at once; otherwise the answer is Validation(false).
    using Text = std::optional<std::string_view>;
    std::string InsertData(Text n, Text sD, Text sT, Text scd, Text bbc, Text dts, Text dte);
    std::string InsertData(const std::optional<std::vector<std::string>>& rs,
                           const std::optional<std::vector<std::string>>& rf);
    std::string InsertData(Text lmin, Text lmax, Text rmin, Text rmax, Text pass, Text jf, Text tj, Text af, Text ac,
                           Text ap, Text apq);
    std::string InsertData(Text pv);
    std::string InsertCode(Text code);
    void SelectData(int plLimit, int classOrd);
    void InsertCompCount(int count) { cCount = count; }

    // The first rule broken, in a fixed order, or the empty text. It also writes the start and
    // the opening hours in their normal forms, and a paid pack of no attempts as one attempt.
    // The start is checked when isFinal, or when both its texts are set; it must lie after
    // `nowUtcSeconds` (the device's clock, or the server's).
    std::string Validation(bool isFinal);
    std::string Validation(bool isFinal, int64_t nowUtcSeconds);

    // Sums in 32-bit integers, as the totals are stored and sent.
    int GetTotalTCCost();
    // Stores the prize pool for `cc` competitions; the price is the pool, the creation and the promotion.
    int GetTotalTCCost(int cc);
    int GetTCTypeCost() const;
    int GetRewardsSum(int cc) const;
    int GetRewardsCSum(int cc) const;
    int GetRewardsFSum() const;
    int GetRewardsSCSum() const;

    // What a player pays to join: the creator's fee and the server's base fee.
    int GetJoinFeeTotal() const { return rJoinFee + data.rJoinFeeBase; }
    bool IsWholeDay() const { return dayTimeStart == dayTimeEnd; }
    bool LevelIsRequired() const { return rMinLevel != rMaxLevel; }
    bool RatingIsRequired() const { return rMinRating != rMaxRating; }
    bool DoIFullfillRequirements(int overall, int rating) const;
    // "Alps (S1)" for the first season's tournament, the bare name outside a season.
    std::string GetNameWithSeasonShort() const;

    bool operator==(const CustomTournamentConfig&) const = default;
};
