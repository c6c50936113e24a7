// validation.php: the result code each of the server's rules gives, enciphered as the game
// deciphers it, the session key a passed handshake issues, the strict mode's proof, and the
// faults the client's tests ask for.
#include "engine/crypto/crypto.h"
#include "server/scripts/key_records.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// Plays the game's side of the handshake: Send builds the query, posts it to the validation
// script, splits the two-line reply and deciphers the result code, and OpenedKey gets the session
// key out of the second line. The tests first set accounts, version rules or a fault on the
// server, then compare code, verdict and key record. Uid and Nonce travel in the query and
// together form the password of the code, so both sides must use the same values. The strict
// fixture adds the proof, which ProofOf signs with the account's secret.
constexpr const char* Uid = "dev7_123456_2026-12-29_07:40:00";
constexpr const char* Did = "dev7";
constexpr const char* Nonce = "4821337";
constexpr const char* Secret = "S3cretOfTheAccountS3cretOfTheAcc";

// The AES key is the SHA-256 of the password and the IV comes from the server's configuration. Any
// step that fails gives an empty text, which Send then reads as code 0, a value that no case here
// expects.
std::string Deciphered(const std::string& cipher, const std::string& password, const ServerConfig& config) {
    const std::optional<Bytes> bytes = Crypto::Base64Decode(cipher);
    const std::optional<Bytes> iv = Crypto::Base64Decode(config.encIv);
    if (!bytes || !iv) return "";
    const std::optional<Bytes> plain = Crypto::AesCbcDecrypt(Crypto::Sha256(password), *iv, *bytes);
    return plain ? std::string(plain->begin(), plain->end()) : "";
}

// Splits at bare LF and keeps what follows the last one, even if empty: "a\nb" gives two lines,
// "a\nb\n" three, and an empty body one empty line. The result therefore has at least one element,
// and a count of two also rules out a trailing newline.
std::vector<std::string> Lines(const std::string& body) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = body.find('\n'); end != std::string::npos; end = body.find('\n', start)) {
        lines.push_back(body.substr(start, end - start));
        start = end + 1;
    }
    lines.push_back(body.substr(start));
    return lines;
}

// The defaults describe a handshake that passes under the default rules, so a test names only what
// it changes. clockOff is in seconds from the server's clock, and without a proof the parameter is
// left out of the query altogether.
struct Handshake {
    int build = 40;
    int skipUpdate = 0;
    std::string did{Did};
    int64_t clockOff = 0;
    std::optional<std::string> proof = std::nullopt;
};

struct Answer {
    std::string marker;
    int code = 0;
    std::string keyRecord;
    std::string verdict;
};

ServerConfig Strict() {
    ServerConfig config;
    config.strict = true;
    return config;
}

class ValidationScriptTest : public ServerTest {
protected:
    // The default argument lets TEST_F create the fixture without arguments, while a derived
    // fixture can pass its own configuration.
    explicit ValidationScriptTest(ServerConfig config = {}) : ServerTest(std::move(config)) {}

