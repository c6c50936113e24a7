// The settings' rules, in the order the form reports them.
#include "competition/tournament/custom_tournament_config.h"

#include "competition/tournament/tournament_times.h"
#include "engine/serial/utf8.h"

#include <algorithm>

namespace {

using Config = CustomTournamentConfig;

// Both bounds are allowed values.
struct Range {
    int lower;
    int upper;
};

// The lower message names 0 whatever the range. The one range starting at 1, that of
// attemptPaidQuant, has its value raised to 1 before it gets here, so that message is not reached
// for it.
std::string OutOfRange(int value, const char* label, Range range) {
    if (value < range.lower) return "ERROR - " + std::string(label) + " CANNOT BE LESS THAN 0";
    if (value > range.upper)
        return "ERROR - " + std::string(label) + " CANNOT BE MORE THAN " + std::to_string(range.upper);
    return {};
}

std::string ValidateStart(Config& c, bool isFinal, int64_t nowUtcSeconds) {
    // A half-filled form may go on to the other rules; the final check has no such way out.
    if (!isFinal && (c.startD.empty() || c.startT.empty())) return {};
    const std::optional<StartDateTime> start = ParseStartDateTime(c.startD + " " + c.startT);
    if (!start) return "ERROR - WRONG START DATE/TIME FORMAT";
    // Written back before the remaining checks, so a start that reads but is refused as past is
    // still left in its normal form.
    c.startD = start->Date();
    c.startT = start->Clock();
    // A start at this very second already counts as past.
    if (start->UtcSeconds() <= nowUtcSeconds) return "ERROR - START DATE/TIME IN PAST";
    if (start->minute % 5 != 0) return "ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)";
    return {};
}

// Both durations run from 5 minutes to 50000 in steps of 5.
std::string ValidateDuration(int minutes, const std::string& what) {
    // For example 3 is too short, 7 is no multiple of 5, and 50000 itself still passes.
    if (minutes < 5) return "ERROR - " + what + " CANNOT BE SHORTER THAN 5 MINS";
    if (minutes > 50000) return "ERROR - " + what + " CANNOT BE THAT LONG";
    if (minutes % 5 != 0) return "ERROR - " + what + " MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)";
    return {};
}

std::string ValidateOpeningHours(Config& c) {
    const std::optional<TimeOfDay> start = ParseTimeOfDay(c.dayTimeStart);
    if (!start) return "ERROR - WRONG DAYTIME START FORMAT";
    const std::optional<TimeOfDay> end = ParseTimeOfDay(c.dayTimeEnd);
    if (!end) return "ERROR - WRONG DAYTIME END FORMAT";
    // Hours cannot run over midnight: 22:00 to 02:00 is refused. Equal times pass and mean the
    // whole day.
    if (start->Seconds() > end->Seconds()) return "ERROR - DAYTIME START IS LATER THAN END";
    if (start->minute % 5 != 0) return "ERROR - DAYTIME START MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)";
    // IsWholeDay compares texts, so both are rewritten from the parsed time; one time written in
    // two ways would not count as equal. The start is stored before the end's minutes are checked
    // and stays rewritten if those fail.
    c.dayTimeStart = start->Clock();
    if (end->minute % 5 != 0) return "ERROR - DAYTIME END MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)";
    c.dayTimeEnd = end->Clock();
    return {};
}

// The first bad reward ends the check, and the message does not tell which place it was for.
std::string ValidateRewards(const Config& c) {
    for (int reward : c.rewardsSingle)
        if (std::string m = OutOfRange(reward, "EVERY COMPETITION REWARD", {0, 99999}); !m.empty()) return m;
    for (int reward : c.rewardsFinal)
        if (std::string m = OutOfRange(reward, "FINAL COMPETITION REWARD", {0, 9999999}); !m.empty()) return m;
    return {};
}

// Each field's range, then the rule that ties it to the fields before it. A pack of no paid
// attempts is read as a pack of one, silently, once the check reaches it.
std::string ValidateRanges(Config& c) {
    // Rows hold references to the record's fields, but brokenAfter is worked out once, as the
    // table is built. That holds because the loop changes only attemptPaidQuant, which no such
    // condition reads. With levels 5 and 3 both ranges pass and the second row reports its rule;
    // with 5 and 13 the range is reported first.
    const struct {
        int& value;
        const char* label;
        Range range;
        bool brokenAfter;
        const char* afterMessage;
    } fields[] = {
        {c.rMinLevel, "PLAYER MIN. LEVEL", {0, 12}, false, nullptr},
        {c.rMaxLevel,
         "PLAYER MAX. LEVEL",
         {0, 12},
         c.rMaxLevel < c.rMinLevel,
         "ERROR - MIN LEVEL CANNOT BE HIGHER THAN MAX LEVEL"},
        {c.rMinRating, "PLAYER MIN. RATING", {0, 2000}, false, nullptr},
        {c.rMaxRating,
         "PLAYER MAX. RATING",
         {0, 2000},
         c.rMaxRating < c.rMinRating,
         "ERROR - MIN RATING CANNOT BE HIGHER THAN MAX RATING"},
        {c.rJoinFee, "JOIN FEE", {0, 9999}, false, nullptr},
        {c.trialJumps, "TRIAL JUMPS", {0, 9}, false, nullptr},
        {c.attemptsFree, "ATTEMPTS FREE", {0, 999}, false, nullptr},
        {c.attemptsPaid,
         "ATTEMPTS MAX IN TOTAL",
         {0, 999},
         c.attemptsFree == 0 && c.attemptsPaid == 0,
         "ERROR - NO JUMP ATTEMPTS AVAILABLE. SET ATTEMPTS FREE/PAID TO MORE THAN 0"},
        {c.attemptCost, "ATTEMPTS COST", {0, 9999}, false, nullptr},
        {c.attemptPaidQuant, "ATTEMPTS PAID QUANTITY", {1, 9999}, false, nullptr},
        {c.promoteValue, "PROMOTE VALUE", {0, 9999999}, false, nullptr},
    };
    for (const auto& field : fields) {
        // The row is recognised by the address of its field. Negative values become 1 as well as
        // 0.
        if (&field.value == &c.attemptPaidQuant && field.value <= 0) field.value = 1;
        if (std::string m = OutOfRange(field.value, field.label, field.range); !m.empty()) return m;
        if (field.brokenAfter) return field.afterMessage;
    }
    return {};
}

// Characters, not bytes: a password of accented letters is as long as it looks.
size_t Characters(const std::string& text) {
    // The step is at least one byte, so the loop ends even where Utf8SequenceAt answers 0. Three
    // letters é are 6 bytes but count as 3, which is just long enough for a password.
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) at += std::max<size_t>(1, Utf8SequenceAt(text, at));
    return count;
}

