// The rules of a custom tournament's settings: each broken one refused with its own message, the
// values at its edges accepted, the first broken rule reported, and the fields written in their
// normal forms on the way. The clock is fixed at 1 January 2030, 00:00 UTC.
#include "competition/tournament/custom_tournament_config.h"
#include "competition/tournament/tournament_times.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Config = CustomTournamentConfig;
using Change = std::function<void(Config&)>;

// Passed to Validation in place of the device's clock, so results do not depend on the day of the
// run. A start equal to it already counts as past: 00:00 on that day is refused and 00:05 is
// accepted.
const int64_t Now = StartDateTime{.day = 1, .month = 1, .year = 2030}.UtcSeconds();

// Builds a change to apply later. The texts are captured by value because the parameters are gone
// by the time the returned function runs.
Change Start(std::string date, std::string clock) {
    return [date, clock](Config& c) {
        c.startD = date;
        c.startT = clock;
    };
}

// Stores the texts as given, so Validation sees the raw spaces, seconds and missing zeros.
Change OpenFrom(std::string from, std::string to) {
    return [from, to](Config& c) {
        c.dayTimeStart = from;
        c.dayTimeEnd = to;
    };
}

// A pointer to member lets one helper serve the int settings; passwords and reward lists are
// changed by lambdas instead.
Change Set(int Config::*field, int value) {
    return [field, value](Config& c) { c.*field = value; };
}

// Applies both changes to one config in the order given, so the second wins on a shared field.
// Used to break two rules at once or to set values that are judged as a pair, such as minimum and
// maximum level.
Change Both(Change first, Change second) {
    return [first, second](Config& c) {
        first(c);
        second(c);
    };
}

// Starts from a default config, which passes by itself, so a message can be put down to the
// change. An empty text means no rule was broken. The config is local, so tests that look at
// rewritten fields call Validation directly.
std::string Validate(const Change& change, bool isFinal = false) {
    Config c;
    change(c);
    return c.Validation(isFinal, Now);
}

