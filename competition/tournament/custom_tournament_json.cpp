/*
 * Turns a custom tournament record into JSON text and back. VisitTCx and VisitSettings name the
 * fields once and hand each to a visitor: Writer stores it through ToJson, Reader fills it through
 * the Read overload for its type. Writing builds one object and passes it to WriteJson. Reading
 * parses the text, fills a fresh record and returns it only if no member present was refused, so a
 * caller gets a whole record or nothing.
 */
#include "competition/tournament/custom_tournament_json.h"

#include <charconv>
#include <limits>

namespace {

// Every field of the record under its name, in declaration order; writing and reading share it.
template <typename Record, typename Visit>
void VisitTCx(Record& d, Visit&& v) {
    // Record is deduced const for writing and mutable for reading, so one list serves both. A
    // renamed key makes texts stored under the old one lose that value silently, because Reader
    // takes a missing member as its default.
    v("tid", d.tid);
    v("cid", d.cid);
    v("hid", d.hid);
    v("huid", d.huid);
    v("tidPrev", d.tidPrev);
    v("tidNext", d.tidNext);
    v("windAngle", d.windAngle);
    v("windStr", d.windStr);
    v("seed", d.seed);
    v("state", d.state);
    v("leaderUID", d.leaderUID);
    v("leaderName", d.leaderName);
    v("hillSize", d.hillSize);
    v("hillName", d.hillName);
    v("hillCreatorUID", d.hillCreatorUID);
    v("hillCreatorName", d.hillCreatorName);
    v("creatorName", d.creatorName);
    v("creatorUID", d.creatorUID);
    v("a_earings", d.a_earings);
    v("nextAction", d.nextAction);
    v("hasTicket", d.hasTicket);
    v("tickets", d.tickets);
    v("ticketsLeft", d.ticketsLeft);
    v("stateInternal", d.stateInternal);
    v("competitorsCount", d.competitorsCount);
    v("coinsRewardsonEach", d.coinsRewardsonEach);
    v("coinsRewardsonEnd", d.coinsRewardsonEnd);
    v("pointsRewardsonEach", d.pointsRewardsonEach);
    v("ratingUpdate", d.ratingUpdate);
    v("attemptForAd", d.attemptForAd);
    v("badgesMin", d.badgesMin);
    v("badgesMax", d.badgesMax);
    v("ads", d.ads);
    v("rJoinFeeBase", d.rJoinFeeBase);
    v("rMinCompPart_10", d.rMinCompPart_10);
    v("rMinCompPart_50", d.rMinCompPart_50);
    v("rMinCompPart_100", d.rMinCompPart_100);
    v("rMinTourPart_10", d.rMinTourPart_10);
    v("rMinTourPart_50", d.rMinTourPart_50);
    v("rMinTourPart_100", d.rMinTourPart_100);
}

// The settings after `data`.
template <typename Record, typename Visit>
void VisitSettings(Record& c, Visit&& v) {
    // A setting added to the record must be added here too, otherwise it is neither written nor
    // read and comes back as its default.
    v("name", c.name);
    v("season_id", c.season_id);
    v("startD", c.startD);
    v("startT", c.startT);
    v("scDur", c.scDur);
    v("scBreak", c.scBreak);
    v("playersLimit", c.playersLimit);
    v("orderType", c.orderType);
    v("rMinLevel", c.rMinLevel);
    v("rMaxLevel", c.rMaxLevel);
    v("rMinRating", c.rMinRating);
    v("rMaxRating", c.rMaxRating);
    v("rJoinFee", c.rJoinFee);
    v("trialJumps", c.trialJumps);
    v("attemptsFree", c.attemptsFree);
    v("attemptCost", c.attemptCost);
    v("attemptPaidQuant", c.attemptPaidQuant);
    v("attemptsPaid", c.attemptsPaid);
    v("promoteValue", c.promoteValue);
    v("dayTimeStart", c.dayTimeStart);
    v("dayTimeEnd", c.dayTimeEnd);
    v("rewardsSingle", c.rewardsSingle);
    v("rewardsFinal", c.rewardsFinal);
    v("prizePool", c.prizePool);
    v("CTCcode", c.CTCcode);
    v("cCount", c.cCount);
    v("activePlayers", c.activePlayers);
    v("password", c.password);
}

// Chosen over the template below for the place maps. Json would turn a map with int keys into an
// array of pairs; here place 1 with 500 coins becomes the member "1": 500.
Json ToJson(const std::map<int, int>& byPlace) {
    Json json = Json::object();
    for (const auto& [place, value] : byPlace) json[std::to_string(place)] = value;
    return json;
}

template <typename T>
Json ToJson(const T& value) {
    return Json(value);
}

struct Writer {
    Json& json;
    template <typename T>
    void operator()(const char* name, const T& field) const {
        json[name] = ToJson(field);
    }
};

// Nothing for fractions, text and numbers outside int. The unsigned case comes first because a
// value above the int64 range would wrap when read as signed: 18446744073709551615 would pass as
// -1.
std::optional<int> ReadInt(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(value))
                   : std::nullopt;
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// The whole text must be the number. from_chars stops at the first foreign character, so "3a"
// reads 3 but leaves end short of the text's end and is refused; an empty text gives an error.
std::optional<int> ReadPlace(const std::string& text) {
    int place = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), place);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return place;
}

