// A custom tournament's settings as the form fills them, its creation price and what a player
// needs to join.
#include "competition/tournament/custom_tournament_config.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Config = CustomTournamentConfig;
using Rewards = std::array<int, Config::RewardPlaces>;

TEST(CustomTournamentConfig, ANewRecordHasTheDefaultsAndAServerStateStillToCome) {
    const Config c;
    EXPECT_EQ(c.data, TCx());
    EXPECT_EQ(c.season_id, -1);
    EXPECT_EQ(c.scDur, 60);
    EXPECT_EQ(c.scBreak, 0);
    EXPECT_EQ(c.attemptsFree, 999);
    EXPECT_EQ(c.attemptPaidQuant, 0);
    EXPECT_EQ(c.dayTimeStart, "00:00");
    EXPECT_EQ(c.dayTimeEnd, "00:00");
    EXPECT_EQ(c.rewardsSingle, Rewards{});
    EXPECT_EQ(c.rewardsFinal, Rewards{});
    EXPECT_TRUE(c.name.empty() && c.startD.empty() && c.startT.empty() && c.CTCcode.empty() && c.password.empty());
    // One sum stands for a check of every number that starts at 0. A new field with a default
    // other than 0 must stay out of it.
    EXPECT_EQ(c.playersLimit + c.orderType + c.rMinLevel + c.rMaxLevel + c.rMinRating + c.rMaxRating + c.rJoinFee +
                  c.trialJumps + c.attemptCost + c.attemptsPaid + c.promoteValue + c.prizePool + c.cCount +
                  c.activePlayers,
              0);
    EXPECT_STREQ(Config::dateFormat, "dd-MM-yyyy");
    EXPECT_STREQ(Config::clockFormat, "HH:mm");

    // Setting the id back to -1 makes the record equal to a default one, so this constructor
    // changes nothing but data.tid, and comparison includes the nested data.
    Config pointed(42);
    EXPECT_EQ(pointed.data.tid, 42);
    pointed.data.tid = -1;
    EXPECT_EQ(pointed, Config());
}

TEST(CustomTournamentConfig, TheFirstPageSetsItsFieldsAndStopsAtANumberThatDoesNotRead) {
    Config c;
    // An empty answer means success: every text was read and no rule of the settings was broken.
    EXPECT_EQ(c.InsertData("Alps", "05-06-2099", "10:00", "30", "5", "08:00", "20:00"), "");
    EXPECT_EQ(c.name, "Alps");
    EXPECT_EQ(c.startD, "05-06-2099");
    EXPECT_EQ(c.startT, "10:00");
    EXPECT_EQ(c.scDur, 30);
    EXPECT_EQ(c.scBreak, 5);
    EXPECT_EQ(c.dayTimeStart, "08:00");
    EXPECT_EQ(c.dayTimeEnd, "20:00");

    // A start or opening hours given by half are not taken; absent texts change nothing.
    EXPECT_EQ(c.InsertData(std::nullopt, "06-06-2099", std::nullopt, std::nullopt, std::nullopt, "09:00", std::nullopt),
              "");
    EXPECT_EQ(c.name, "Alps");
    EXPECT_EQ(c.startD, "05-06-2099");
    EXPECT_EQ(c.scDur, 30);
    EXPECT_EQ(c.dayTimeStart, "08:00");

    // Texts are stored as they are read, in argument order, with no rollback. The name before the
    // bad number is therefore kept, and the break and opening hours after it are not looked at.
    EXPECT_EQ(c.InsertData("Tatry", std::nullopt, std::nullopt, "30 min", "10", "07:00", "21:00"),
              "ERROR - SINGLE COMPETITION DURATION WRONG FORMAT");
    EXPECT_EQ(c.name, "Tatry");
    // A number that cannot be read leaves 0 in its field, not the earlier 30.
    EXPECT_EQ(c.scDur, 0);
    EXPECT_EQ(c.scBreak, 5) << "nothing after the failure is read";
    EXPECT_EQ(c.dayTimeStart, "08:00");
    // Only whole numbers are read, so "1.5" fails. The duration of 60 comes before it and has
    // already been stored.
    EXPECT_EQ(c.InsertData(std::nullopt, std::nullopt, std::nullopt, "60", "1.5", "07:00", "21:00"),
              "ERROR - BREAK BETWWEN COMPETITIONS DURATION WRONG FORMAT");
    EXPECT_EQ(c.scBreak, 0);

    // Every text read, the answer is the settings' first broken rule.
    EXPECT_EQ(c.InsertData(std::nullopt, std::nullopt, std::nullopt, " +4 ", "0", std::nullopt, std::nullopt),
              "ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS");
    // Blanks around the number and a plus sign are accepted. The value is stored before the rules
    // are checked, so the refused 4 remains in the record.
    EXPECT_EQ(c.scDur, 4);
}