TEST(CustomTournamentValidation, EachBrokenRuleIsRefusedWithItsMessage) {
    struct Case {
        Change change;
        const char* message;
    };
    // 31-02-2031 is well formed but names no real day. 50001 breaks both the length limit and the
    // multiple-of-five rule and reports the length, so the limit is checked first; 50005 breaks
    // the limit alone. The password of two letters takes four bytes, so counting bytes would let
    // it pass the minimum of three.
    const Case cases[] = {
        {Start("31-02-2031", "10:00"), "ERROR - WRONG START DATE/TIME FORMAT"},
        {Start("15-06-2030", "24:00"), "ERROR - WRONG START DATE/TIME FORMAT"},
        {Start("2030-06-15", "10:00"), "ERROR - WRONG START DATE/TIME FORMAT"},
        {Start("tomorrow", "10:00"), "ERROR - WRONG START DATE/TIME FORMAT"},
        {Start("31-12-2029", "23:55"), "ERROR - START DATE/TIME IN PAST"},
        {Start("01-01-2030", "00:00"), "ERROR - START DATE/TIME IN PAST"},
        {Start("15-06-2030", "14:07"), "ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {Set(&Config::scDur, 4), "ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS"},
        {Set(&Config::scDur, 0), "ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS"},
        {Set(&Config::scDur, 50001), "ERROR - SINGLE COMPETITION DURATION CANNOT BE THAT LONG"},
        {Set(&Config::scDur, 52), "ERROR - SINGLE COMPETITION DURATION MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)"},
        {Set(&Config::scBreak, 3), "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE SHORTER THAN 5 MINS"},
        {Set(&Config::scBreak, -5), "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE SHORTER THAN 5 MINS"},
        {Set(&Config::scBreak, 50005), "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE THAT LONG"},
        {Set(&Config::scBreak, 52), "ERROR - BREAK BETWEEN COMPETITIONS MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)"},
        {OpenFrom("25:00", "23:00"), "ERROR - WRONG DAYTIME START FORMAT"},
        {OpenFrom("", "23:00"), "ERROR - WRONG DAYTIME START FORMAT"},
        {OpenFrom("10:00", "10 pm"), "ERROR - WRONG DAYTIME END FORMAT"},
        {OpenFrom("10:00", "09:55"), "ERROR - DAYTIME START IS LATER THAN END"},
        {OpenFrom("10:03", "11:00"), "ERROR - DAYTIME START MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {OpenFrom("10:00", "11:02"), "ERROR - DAYTIME END MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {[](Config& c) { c.rewardsSingle[0] = -1; }, "ERROR - EVERY COMPETITION REWARD CANNOT BE LESS THAN 0"},
        {[](Config& c) { c.rewardsSingle[9] = 100000; }, "ERROR - EVERY COMPETITION REWARD CANNOT BE MORE THAN 99999"},
        {[](Config& c) { c.rewardsFinal[0] = -1; }, "ERROR - FINAL COMPETITION REWARD CANNOT BE LESS THAN 0"},
        {[](Config& c) { c.rewardsFinal[9] = 10000000; },
         "ERROR - FINAL COMPETITION REWARD CANNOT BE MORE THAN 9999999"},
        {Set(&Config::rMinLevel, -1), "ERROR - PLAYER MIN. LEVEL CANNOT BE LESS THAN 0"},
        {Set(&Config::rMinLevel, 13), "ERROR - PLAYER MIN. LEVEL CANNOT BE MORE THAN 12"},
        {Set(&Config::rMaxLevel, 13), "ERROR - PLAYER MAX. LEVEL CANNOT BE MORE THAN 12"},
        {Both(Set(&Config::rMinLevel, 5), Set(&Config::rMaxLevel, 4)),
         "ERROR - MIN LEVEL CANNOT BE HIGHER THAN MAX LEVEL"},
        {Set(&Config::rMinRating, 2001), "ERROR - PLAYER MIN. RATING CANNOT BE MORE THAN 2000"},
        {Set(&Config::rMaxRating, -1), "ERROR - PLAYER MAX. RATING CANNOT BE LESS THAN 0"},
        {Both(Set(&Config::rMinRating, 100), Set(&Config::rMaxRating, 50)),
         "ERROR - MIN RATING CANNOT BE HIGHER THAN MAX RATING"},
        {Set(&Config::rJoinFee, 10000), "ERROR - JOIN FEE CANNOT BE MORE THAN 9999"},
        {Set(&Config::rJoinFee, -1), "ERROR - JOIN FEE CANNOT BE LESS THAN 0"},
        {Set(&Config::trialJumps, 10), "ERROR - TRIAL JUMPS CANNOT BE MORE THAN 9"},
        {Set(&Config::attemptsFree, 1000), "ERROR - ATTEMPTS FREE CANNOT BE MORE THAN 999"},
        {Set(&Config::attemptsPaid, 1000), "ERROR - ATTEMPTS MAX IN TOTAL CANNOT BE MORE THAN 999"},
        {Set(&Config::attemptsFree, 0), "ERROR - NO JUMP ATTEMPTS AVAILABLE. SET ATTEMPTS FREE/PAID TO MORE THAN 0"},
        {Set(&Config::attemptCost, 10000), "ERROR - ATTEMPTS COST CANNOT BE MORE THAN 9999"},
        {Set(&Config::attemptPaidQuant, 10000), "ERROR - ATTEMPTS PAID QUANTITY CANNOT BE MORE THAN 9999"},
        {Set(&Config::promoteValue, 10000000), "ERROR - PROMOTE VALUE CANNOT BE MORE THAN 9999999"},
        {Set(&Config::promoteValue, -1), "ERROR - PROMOTE VALUE CANNOT BE LESS THAN 0"},
        {Set(&Config::cCount, -1), "ERROR - YOU NEED TO PICK AT LEAST 1 HILL"},
        {Set(&Config::cCount, 100), "ERROR - YOU CANNOT HAVE MORE THAN 99 HILLS"},
        {[](Config& c) { c.password = "ab"; }, "ERROR - PASSWORD CANNOT BE SHORTER THAN 3 CHARS"},
        {[](Config& c) { c.password = "\xC4\x85\xC4\x99"; }, "ERROR - PASSWORD CANNOT BE SHORTER THAN 3 CHARS"},
        {[](Config& c) { c.password = "abcdefghijk"; }, "ERROR - PASSWORD CANNOT BE LONGER THAN 10 CHARS"},
    };
    // Validate returns a std::string, so this compares the characters of the message, not
    // pointers.
    for (const Case& c : cases) EXPECT_EQ(Validate(c.change), c.message);
}

TEST(CustomTournamentValidation, ValuesAtTheEdgesOfEachRulePass) {
    // The empty change checks the defaults themselves. Dates may use dots, slashes or dashes, and
    // 29/02/2032 exists because 2032 is a leap year. Equal opening and closing times pass, and so
    // do equal minimum and maximum levels. Zero free attempts pass as long as one paid attempt is
    // available.
    const Change cases[] = {
        [](Config&) {},
        Start("01-01-2030", "00:05"),
        Start("5.6.2030", "9:05:30"),
        Start("29/02/2032", "23:55"),
        Set(&Config::scDur, 5),
        Set(&Config::scDur, 50000),
        Set(&Config::scBreak, 5),
        Set(&Config::scBreak, 50000),
        OpenFrom("09:55", "10:00"),
        OpenFrom("0:00", "23:55"),
        OpenFrom(" 12:00 ", "12:00:00"),
        [](Config& c) {
            // Puts every place at its limit at once, which shows that the sum is not capped at the
            // limit of one place: ten times 99999 is 999990.
            c.rewardsSingle.fill(99999);
            c.rewardsFinal.fill(9999999);
        },
        Both(Set(&Config::rMinLevel, 0), Set(&Config::rMaxLevel, 12)),
        Both(Set(&Config::rMinLevel, 12), Set(&Config::rMaxLevel, 12)),
        Both(Set(&Config::rMinRating, 0), Set(&Config::rMaxRating, 2000)),
        Set(&Config::rJoinFee, 9999),
        Set(&Config::trialJumps, 9),
        Both(Set(&Config::attemptsFree, 0), Set(&Config::attemptsPaid, 1)),
        Set(&Config::attemptsPaid, 999),
        Set(&Config::attemptCost, 9999),
        Set(&Config::attemptPaidQuant, 9999),
        Set(&Config::attemptPaidQuant, -3),
        Set(&Config::promoteValue, 9999999),
        Set(&Config::cCount, 0),
        Set(&Config::cCount, 99),
        [](Config& c) { c.password = "abc"; },
        [](Config& c) { c.password = "abcdefghij"; },
        // Ten letters in nineteen bytes.
        [](Config& c) {
            // Nine letters of two bytes and one of a single byte: the limit of 10 counts letters,
            // not bytes. The "a" stands in its own literal because it is a hex digit and would be
            // read as part of \x84.
            c.password =
                "\xC4\x85\xC4\x99\xC5\x9B\xC4\x87\xC5\xBC\xC5\xBA\xC3\xB3\xC5\x82\xC5\x84"
                "a";
        },
    };
    int i = 0;
    for (const Change& change : cases) EXPECT_EQ(Validate(change), "") << "case " << i++;
}

TEST(CustomTournamentValidation, TheStartIsCheckedWhenFinalOrWhenBothTextsAreSet) {
    // An unfinished draft may be checked: while one of the two texts is empty the start is not
    // judged, so even "garbage" or "99:99" passes. With isFinal set, an empty text is a format
    // error.
    EXPECT_EQ(Validate(Start("garbage", "")), "");
    EXPECT_EQ(Validate(Start("", "99:99")), "");
    EXPECT_EQ(Validate(Start("", ""), true), "ERROR - WRONG START DATE/TIME FORMAT");
    EXPECT_EQ(Validate(Start("15-06-2030", ""), true), "ERROR - WRONG START DATE/TIME FORMAT");
    EXPECT_EQ(Validate(Start("15-06-2030", "14:05"), true), "");
}

TEST(CustomTournamentValidation, TheFirstBrokenRuleInOrderIsReported) {
    // Each case breaks two rules and expects the message of the one checked earlier, so moving a
    // rule in Validation can change which message is returned. The pairs fix, for example, start
    // before duration, duration before break, and break before opening hours.
    const struct {
        Change change;
        const char* message;
    } cases[] = {
        {Both(Start("31-12-2029", "10:00"), Set(&Config::scDur, 4)), "ERROR - START DATE/TIME IN PAST"},
        {Both(Set(&Config::scDur, 4), Set(&Config::scBreak, 3)),
         "ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS"},
        {Both(Set(&Config::scBreak, 3), OpenFrom("x", "y")),
         "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE SHORTER THAN 5 MINS"},
        {Both(OpenFrom("x", "y"), Set(&Config::rMinLevel, 13)), "ERROR - WRONG DAYTIME START FORMAT"},
        {[](Config& c) {
             // The final reward is broken at its first place and the single one at its last, yet
             // the single one is reported: the whole rewardsSingle list is checked before
             // rewardsFinal.
             c.rewardsFinal[0] = -1;
             c.rewardsSingle[9] = -1;
         },
         "ERROR - EVERY COMPETITION REWARD CANNOT BE LESS THAN 0"},
        {Both(Set(&Config::rMaxLevel, 13), Set(&Config::rMinRating, -1)),
         "ERROR - PLAYER MAX. LEVEL CANNOT BE MORE THAN 12"},
        {Both(Set(&Config::promoteValue, -1), Set(&Config::cCount, 100)),
         "ERROR - PROMOTE VALUE CANNOT BE LESS THAN 0"},
        {[](Config& c) {
             c.cCount = 100;
             c.password = "a";
         },
         "ERROR - YOU CANNOT HAVE MORE THAN 99 HILLS"},
    };
    for (const auto& c : cases) EXPECT_EQ(Validate(c.change), c.message);
}

TEST(CustomTournamentValidation, TheStartAndOpeningHoursAreWrittenInTheirNormalFormsUpToTheFirstBrokenRule) {
    Config c;
    c.startD = "5.6.2030";
    c.startT = "9:07:30";
    // Validation writes to the config as it goes. The start is rewritten before its minutes are
    // judged, so 9:07:30 becomes 09:07 even though minute 7 is refused.
    EXPECT_EQ(c.Validation(false, Now), "ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)");
    EXPECT_EQ(c.startD, "05-06-2030");
    EXPECT_EQ(c.startT, "09:07");

    // The same config is used again; with the start corrected, checking goes on to the opening
    // hours.
    c.startT = "9:05";
    c.dayTimeStart = "8:00";
    c.dayTimeEnd = "9:01";
    EXPECT_EQ(c.Validation(false, Now), "ERROR - DAYTIME END MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)");
    EXPECT_EQ(c.dayTimeStart, "08:00");
    // Unlike the start time, the closing time is not rewritten until its minutes pass, so the
    // refused text stays as typed.
    EXPECT_EQ(c.dayTimeEnd, "9:01");

    c.dayTimeEnd = "17:30:00";
    EXPECT_EQ(c.Validation(false, Now), "");
    EXPECT_EQ(c.dayTimeEnd, "17:30");
}

TEST(CustomTournamentValidation, APaidPackOfNoAttemptsBecomesOneOnceItsRuleIsReached) {
    Config fresh;
    EXPECT_EQ(fresh.Validation(false, Now), "");
    // A new config holds 0 here and Validation turns it into 1 without a message, so a copy made
    // before the call would still hold 0.
    EXPECT_EQ(fresh.attemptPaidQuant, 1);

    Config stopped;
    stopped.scDur = 4;
    // The message is not needed: the duration of 4 ends the checks before the 0 is replaced.
    stopped.Validation(false, Now);
    EXPECT_EQ(stopped.attemptPaidQuant, 0) << "an earlier broken rule stops before it";
}

TEST(CustomTournamentValidation, WithoutAClockGivenTheDevicesClockJudgesThePast) {
    // Without a second argument the time comes from the device. 2020 and 2999 lie far enough on
    // either side of the present to give steady results, and 2999 is also beyond what signed
    // 32-bit seconds since 1970 can hold.
    Config past;
    past.startD = "01-01-2020";
    past.startT = "10:00";
    EXPECT_EQ(past.Validation(false), "ERROR - START DATE/TIME IN PAST");
    Config future;
    future.startD = "01-01-2999";
    future.startT = "10:00";
    EXPECT_EQ(future.Validation(false), "");
}

}  // namespace