// Like the other overloads, writes out only on success, so a refused member leaves the field as it
// was.
bool Read(const Json& json, int& out) {
    const std::optional<int> value = ReadInt(json);
    if (value) out = *value;
    return value.has_value();
}

// Takes whole numbers too, so a wind of 2 reads as well as 2.0.
bool Read(const Json& json, float& out) {
    if (!json.is_number()) return false;
    out = json.get<float>();
    return true;
}

// Only true and false are taken; 0 and 1 are refused.
bool Read(const Json& json, bool& out) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
}

bool Read(const Json& json, std::string& out) {
    if (!json.is_string()) return false;
    out = json.get<std::string>();
    return true;
}

// Replaces the map rather than merging into it, and only once every entry has read; one bad key or
// amount refuses the whole object. An empty object gives an empty map.
bool Read(const Json& json, std::map<int, int>& out) {
    if (!json.is_object()) return false;
    std::map<int, int> byPlace;
    for (const auto& [key, value] : json.items()) {
        const std::optional<int> place = ReadPlace(key);
        const std::optional<int> amount = ReadInt(value);
        if (!place || !amount) return false;
        byPlace[*place] = *amount;
    }
    out = std::move(byPlace);
    return true;
}

// Exactly RewardPlaces numbers are needed: nine or eleven are refused, not padded or cut.
bool Read(const Json& json, std::array<int, CustomTournamentConfig::RewardPlaces>& out) {
    if (!json.is_array() || json.size() != out.size()) return false;
    std::array<int, CustomTournamentConfig::RewardPlaces> rewards{};
    for (size_t i = 0; i < rewards.size(); ++i)
        if (!Read(json[i], rewards[i])) return false;
    out = rewards;
    return true;
}

// Reads the members present; remembers whether any of them was of the wrong kind.
struct Reader {
    const Json& json;
    // Shared with the caller, since the visit itself returns nothing. It starts true, is only ever
    // set to false, and must be checked once the visit is over.
    bool& readable;
    template <typename T>
    void operator()(const char* name, T& field) const {
        const auto found = json.find(name);
        // A member that is present but null counts as the wrong kind; only an absent one keeps the
        // default.
        if (found != json.end() && !Read(*found, field)) readable = false;
    }
};

std::optional<CustomTournamentConfig> ReadSettings(const Json& json, bool withData) {
    // Needed before the visit: find on an array or a number finds no member, so such a text would
    // pass as a record of defaults.
    if (!json.is_object()) return std::nullopt;
    CustomTournamentConfig config;
    // An absent `data` leaves the default TCx, while an unreadable one refuses the whole record.
    // Without withData it is not even looked at.
    if (const auto data = json.find("data"); withData && data != json.end()) {
        std::optional<TCx> read = TCxFromJson(*data);
        if (!read) return std::nullopt;
        config.data = std::move(*read);
    }
    bool readable = true;
    VisitSettings(config, Reader{json, readable});
    if (!readable) return std::nullopt;
    return config;
}

Json SettingsJson(const CustomTournamentConfig& config, bool withData) {
    Json json = Json::object();
    // Put in before the settings, as `data` is the record's first field.
    if (withData) json["data"] = TCxToJson(config.data);
    VisitSettings(config, Writer{json});
    return json;
}

}  // namespace

Json TCxToJson(const TCx& data) {
    Json json = Json::object();
    VisitTCx(data, Writer{json});
    return json;
}

// Also used for the nested `data`, with the same rule: one refused member refuses it all.
std::optional<TCx> TCxFromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    TCx data;
    bool readable = true;
    VisitTCx(data, Reader{json, readable});
    if (!readable) return std::nullopt;
    return data;
}

std::string WriteStoredTournamentForm(const CustomTournamentConfig& config) {
    return WriteJson(SettingsJson(config, true));
}

std::string WriteTournamentUpload(const CustomTournamentConfig& config) {
    return WriteJson(SettingsJson(config, false));
}

std::optional<CustomTournamentConfig> ReadStoredTournamentForm(std::string_view text) {
    // Answered before parsing, so that a creator with nothing stored starts from the defaults
    // instead of getting a read failure.
    if (text.empty()) return CustomTournamentConfig{};
    const std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    return ReadSettings(*json, true);
}

std::optional<CustomTournamentConfig> ReadTournamentUpload(std::string_view text) {
    const std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    return ReadSettings(*json, false);
}
