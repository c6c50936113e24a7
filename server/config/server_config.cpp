/*
 * Turns a JSON file into a ServerConfig, starting from the defaults and replacing just the members
 * the file holds. Load first refuses unknown names, then runs the readers in a chain that ends at
 * the first failure, so `problem` describes one fault at a time. The readers that take the whole
 * file share a contract: an absent member is a success that leaves the default, a bad one gives
 * false and a reason. A failed Load returns no config, so values read before the failure never
 * reach the caller.
 */
#include "server/config/server_config.h"

#include "engine/crypto/crypto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace LocalServer {

namespace {

using Json = nlohmann::json;

// Reads member `name` into `text` when present; false with `problem` when it is no text or,
// for a non-zero `size`, not that many characters.
bool ReadText(const Json& file, const char* name, size_t size, std::string& text, std::string& problem) {
    if (!file.contains(name)) return true;
    const Json& value = file.at(name);
    if (!value.is_string()) {
        problem = std::string(name) + " is not a text";
        return false;
    }
    std::string read = value.get<std::string>();
    // The length is counted in bytes of UTF-8, so a character outside ASCII counts for more than
    // one. A `size` of 0 switches the check off, which lets an empty text through.
    if (size != 0 && read.size() != size) {
        problem = std::string(name) + " must have " + std::to_string(size) + " characters";
        return false;
    }
    text = std::move(read);
    return true;
}

// The element types are checked before the conversion, because get() would throw on a number among
// the texts instead of filling `problem`. An empty list passes and replaces the keys with none.
bool ReadAllowList(const Json& file, std::vector<std::string>& keys, std::string& problem) {
    if (!file.contains("prefs_allow_list")) return true;
    const Json& list = file.at("prefs_allow_list");
    const bool allTexts =
        list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& key) { return key.is_string(); });
    if (!allTexts) {
        problem = "prefs_allow_list is not a list of texts";
        return false;
    }
    keys = list.get<std::vector<std::string>>();
    return true;
}

bool ReadMode(const Json& file, bool& strict, std::string& problem) {
    if (!file.contains("mode")) return true;
    const Json& mode = file.at("mode");
    // A mode of another JSON kind, such as 1 or true, equals neither text and is refused here as
    // well, so it needs no check of its own.
    if (mode != "compat" && mode != "strict") {
        problem = "mode must be \"compat\" or \"strict\"";
        return false;
    }
    strict = mode == "strict";
    return true;
}

// Reads the members of `object` named in `numbers` into them; each a whole number of at least 0.
bool ReadCounts(const Json& object, const char* what, std::initializer_list<std::pair<const char*, int64_t*>> numbers,
                std::string& problem) {
    // This check comes before items(), which would also walk a list or a single value; "wallet": 5
    // ends here with "wallet is not an object".
    if (!object.is_object()) {
        problem = std::string(what) + " is not an object";
        return false;
    }
    for (const auto& [name, value] : object.items()) {
        const auto member =
            std::find_if(numbers.begin(), numbers.end(), [&](const auto& n) { return name == n.first; });
        // An unknown name is an error rather than skipped, so that a misspelt limit cannot quietly
        // leave its default in force.
        if (member == numbers.end()) {
            problem = std::string(what) + " has an unknown member " + name;
            return false;
        }
        // A number with a fraction part is refused even when whole, as 5.0 is stored as a float.
        // With "coins": -1 in the starting wallet, the message reads "wallet.start.coins is not a
        // whole number of at least 0".
        if (!value.is_number_integer() || value.get<int64_t>() < 0) {
            problem = std::string(what) + "." + name + " is not a whole number of at least 0";
            return false;
        }
        *member->second = value.get<int64_t>();
    }
    return true;
}

bool ReadWalletRules(const Json& file, WalletRules& rules, std::string& problem) {
    if (!file.contains("wallet")) return true;
    // A copy, since "start" is cut out of it below. ReadCounts knows only numbers and would refuse
    // the nested object as an unknown member. A "wallet" that is no object skips the cut and is
    // refused by ReadCounts.
    Json limits = file.at("wallet");
    Json start = Json::object();
    if (limits.is_object() && limits.contains("start")) {
        start = limits.at("start");
        limits.erase("start");
    }
    StartingWallet& s = rules.start;
    // The pairs hold the addresses of the fields in `rules`, so each accepted number lands there
    // directly. Without a "start" the second call gets an empty object, which has nothing to read
    // and succeeds with the defaults kept. A new limit needs its pair here, or the file cannot
    // name it.
    return ReadCounts(limits, "wallet",
                      {{"prize_coins_per_request", &rules.prizeCoinsPerRequest},
                       {"prize_coins_per_day", &rules.prizeCoinsPerDay},
                       {"advert_coin_rewards_per_day", &rules.advertCoinRewardsPerDay},
                       {"advert_attempt_rewards_per_day", &rules.advertAttemptRewardsPerDay}},
                      problem) &&
           ReadCounts(start, "wallet.start",
                      {{"coins", &s.coins},
                       {"attempts", &s.attempts},
                       {"skis", &s.skis},
                       {"suit", &s.suit},
                       {"equip", &s.equip},
                       {"stab", &s.stab}},
                      problem);
}

// Measures the decoded bytes, not the text: 16 bytes take 24 characters of Base64. Text that does
// not decode gives false, too.
bool IvHolds16Bytes(const std::string& encIv) {
    const std::optional<Bytes> iv = Crypto::Base64Decode(encIv);
    return iv && iv->size() == 16;
}

}  // namespace

std::optional<ServerConfig> ServerConfig::Load(const std::filesystem::path& file, std::string& problem) {
    std::ifstream in(file);
    if (!in) {
        problem = "cannot read " + file.string();
        return std::nullopt;
    }
    // With exceptions switched off, a syntax error or an empty file yields a discarded value,
    // which is no object; the check below thus catches bad JSON and a wrong top-level kind with
    // one message.
    const Json json = Json::parse(in, nullptr, false);
    if (!json.is_object()) {
        problem = file.string() + " is not a JSON object";
        return std::nullopt;
    }
    static const char* const Known[] = {"secret_key",    "handshake_marker", "enc_iv", "enc_pass",
                                        "crypto_phrase", "prefs_allow_list", "mode",   "wallet"};
    // A new setting must be added to Known as well as to the chain below, or a file that uses it
    // is refused here.
    for (const auto& [name, value] : json.items()) {
        if (std::find(std::begin(Known), std::end(Known), name) == std::end(Known)) {
            problem = "unknown member " + name;
            return std::nullopt;
        }
    }
    ServerConfig config;
    const bool read = ReadText(json, "secret_key", 16, config.secretKey, problem) &&
                      ReadText(json, "handshake_marker", 5, config.handshakeMarker, problem) &&
                      ReadText(json, "enc_iv", 0, config.encIv, problem) &&
                      ReadText(json, "enc_pass", 0, config.encPass, problem) &&
                      ReadText(json, "crypto_phrase", 0, config.cryptoPhrase, problem) &&
                      ReadAllowList(json, config.prefsAllowList, problem) && ReadMode(json, config.strict, problem) &&
                      ReadWalletRules(json, config.wallet, problem);
    if (!read) return std::nullopt;
    // Checked after the chain, so the iv is tested whether it came from the file or is the
    // default.
    if (!IvHolds16Bytes(config.encIv)) {
        problem = "enc_iv is not Base64 of 16 bytes";
        return std::nullopt;
    }
    return config;
}

}  // namespace LocalServer
