/*
 * Turns the JSON text of a configuration file into a ServerConfig, or into the reason it was
 * turned down. ReadServerConfig loads the file and hands its text to ParseServerConfig, which
 * walks the members of the object, collects unknown names and passes known ones to Take. Take
 * looks the name up in tables that pair it with a field, checks the value and writes it into the
 * configuration being built. The first failure ends the walk and drops what was filled so far.
 * LinkBase stands apart and only joins finished fields.
 */
#include "foundation/settings/server_config.h"

#include "engine/crypto/crypto.h"
#include "engine/serial/json.h"
#include "foundation/helpers/invariant_text.h"

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

namespace {

// The check a text member must pass, or the reason it fails.
using TextRule = std::function<std::optional<std::string>(const std::string&)>;

// The pointer to member lets one loop in Take fill whichever field the row names, so a new text
// setting needs a row in TextMembers and no new branch.
struct TextMember {
    std::string_view name;
    std::string ServerConfig::*field;
    TextRule rule;
};

struct PortMember {
    std::string_view name;
    int ServerConfig::*field;
};

std::optional<std::string> AnyText(const std::string&) { return std::nullopt; }

std::optional<std::string> Scheme(const std::string& value) {
    if (value == "https" || value == "http") return std::nullopt;
    return "must be \"https\" or \"http\"";
}

// size() counts bytes, so a character outside ASCII uses up more than one of the 16.
std::optional<std::string> Secret(const std::string& value) {
    if (value.size() == 16) return std::nullopt;
    return "must be 16 characters";
}

// An empty marker passes because it is also the default.
std::optional<std::string> Marker(const std::string& value) {
    if (value.empty() || value.size() == 5) return std::nullopt;
    return "must be 5 characters";
}

// The length that counts is the decoded one: 16 bytes are 24 Base64 characters with padding.
std::optional<std::string> Iv(const std::string& value) {
    if (auto bytes = Crypto::Base64Decode(value); bytes && bytes->size() == 16) return std::nullopt;
    return "must be Base64 of 16 bytes";
}

// The rules are std::function objects, so this table is filled during static initialisation;
// parsing must not be called from another source file's static initialiser, which could run
// earlier.
const TextMember TextMembers[] = {
    {"scheme", &ServerConfig::scheme, Scheme},
    {"host", &ServerConfig::host, AnyText},
    {"ca_file", &ServerConfig::caFile, AnyText},
    {"secret_key", &ServerConfig::secretKey, Secret},
    {"handshake_marker", &ServerConfig::handshakeMarker, Marker},
    {"enc_iv", &ServerConfig::encIv, Iv},
    {"enc_pass", &ServerConfig::encPass, AnyText},
    {"crypto_phrase", &ServerConfig::cryptoPhrase, AnyText},
    {"probe_url", &ServerConfig::probeUrl, AnyText},
    {"contact_mail", &ServerConfig::contactMail, AnyText},
    {"store_link", &ServerConfig::storeLink, AnyText},
    {"advert_game_id", &ServerConfig::advertGameId, AnyText},
};

const PortMember PortMembers[] = {{"http_port", &ServerConfig::httpPort}, {"match_port", &ServerConfig::matchPort}};

constexpr std::string_view StrictModeMember = "strict_mode";

// Starts from a fresh ServerConfig, so members taken before the failure do not survive in the
// result.
ServerConfigReading Refused(std::string problem) { return {ServerConfig{}, std::move(problem), {}}; }

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// The reason a member is refused, after taking it into `config` when it is good.
std::optional<std::string> Take(const std::string& name, const Json& value, ServerConfig& config) {
    for (const TextMember& member : TextMembers) {
        if (member.name != name) continue;
        if (!value.is_string()) return Quoted(name) + " must be a text";
        const std::string text = value.get<std::string>();
        if (auto reason = member.rule(text)) return Quoted(name) + " " + *reason;
        config.*member.field = text;
        return std::nullopt;
    }
    for (const PortMember& member : PortMembers) {
        if (member.name != name) continue;
        // The range is tested on a long long before the value is narrowed to int: 4294967376 would
        // otherwise wrap to 80. A number written as 8080.0 is not an integer to the parser and is
        // refused too.
        if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 65535)
            return Quoted(name) + " must be a whole number from 0 to 65535";
        config.*member.field = value.get<int>();
        return std::nullopt;
    }
    if (name == StrictModeMember) {
        if (!value.is_boolean()) return Quoted(name) + " must be true or false";
        config.strictMode = value.get<bool>();
        return std::nullopt;
    }
    return std::nullopt;
}

// Must know the same names as Take: one that only Take handled would be listed as ignored and its
// value lost.
bool IsKnown(const std::string& name) {
    if (name == StrictModeMember) return true;
    for (const TextMember& member : TextMembers)
        if (member.name == name) return true;
    for (const PortMember& member : PortMembers)
        if (member.name == name) return true;
    return false;
}

}  // namespace

std::string ServerConfig::LinkBase() const {
    // A colon in the host is taken as the sign of an IPv6 address, whose own colons would
    // otherwise run into the one before the port. The port therefore belongs in httpPort and not
    // in host.
    const bool ipv6 = host.find(':') != std::string::npos && !host.starts_with('[');
    const std::string address = ipv6 ? "[" + host + "]" : host;
    const std::string port = httpPort > 0 ? ":" + IntToText(httpPort) : "";
    return "https://" + address + port + "/php8/kvr/27/";
}

ServerConfigReading ParseServerConfig(std::string_view jsonText) {
    const std::optional<Json> json = ParseJson(jsonText);
    if (!json || !json->is_object()) return Refused("is not a JSON object");
    // Begins with the build defaults, so an absent member keeps its default and an empty object is
    // accepted.
    ServerConfigReading reading;
    for (const auto& [name, value] : json->items()) {
        if (!IsKnown(name)) {
            reading.ignoredMembers.push_back(name);
            continue;
        }
        if (auto problem = Take(name, value, reading.config)) return Refused(*problem);
    }
    return reading;
}

ServerConfigReading ReadServerConfig(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in;
    // The error_code overload reports a failed lookup without throwing, and the test turns away a
    // directory, which a stream can open on Linux.
    if (std::filesystem::is_regular_file(file, error)) in.open(file, std::ios::binary);
    if (!in.is_open()) return Refused(file.string() + " cannot be read");
    std::ostringstream text;
    // An empty file puts nothing into text, and the parser then refuses it as not being an object.
    text << in.rdbuf();
    ServerConfigReading reading = ParseServerConfig(text.str());
    if (!reading.problem.empty()) reading.problem = file.string() + ": " + reading.problem;
    return reading;
}
