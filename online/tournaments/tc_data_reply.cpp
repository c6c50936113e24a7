/*
 * Turns the reply to a tournament data request into a tournament read whole, or none.
 * ReadTCDataReply finds the JSON object, ReadSettings fills the tournament from its members, and
 * ApplyRecords then adds the keyed records of the same reply through a table of handlers. Values
 * the tournament cannot do without throw Incomplete, which ReadTCDataReply turns into an outcome
 * with its reason; the others fall back to a default.
 */
#include "online/tournaments/tc_data_reply.h"

#include "engine/serial/json.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/invariant_text.h"
#include "online/replies/key_lookup.h"
#include "online/replies/reply_records.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

namespace {

// Ten characters of date, one separator and five of time, as in "2024-05-01 18:30".
constexpr size_t StartDateLength = 16;

// Thrown where a member or record the tournament needs is missing or does not read.
struct Incomplete {
    std::string why;
};

// A member read as text, whether the server wrote it as a string or a number; none when absent.
std::optional<std::string> MemberText(const Json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    // The number 12 becomes "12", so the readers below treat 12 and "12" alike.
    return WriteJson(*found);
}

// Absent, null and unreadable members all give 0, so the result cannot tell them from a 0 the
// server sent.
int Lenient(const Json& object, const char* name) {
    const std::optional<std::string> text = MemberText(object, name);
    if (!text) return 0;
    return TextToInt(*text).value_or(0);
}

// Throws on an absent, null or unreadable member, which gives up the whole tournament; the message
// names the member.
int Strict(const Json& object, const char* name) {
    const std::optional<std::string> text = MemberText(object, name);
    const std::optional<int> value = text ? TextToInt(*text) : std::nullopt;
    if (!value) throw Incomplete{std::string("\"") + name + "\" is missing or not an integer"};
    return *value;
}

std::string Text(const Json& object, const char* name) { return MemberText(object, name).value_or(""); }

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool IsDate(int year, int month, int day) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be in range before it indexes the table below.
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    // February has 29 days in 2024 and 2000, but 28 in 1900.
    const int last = days[static_cast<size_t>(month - 1)] + (month == 2 && IsLeap(year) ? 1 : 0);
    return day <= last;
}

// "2024-05-01 18:30:00" gives the date "01-05-2024" and the time "18:30". The length check also
// keeps substr(11, 5) from throwing out_of_range, which ReadTCDataReply does not catch. A text
// long enough but with a malformed date is not refused: it gets the fallback of StartDateOf.
void ReadStart(const Json& object, CustomTournamentConfig& t) {
    const std::optional<std::string> start = MemberText(object, "startDate");
    if (!start || start->size() < StartDateLength) throw Incomplete{"\"startDate\" is missing or too short"};
    t.startD = StartDateOf(*start);
    t.startT = start->substr(11, 5);
}