TEST(CustomTournamentConfig, RewardsAreReadPlaceByPlaceAndAWrongOneLeavesTheRestAtZero) {
    Config c;
    // Filled with sevens so that leftovers from before the call would show.
    c.rewardsFinal.fill(7);
    EXPECT_EQ(c.InsertData(std::vector<std::string>{"100", "50"}, std::vector<std::string>{"1000"}), "");
    EXPECT_EQ(c.rewardsSingle, (Rewards{100, 50}));
    EXPECT_EQ(c.rewardsFinal, (Rewards{1000})) << "both arrays start again from zeros";

    const std::vector<std::string> all(10, "9");
    // At each place the competition reward is read before the final one. Place 4 fails on "12a",
    // so places 1 to 3 are filled in both arrays, while the final reward of place 4 and the "5"
    // are never read.
    EXPECT_EQ(c.InsertData(std::vector<std::string>{"1", "2", "3", "12a", "5"}, all),
              "ERROR - WRONG REWARD QUANTITY AT POSITION NR 4");
    EXPECT_EQ(c.rewardsSingle, (Rewards{1, 2, 3}));
    EXPECT_EQ(c.rewardsFinal, (Rewards{9, 9, 9}));

    EXPECT_EQ(c.InsertData(all, std::vector<std::string>{"x"}), "ERROR - WRONG FINAL REWARD QUANTITY AT POSITION NR 1");
    EXPECT_EQ(c.rewardsSingle, (Rewards{9})) << "place 1 of every competition is read before the final one";
    EXPECT_EQ(c.rewardsFinal, Rewards{});

    // An absent list still clears its array to zeros, unlike the first page, where an absent text
    // keeps the old value.
    EXPECT_EQ(c.InsertData(std::nullopt, all), "");
    EXPECT_EQ(c.rewardsSingle, Rewards{});
    // 100000 reads well as a number and is refused by the rule for the limit, one above the 99999
    // allowed.
    EXPECT_EQ(c.InsertData(std::vector<std::string>{"100000"}, std::nullopt),
              "ERROR - EVERY COMPETITION REWARD CANNOT BE MORE THAN 99999");
}

TEST(CustomTournamentConfig, RequirementsAndAttemptsAreReadInOrderAndThePasswordOnlyWhenAllRead) {
    // The arguments in their order: lmin, lmax, rmin, rmax, pass, jf, tj, af, ac, ap, apq.
    const auto insert = [](Config& c, std::array<std::string, 11> texts) {
        // Spreads the array over the eleven parameters, so that a case can break one text by its
        // index.
        return c.InsertData(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7], texts[8],
                            texts[9], texts[10]);
    };
    const std::array<std::string, 11> good = {"1", "5", "100", "900", "abc", "100", "2", "1", "50", "2", "2"};
    Config c;
    EXPECT_EQ(insert(c, good), "");
    EXPECT_EQ(std::vector<int>({c.rMinLevel, c.rMaxLevel, c.rMinRating, c.rMaxRating, c.rJoinFee, c.trialJumps,
                                c.attemptsFree, c.attemptCost, c.attemptsPaid, c.attemptPaidQuant}),
              std::vector<int>({1, 5, 100, 900, 100, 2, 1, 50, 2, 2}));
    EXPECT_EQ(c.password, "abc");

    // Rows stand in the order in which the texts are read, which is why argument 9 comes before 8.
    // Argument 4 has no row because a password is free text and cannot fail to read.
    const struct {
        size_t argument;
        int Config::*field;
        const char* message;
    } cases[] = {
        {0, &Config::rMinLevel, "ERROR - PLAYER MIN. LEVEL WRONG FORMAT"},
        {1, &Config::rMaxLevel, "ERROR - PLAYER MAX. LEVEL WRONG FORMAT"},
        {2, &Config::rMinRating, "ERROR - PLAYER MIN. RATING WRONG FORMAT"},
        {3, &Config::rMaxRating, "ERROR - PLAYER MAX. RATING WRONG FORMAT"},
        {5, &Config::rJoinFee, "ERROR - JOIN FEE WRONG FORMAT"},
        {6, &Config::trialJumps, "ERROR - TRIAL JUMPS WRONG FORMAT"},
        {7, &Config::attemptsFree, "ERROR - ATTEMPTS FREE WRONG FORMAT"},
        {9, &Config::attemptsPaid, "ERROR - ATTEMPTS PAID WRONG FORMAT"},
        {8, &Config::attemptCost, "ERROR - ATTEMPTS COST WRONG FORMAT"},
        {10, &Config::attemptPaidQuant, "ERROR - ATTEMPTS PAID QUANTITY WRONG FORMAT"},
    };
    for (const auto& broken : cases) {
        // A fresh record for each case: a password left by an earlier successful call would hide
        // that a failed call does not store one.
        Config filled;
        std::array<std::string, 11> texts = good;
        texts[4] = "secret";
        // An empty text is a wrong number here, not an absent one; absence is expressed by
        // std::nullopt.
        texts[broken.argument] = "";
        EXPECT_EQ(insert(filled, texts), broken.message);
        EXPECT_EQ(filled.*broken.field, 0) << broken.message;
        EXPECT_EQ(filled.password, "") << broken.message;
        // 99999999999 consists of digits only but exceeds 2147483647, the largest signed 32-bit
        // value, so it must be refused and not wrapped.
        texts[broken.argument] = "99999999999";
        EXPECT_EQ(insert(filled, texts), broken.message) << "beyond 32 bits";
    }
    // attemptsPaid is read before attemptCost: both wrong, attemptsPaid is reported.
    std::array<std::string, 11> texts = good;
    texts[8] = texts[9] = "?";
    EXPECT_EQ(insert(c, texts), "ERROR - ATTEMPTS PAID WRONG FORMAT");
}

