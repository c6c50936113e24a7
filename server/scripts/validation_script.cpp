/*
 * Answers a device's handshake with a result code and, when the device passes, a new session key.
 * Judge works through the build, the account and the clock and yields one code with a verdict;
 * ValidateDevice issues and stores a key only for the passing code. The reply has the same two
 * lines in either case, a marker with the enciphered code and then the key record or a dash. The
 * controls can bend the marker or the key on purpose, without changing the judgement.
 */
#include "server/scripts/validation_script.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_controls.h"
#include "server/http/script_request.h"
#include "server/scripts/key_records.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <optional>

namespace LocalServer {

namespace {

constexpr int Passed = 8;
constexpr size_t KeyLength = 32;
constexpr std::string_view KeyAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr const char* NoKey = "-";

struct Judgement {
    int code;
    std::string verdict;
};

// A missing or unreadable number counts as 0, since from_chars leaves the value alone when it
// fails. Reading stops at the first character that does not fit, so "12x" gives 12.
int IntParam(const ScriptRequest& request, std::string_view name) {
    const std::string text = request.Param(name);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Seconds since 1970 of a "yyyy-MM-dd HH:mm:ss" UTC text; nothing for any other text.
std::optional<int64_t> UtcSeconds(const std::string& text) {
    std::tm parts{};
    // This catches anything left after the seconds: a seventh conversion makes the count differ
    // from 6 and the text is rejected. "2024-03-5 12:00:00x" has the right length of 19 but fails
    // that way.
    char end = 0;
    if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon,
                                         &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &end) != 6)
        return std::nullopt;
    // The tm structure counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    // timegm then reads the parts as UTC, where mktime would apply the host's time zone.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&parts));
}

bool ClockAgrees(const ScriptContext& context, const HandshakeRules& rules) {
    const std::optional<int64_t> device = UtcSeconds(context.request.Param("deviceTime"));
    if (!device) return false;
    // The device may be off in either direction, and the limit itself is allowed: with a tolerance
    // of 300 seconds, -300 and 300 agree while 301 does not.
    const int64_t off = *device - context.clock.Now();
    return off <= rules.clockToleranceSeconds && -off <= rules.clockToleranceSeconds;
}

// In strict mode an account that holds a secret proves it with every handshake.
bool ProofHolds(const ScriptContext& context, const std::optional<AccountRow>& account) {
    // A player without an account or without a secret has nothing to prove and passes, as does
    // everyone outside strict mode.
    if (!context.config.strict || !account || account->secret.empty()) return true;
    const ScriptRequest& request = context.request;
    // The proof covers the request's hash and device time joined in that order, keyed with the
    // account's secret, so it changes with either of them.
    const std::string expected =
        Crypto::HmacSha256Hex(account->secret, request.Param("hash") + request.Param("deviceTime"));
    return request.Param("proof") == expected;
}

// The first rule that fails decides. With a minimum of 10, a required build of 12 and a latest of
// 15, build 9 gets code 2, build 11 gets 3, and build 14 gets 4 unless "skipUpdate" is nonzero.
// Code 6 stands for three different causes, which only the verdict tells apart. An unknown uid
// skips the account rules and can still pass.
Judgement Judge(const ScriptContext& context, const std::optional<AccountRow>& account) {
    const HandshakeRules rules = context.controls.Handshake();
    const int build = IntParam(context.request, "buildIndex");
    if (build < rules.minBuild) return {2, Verdict::Refused("banned-version")};
    if (build < rules.requiredBuild) return {3, Verdict::Refused("update-needed")};
    if (build < rules.latestBuild && IntParam(context.request, "skipUpdate") == 0)
        return {4, Verdict::Refused("update-available")};
    if (account && account->banPlayer) return {6, Verdict::Refused("banned")};
    if (account && account->did != context.request.Param("did")) return {6, Verdict::Refused("other-device")};
    if (!ProofHolds(context, account)) return {6, Verdict::Refused("bad-proof")};
    if (!ClockAgrees(context, rules)) return {7, Verdict::Refused("clock")};
    return {Passed, std::string(Verdict::Ok)};
}

std::string FreshKey() {
    std::string key;
    // Each random byte picks one character, so the key has exactly KeyLength characters, all
    // letters or digits.
    for (uint8_t byte : Crypto::RandomBytes(KeyLength)) key += KeyAlphabet[byte % KeyAlphabet.size()];
    return key;
}

// The marker the client knows, but one character off.
std::string WrongMarker(const std::string& marker) {
    // An empty marker is first given one character, because back() must not be called on an empty
    // string. The last character becomes X, or Y if it was X already, so the result always differs
    // from the marker.
    std::string wrong = marker.empty() ? "X" : marker;
    wrong.back() = wrong.back() == 'X' ? 'Y' : 'X';
    return wrong;
}

}  // namespace

ScriptAnswer ValidateDevice(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string uid = request.Param("uid");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    const Judgement judgement = Judge(context, account);
    const HandshakeFault fault = context.controls.HandshakeFaultNow();

    std::string keyRecord = NoKey;
    // No key is made or stored for a refused device, and the record stays the dash.
    if (judgement.code == Passed) {
        const std::string key = FreshKey();
        IssueSessionKey(context.db, uid, key, context.clock.Now());
        // A device may pass without an account; it gets its key, but there is no account to touch.
        if (account) TouchAccount(context.db, uid, context.clock.Now());
        // The fault shortens only what is sent: the full key has already been issued above, so the
        // client ends up with 7 characters that do not match it.
        keyRecord = fault == HandshakeFault::SHORT_KEY ? key.substr(0, 7) : SessionKeyRecord(key, uid, context.config);
    }
    const std::string marker = fault == HandshakeFault::WRONG_MARKER ? WrongMarker(context.config.handshakeMarker)
                                                                     : context.config.handshakeMarker;
    // The uid and the request's hash are joined in this order with nothing between them, and the
    // code goes out in this form for refusals too.
    const std::string code = CipherText(std::to_string(judgement.code), uid + request.Param("hash"), context.config);
    return {.body = Reply::Lines({{marker, code}, {keyRecord}}), .verdict = judgement.verdict};
}

}  // namespace LocalServer