// In the order the server's settings are listed, as they were always read.
void ReadSettings(const Json& o, CustomTournamentConfig& t) {
    TCx& d = t.data;
    d.tid = Lenient(o, "tid");
    t.name = Text(o, "name");
    t.season_id = Strict(o, "season_id");
    t.cCount = Strict(o, "competitionsCount");
    t.activePlayers = Strict(o, "activePlayers");
    t.CTCcode = Text(o, "ctc");
    d.ticketsLeft = Strict(o, "ticketsFree");
    d.tickets = Strict(o, "tickets");
    d.state = Lenient(o, "status");
    d.stateInternal = Lenient(o, "stateInternal");
    ReadStart(o, t);
    t.scDur = Lenient(o, "singleTimeMins");
    t.scBreak = Lenient(o, "intervalTimeBreakMins");
    d.creatorName = Text(o, "creatorName");
    d.creatorUID = Text(o, "creatorUID");
    t.orderType = Lenient(o, "sortingType");
    t.promoteValue = Lenient(o, "promoteValue");
    t.prizePool = Lenient(o, "prizePool");
    t.dayTimeStart = Text(o, "worksFrom");
    t.dayTimeEnd = Text(o, "worksTo");
    t.rMinLevel = Lenient(o, "rMinLevel");
    t.rMaxLevel = Lenient(o, "rMaxLevel");
    t.rMinRating = Lenient(o, "rMinRating");
    t.rMaxRating = Lenient(o, "rMaxRating");
    t.password = Text(o, "password");
    t.rJoinFee = Lenient(o, "rJoinFee");
    d.rJoinFeeBase = Lenient(o, "rJoinFeeBase");
    t.trialJumps = Lenient(o, "trialJumps");
    t.attemptsFree = Lenient(o, "attemptsFree");
    t.attemptCost = Lenient(o, "attemptCost");
    t.attemptPaidQuant = Lenient(o, "attemptPaidQuant");
    t.attemptsPaid = Lenient(o, "attemptsPaid");
    d.a_earings = Lenient(o, "earnings");
    d.cid = Lenient(o, "currentCompetitionID");
    d.competitorsCount = Lenient(o, "cccCount");
    d.ratingUpdate = Lenient(o, "ratingUpdate") != 0;
    d.badgesMin = Lenient(o, "badgesMin");
    d.badgesMax = Lenient(o, "badgesMax");
    d.ads = Lenient(o, "ads");
    d.tidNext = Lenient(o, "tidNext");
    d.tidPrev = Lenient(o, "tidPrev");
    d.rMinCompPart_10 = Lenient(o, "rMinCompPart_10");
    d.rMinCompPart_50 = Lenient(o, "rMinCompPart_50");
    d.rMinCompPart_100 = Lenient(o, "rMinCompPart_100");
    d.rMinTourPart_10 = Lenient(o, "rMinTourPart_10");
    d.rMinTourPart_50 = Lenient(o, "rMinTourPart_50");
    d.rMinTourPart_100 = Lenient(o, "rMinTourPart_100");
}

// The caller must know that field i exists; for the table's handlers the field count checked in
// ApplyRecords ensures it.
int FieldInt(const ReplyFields& r, size_t i) { return TextToInt(r[i]).value_or(0); }

template <typename Number>
Number Required(std::optional<Number> value, std::string_view key) {
    if (!value) throw Incomplete{std::string(key) + " is not a number"};
    return *value;
}

// One kind of record: its key, the least number of fields it needs, and what it writes. A handler
// may index any field below that number without a check of its own.
struct KeyedRecord {
    const char* key;
    size_t fields;  // the key included
    std::function<void(const ReplyFields&, TCDataReply&)> apply;
};

// Needs the tournament to exist already, which is why ReadTCDataReply creates it before any record
// is applied.
TCx& Data(TCDataReply& read) { return read.tournament->data; }

// Built once, on the first call. The array size must match the entries: a spare slot would hold a
// null key and an empty handler.
const std::array<KeyedRecord, 9>& KeyedRecords() {
    static const std::array<KeyedRecord, 9> records{{
        {"HILL_UID:", 2, [](const ReplyFields& r, TCDataReply& t) { Data(t).huid = std::string(r[1]); }},
        {"TICKET:", 2,
         [](const ReplyFields& r, TCDataReply& t) {
             // One positive ticket record is enough, and a later 0 does not take it back; an
             // unreadable value counts as no ticket.
             if (TextToInt(r[1]).value_or(-1) > 0) t.hasTicket = true;
         }},
        {"CONDITIONS:", 3,
         [](const ReplyFields& r, TCDataReply& t) {
             Data(t).windAngle = Required(TextToFloat(r[1]), "CONDITIONS:");
             Data(t).windStr = Required(TextToFloat(r[2]), "CONDITIONS:");
         }},
        {"NEXTACTION:", 2, [](const ReplyFields& r, TCDataReply& t) { Data(t).nextAction = FieldInt(r, 1); }},
        {"SEED:", 2, [](const ReplyFields& r, TCDataReply& t) { Data(t).seed = Required(TextToInt(r[1]), "SEED:"); }},
        {"T_COINREWARD:", 5,
         [](const ReplyFields& r, TCDataReply& t) {
             // A place named twice in one list keeps the later coins.
             const int place = FieldInt(r, 1);
             const int coins = FieldInt(r, 2);
             // The fields 1, 500, 1, 0 after the key put 500 coins for place 1 into
             // coinsRewardsonEach; 1, 500, 0, 1 put them into coinsRewardsonEnd. With both flags
             // set the first wins, and with neither the record is dropped.
             if (FieldInt(r, 3) == 1) {
                 Data(t).coinsRewardsonEach[place] = coins;
             } else if (FieldInt(r, 4) == 1) {
                 Data(t).coinsRewardsonEnd[place] = coins;
             }
         }},
        {"CURRENT_LEADER:", 3,
         [](const ReplyFields& r, TCDataReply& t) {
             Data(t).leaderUID = std::string(r[1]);
             Data(t).leaderName = std::string(r[2]);
         }},
        {"HILL_INFO:", 5,
         [](const ReplyFields& r, TCDataReply& t) {
             Data(t).hillName = std::string(r[1]);
             Data(t).hillSize = std::string(r[2]);
             Data(t).hillCreatorName = std::string(r[3]);
             Data(t).hillCreatorUID = std::string(r[4]);
         }},
        {"HILL_HID:", 2,
         [](const ReplyFields& r, TCDataReply& t) { Data(t).hid = Required(TextToInt(r[1]), "HILL_HID:"); }},
    }};
    return records;
}