    // Formats the server's clock plus the offset in UTC, so the machine's time zone plays no part.
    // The '+' between date and time stands for a space in a query string.
    std::string DeviceTime(int64_t off) {
        const std::time_t at = static_cast<std::time_t>(server.Clock().Now() + off);
        std::tm utc{};
        gmtime_r(&at, &utc);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d+%H:%M:%S", &utc);
        return text;
    }
    Answer Send(const Handshake& h) {
        std::string query = std::string("uid=") + Uid + "&did=" + h.did +
                            "&ver=beta-v0.1-7&buildIndex=" + std::to_string(h.build) +
                            "&skipUpdate=" + std::to_string(h.skipUpdate) +
                            "&system=3&deviceTime=" + DeviceTime(h.clockOff) + "&hash=" + Nonce;
        if (h.proof) query += "&proof=" + *h.proof;
        const httplib::Result reply = PostScript(Scripts::Validation, query);
        EXPECT_TRUE(reply);
        // EXPECT_TRUE does not stop the function, so a failed request must leave here before the
        // reply is dereferenced.
        if (!reply) return {};
        EXPECT_EQ(reply->status, 200);
        const std::vector<std::string> lines = Lines(reply->body);
        EXPECT_EQ(lines.size(), 2u) << reply->body;
        EXPECT_EQ(reply->body.find('\r'), std::string::npos) << "bare LF records";
        Answer answer;
        // Without a tab, find gives npos: the marker becomes the whole line, and tab + 1 wraps to
        // 0, so the substr below stays in range and the test fails on its values instead of
        // throwing.
        const size_t tab = lines[0].find('\t');
        answer.marker = lines[0].substr(0, tab);
        answer.code =
            std::atoi(Deciphered(lines[0].substr(tab + 1), std::string(Uid) + Nonce, server.Config()).c_str());
        answer.keyRecord = lines.size() > 1 ? lines[1] : "";
        // The log's last row belongs to this request only because requests are sent one after
        // another.
        answer.verdict = server.RequestLog().back().verdict;
        return answer;
    }
    // The key as the game opens record 1: the user id off, then the pass phrase.
    std::string OpenedKey(const std::string& record) {
        // The plain text of the outer layer is itself Base64, which the second call decodes again.
        return Deciphered(Deciphered(record, Uid, server.Config()), PassPhrase(server.Config()), server.Config());
    }
    std::string ProofOf(int64_t clockOff) {
        std::string time = DeviceTime(clockOff);
        // The server signs the time as it reads it from the query, with a space at index 10, right
        // after the ten characters of the date. Send formats the time anew, so both calls must
        // fall in the same second of the clock.
        time[10] = ' ';
        return Crypto::HmacSha256Hex(Secret, Nonce + time);
    }
};

TEST_F(ValidationScriptTest, EachRuleGivesItsCodeAndOnlyAPassIssuesAKey) {
    // The limits are tried from the strictest down: build 29 is below all three and gets code 2,
    // 34 gets 3 and 40 gets 4. Only the last can be skipped by the player, and 45 itself counts as
    // current.
    server.SetHandshakeRules({.minBuild = 30, .requiredBuild = 35, .latestBuild = 45});
    const struct {
        const char* name;
        Handshake handshake;
        std::function<void(TestServer&)> seed;
        int code;
        const char* verdict;
    } cases[] = {
        {"a current build", {.build = 45}, {}, 8, "ok"},
        {"below the minimum", {.build = 29}, {}, 2, "refused:banned-version"},
        {"below the required", {.build = 34}, {}, 3, "refused:update-needed"},
        {"below the latest", {.build = 40}, {}, 4, "refused:update-available"},
        {"below the latest, skipping", {.build = 40, .skipUpdate = 1}, {}, 8, "ok"},
        {"a banned player",
         {.build = 45},
         [](TestServer& s) { s.PutAccount({.uid = Uid, .did = Did, .banPlayer = true}); },
         6,
         "refused:banned"},
        {"another device's account",
         {.build = 45, .did = "dev8"},
         [](TestServer& s) { s.PutAccount({.uid = Uid, .did = Did}); },
         6,
         "refused:other-device"},
        {"its own device", {.build = 45}, [](TestServer& s) { s.PutAccount({.uid = Uid, .did = Did}); }, 8, "ok"},
        {"a clock 11 minutes ahead", {.build = 45, .clockOff = 660}, {}, 7, "refused:clock"},
        {"a clock 11 minutes behind", {.build = 45, .clockOff = -660}, {}, 7, "refused:clock"},
        {"a clock 9 minutes behind", {.build = 45, .clockOff = -540}, {}, 8, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a plain account on its own device, or the ban of one case would
        // carry over to the next. An empty seed leaves it at that.
        server.PutAccount({.uid = Uid, .did = Did});
        if (c.seed) c.seed(server);
        const Answer answer = Send(c.handshake);
        EXPECT_EQ(answer.marker, server.Config().handshakeMarker);
        EXPECT_EQ(answer.code, c.code);
        // Code 6 stands for a ban as well as for another device, so only the verdict tells which
        // rule refused.
        EXPECT_EQ(answer.verdict, c.verdict);
        if (c.code == 8) {
            const std::string key = OpenedKey(answer.keyRecord);
            EXPECT_EQ(key.size(), 32u);
            EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
                      std::string::npos);
        } else {
            EXPECT_EQ(answer.keyRecord, "-") << "no key the game could keep";
        }
    }
}