std::string ValidatePassword(const std::string& password) {
    const size_t length = Characters(password);
    // An empty password means none is set and is accepted; otherwise 3 to 10 characters are.
    if (length == 0) return {};
    if (length < 3) return "ERROR - PASSWORD CANNOT BE SHORTER THAN 3 CHARS";
    if (length > 10) return "ERROR - PASSWORD CANNOT BE LONGER THAN 10 CHARS";
    return {};
}

}  // namespace

std::string CustomTournamentConfig::Validation(bool isFinal) { return Validation(isFinal, UtcSecondsNow()); }

// Each step runs only if those before it found nothing, so a refusal also leaves the later fields
// without their rewriting: a wrong duration returns before the opening hours are normalised.
std::string CustomTournamentConfig::Validation(bool isFinal, int64_t nowUtcSeconds) {
    if (std::string m = ValidateStart(*this, isFinal, nowUtcSeconds); !m.empty()) return m;
    if (std::string m = ValidateDuration(scDur, "SINGLE COMPETITION DURATION"); !m.empty()) return m;
    // 0 stands for no break and must skip the check, which would refuse it as shorter than 5
    // minutes.
    if (scBreak != 0)
        if (std::string m = ValidateDuration(scBreak, "BREAK BETWEEN COMPETITIONS"); !m.empty()) return m;
    if (std::string m = ValidateOpeningHours(*this); !m.empty()) return m;
    if (std::string m = ValidateRewards(*this); !m.empty()) return m;
    if (std::string m = ValidateRanges(*this); !m.empty()) return m;
    if (cCount < 0) return "ERROR - YOU NEED TO PICK AT LEAST 1 HILL";
    if (cCount >= 100) return "ERROR - YOU CANNOT HAVE MORE THAN 99 HILLS";
    return ValidatePassword(password);
}