// Records apply in the order of the reply, so a repeated key such as "SEED:" keeps its last value.
// A record whose key is not in the table is ignored.
void ApplyRecords(std::string_view lines, TCDataReply& read) {
    for (const ReplyFields& record : ReadRecords(lines, '\0')) {
        for (const KeyedRecord& keyed : KeyedRecords()) {
            if (!HasKey(record, keyed.key)) continue;
            // A record short of its fields is skipped.
            if (record.size() >= keyed.fields) keyed.apply(record, read);
            break;
        }
    }
}

}  // namespace

// "2024-05-01 18:30" gives "01-05-2024"; a text of another shape or an impossible day such as
// "2024-02-30" gives "01-01-0001".
std::string StartDateOf(std::string_view serverDateTime) {
    const std::string_view date = serverDateTime.substr(0, 10);
    const auto part = [&](size_t from, size_t length) { return TextToInt(date.substr(from, length)); };
    // The length is tested first, so the two index reads stay inside the text; the parts are cut
    // out only when the shape holds, since substr throws when it starts past the end.
    const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-';
    const std::optional<int> year = shaped ? part(0, 4) : std::nullopt;
    const std::optional<int> month = shaped ? part(5, 2) : std::nullopt;
    const std::optional<int> day = shaped ? part(8, 2) : std::nullopt;
    if (!year || !month || !day || !IsDate(*year, *month, *day)) return "01-01-0001";
    // The digits are copied from the text rather than printed from the numbers, which keeps the
    // leading zeros.
    return std::string(date.substr(8, 2)) + "-" + std::string(date.substr(5, 2)) + "-" + std::string(date.substr(0, 4));
}

TCDataReply ReadTCDataReply(std::string_view reply) {
    TCDataReply read;
    const std::string lines = HelperFunctions::ReplaceBRwithNewline(reply);
    const std::optional<std::string> json = FindKeyValueInResponse(lines, "TCJSON:", '\0', '\t');
    // Without the key the reply keeps the outcome a new TCDataReply starts with.
    if (!json) return read;
    const std::optional<Json> object = ParseJson(*json);
    // An array or a bare number is valid JSON too, but has no members to look up by name.
    if (!object || !object->is_object()) {
        read.outcome = TCDataReply::Outcome::NOT_JSON;
        read.problem = "not a JSON object";
        return read;
    }
    read.tournament.emplace();
    try {
        ReadSettings(*object, *read.tournament);
        ApplyRecords(lines, read);
    } catch (const Incomplete& incomplete) {
        read.outcome = TCDataReply::Outcome::INCOMPLETE;
        read.tournament.reset();
        // A "TICKET:" record may have been applied before a later record failed, so the flag is
        // cleared along with the tournament.
        read.hasTicket = false;
        read.problem = incomplete.why;
        return read;
    }
    // Reached only when every strict member and required number has been read.
    read.outcome = TCDataReply::Outcome::OK;
    return read;
}