TEST_F(ValidationScriptTest, AnUnknownPlayerPassesForTheRegistrationToFollow) {
    // No account has been put on this server, so the uid is unknown to it.
    const Answer answer = Send({});
    EXPECT_EQ(answer.code, 8);
    EXPECT_EQ(OpenedKey(answer.keyRecord).size(), 32u);
}

TEST_F(ValidationScriptTest, EveryPassIssuesANewKey) {
    // Should the records fail to open, both keys would be empty and equal, so the test would fail
    // then too.
    EXPECT_NE(OpenedKey(Send({}).keyRecord), OpenedKey(Send({}).keyRecord));
}

TEST_F(ValidationScriptTest, TheFaultsBreakTheMarkerOrShortenTheKey) {
    server.SetHandshakeFault(HandshakeFault::WRONG_MARKER);
    const Answer wrongMarker = Send({});
    EXPECT_NE(wrongMarker.marker, server.Config().handshakeMarker);
    // The wrong marker keeps the right length and the code still says 8, so a client can notice
    // the fault only by comparing the text.
    EXPECT_EQ(wrongMarker.marker.size(), server.Config().handshakeMarker.size());
    EXPECT_EQ(wrongMarker.code, 8);

    // This fault takes the place of the one before, as the correct marker below shows. A record
    // under 8 characters cannot hold even one 16-byte AES block, which takes 24 in Base64.
    server.SetHandshakeFault(HandshakeFault::SHORT_KEY);
    const Answer shortKey = Send({});
    EXPECT_EQ(shortKey.marker, server.Config().handshakeMarker);
    EXPECT_EQ(shortKey.code, 8);
    EXPECT_LT(shortKey.keyRecord.size(), 8u);
}

// The layering the game's key store opens, fixed once: the game's own test opens the same record.
TEST(SessionKeyRecord, IsTheKeyUnderThePassPhraseThenTheUserId) {
    const ServerConfig config;
    EXPECT_FALSE(PassPhrase(config).empty());
    // The IV comes from the configuration and nothing is random, so the record can be a fixed
    // text. Its length follows the layers: 32 characters pad to 48 bytes, 64 in Base64, which pad
    // to 80 bytes, 108 in Base64.
    const std::string record = SessionKeyRecord("K7pQ2vX9LmR4tZ8wA1bC3dE5fG6hJ0kN", "dev 7_123456", config);
    EXPECT_EQ(record,
              "eawb8RFHBzMttq4RqhH/6mO8mRF8bjA6d8keXuifAKoCCYLjVZqjgtnrup3V5lSjIDPvxNfXMRN91/lZ+jH195Y+qHrcJ/"
              "wxVf3cimxtLlA=");
}

class StrictValidationScriptTest : public ValidationScriptTest {
protected:
    StrictValidationScriptTest() : ValidationScriptTest(Strict()) {}
};

TEST_F(StrictValidationScriptTest, AnAccountWithASecretMustProveIt) {
    server.PutAccount({.uid = Uid, .did = Did, .secret = Secret});
    EXPECT_EQ(Send({.proof = ProofOf(0)}).code, 8);
    const Answer missing = Send({});
    EXPECT_EQ(missing.code, 6);
    EXPECT_EQ(missing.verdict, "refused:bad-proof");
    // Sixty-four zeros have the length of a real HMAC-SHA256 in hex, so the refusal comes from the
    // value and not from the form.
    EXPECT_EQ(Send({.proof = std::string(64, '0')}).code, 6);
    // Signed for another moment than the one it names.
    EXPECT_EQ(Send({.proof = ProofOf(60)}).code, 6);

    // Putting the account again without a secret replaces the one that had it, so strict mode
    // alone does not demand a proof.
    server.PutAccount({.uid = Uid, .did = Did});
    EXPECT_EQ(Send({}).code, 8) << "an account without a secret has nothing to prove";
}

}  // namespace