TEST(CustomTournamentConfig, PromotionCodeAndChoicesGoToTheirFields) {
    Config c;
    // The overload with a single text reads the promotion value. As elsewhere, a failed read
    // leaves 0, while std::nullopt keeps the 200 stored before.
    EXPECT_EQ(c.InsertData("2x"), "ERROR - PROMOTE VALUE WRONG FORMAT");
    EXPECT_EQ(c.promoteValue, 0);
    EXPECT_EQ(c.InsertData("200"), "");
    EXPECT_EQ(c.promoteValue, 200);
    EXPECT_EQ(c.InsertData(std::nullopt), "");
    EXPECT_EQ(c.promoteValue, 200);
    // The code has a function of its own, since a single text passed to InsertData would be read
    // as the promotion value.
    EXPECT_EQ(c.InsertCode("CTC-1"), "");
    EXPECT_EQ(c.CTCcode, "CTC-1");
    EXPECT_EQ(c.InsertCode(std::nullopt), "");
    EXPECT_EQ(c.CTCcode, "CTC-1");
    // The first argument is the players limit, the second the order type; different values make a
    // swap show.
    c.SelectData(3, 1);
    EXPECT_EQ(c.playersLimit, 3);
    EXPECT_EQ(c.orderType, 1);
    c.InsertCompCount(4);
    EXPECT_EQ(c.cCount, 4);
}

TEST(CustomTournamentConfig, TheCreationPriceIsThePrizePoolTheTypeAndThePromotion) {
    // The price is prize pool + type price + promotion, and playersLimit chooses the type price: 0
    // costs 1000, 1 costs 7500, 2 costs 15000 and 3 costs 50000. In the first row the pool is 1000
    // + 3 x (100 + 50) = 1450, so the total is 1450 + 15000 + 200 = 16650. A limit outside 0 to 3
    // gives 9999999. The largest total, 209048999, still fits in 32 bits.
    const struct {
        int playersLimit;
        Rewards single;
        Rewards final;
        int promote;
        int cc;
        int prizePool;
        int total;
    } cases[] = {
        {2, {100, 50}, {1000}, 200, 3, 1450, 16650},
        {0, {}, {}, 0, 0, 0, 1000},
        {1, {10}, {}, 0, 2, 20, 7520},
        {3, {}, {500, 250}, 5, 99, 750, 50755},
        {4, {}, {}, 0, 1, 0, 9999999},
        {-1, {}, {}, 0, 1, 0, 9999999},
        // Every value at its upper limit: 10 x 9999999 + 99 x 10 x 99999.
        {3,
         {99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999},
         {9999999, 9999999, 9999999, 9999999, 9999999, 9999999, 9999999, 9999999, 9999999, 9999999},
         9999999,
         99,
         198999000,
         209048999},
    };
    for (const auto& c : cases) {
        Config config;
        config.playersLimit = c.playersLimit;
        config.rewardsSingle = c.single;
        config.rewardsFinal = c.final;
        config.promoteValue = c.promote;
        // This call also stores the pool in prizePool, so it has to run before the next check; the
        // new record starts with 0 there.
        EXPECT_EQ(config.GetTotalTCCost(c.cc), c.total) << c.prizePool;
        EXPECT_EQ(config.prizePool, c.prizePool);
        EXPECT_EQ(config.GetRewardsSum(c.cc), c.prizePool);
        // The competition rewards are paid once per competition, the final rewards once, which is
        // why only this sum is multiplied by cc.
        EXPECT_EQ(config.GetRewardsCSum(c.cc), c.cc * config.GetRewardsSCSum());
        EXPECT_EQ(config.GetRewardsFSum() + config.GetRewardsCSum(c.cc), c.prizePool);
    }
    Config byCount;
    byCount.rewardsSingle = {100, 50};
    byCount.rewardsFinal = {1000};
    byCount.cCount = 2;
    EXPECT_EQ(byCount.GetRewardsSCSum(), 150);
    EXPECT_EQ(byCount.GetRewardsFSum(), 1000);
    // Without an argument the record's own cCount is used: 1000 + 2 x 150 = 1300, plus 1000 for
    // type 0.
    EXPECT_EQ(byCount.GetTotalTCCost(), 1300 + 1000);
    EXPECT_EQ(byCount.prizePool, 1300);
}

TEST(CustomTournamentConfig, RequirementsBindOnlyWhenTheirBoundsDiffer) {
    Config c;
    // Equal bounds switch the requirement off. They do not ask for exactly level 5, so levels 0
    // and 12 pass too.
    c.rMinLevel = c.rMaxLevel = 5;
    EXPECT_FALSE(c.LevelIsRequired());
    for (int level : {0, 5, 12}) EXPECT_TRUE(c.DoIFullfillRequirements(level, 0)) << level;
    c.rMinLevel = 3;
    c.rMaxLevel = 7;
    EXPECT_TRUE(c.LevelIsRequired());
    // Both bounds are inclusive: 3 and 7 pass, 2 and 8 do not. Rating 1999 passes because the
    // rating bounds are both still 0 and so ask for nothing.
    const struct {
        int overall, rating;
        bool fulfils;
    } cases[] = {{3, 0, true}, {7, 0, true}, {8, 0, false}, {2, 0, false}, {5, 1999, true}};
    for (const auto& p : cases) EXPECT_EQ(c.DoIFullfillRequirements(p.overall, p.rating), p.fulfils) << p.overall;

    c.rMinRating = 1000;
    c.rMaxRating = 1500;
    EXPECT_TRUE(c.RatingIsRequired());
    EXPECT_TRUE(c.DoIFullfillRequirements(5, 1000));
    EXPECT_TRUE(c.DoIFullfillRequirements(5, 1500));
    EXPECT_FALSE(c.DoIFullfillRequirements(5, 1501));
    // Both requirements must hold: a rating of 1200 is within its bounds, but level 8 is above 7.
    EXPECT_FALSE(c.DoIFullfillRequirements(8, 1200));
}

TEST(CustomTournamentConfig, NameFeeAndOpeningHoursAsPlayersSeeThem) {
    Config c;
    c.name = "Alps";
    EXPECT_EQ(c.GetNameWithSeasonShort(), "Alps");
    // The season id counts from 0 and is shown plus one, so 11 reads S12. The default of -1 means
    // no season and adds no suffix.
    c.season_id = 0;
    EXPECT_EQ(c.GetNameWithSeasonShort(), "Alps (S1)");
    c.season_id = 11;
    EXPECT_EQ(c.GetNameWithSeasonShort(), "Alps (S12)");

    // The total adds two sources: the fee typed into the form and the base fee held in data, 100 +
    // 25.
    c.rJoinFee = 100;
    c.data.rJoinFeeBase = 25;
    EXPECT_EQ(c.GetJoinFeeTotal(), 125);

    // Both times still have their default 00:00, which means open all day. Moving just the end to
    // 20:00 is enough to change that.
    EXPECT_TRUE(c.IsWholeDay());
    c.dayTimeEnd = "20:00";
    EXPECT_FALSE(c.IsWholeDay());
}

}  // namespace
