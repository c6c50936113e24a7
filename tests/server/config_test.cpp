// The client config file the server writes, and the server.json it reads.
#include "engine/crypto/crypto.h"
#include "tests/server/server_fixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

using namespace LocalServer;
using Json = nlohmann::json;

namespace {

// With exceptions turned off, a missing or broken file gives a discarded value instead of
// throwing, and the caller's comparison then fails.
Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in, nullptr, false);
}

TEST_F(ServerTest, TheClientConfigNamesThisServerItsRealPortAndItsSecrets) {
    const std::filesystem::path file = folder.Path() / "client.json";
    std::string problem;
    ASSERT_TRUE(server.WriteClientConfig(file, problem)) << problem;

    const int port = server.HttpPort();
    const ServerConfig& config = server.Config();
    // The whole object is compared, so a member that is added to the written file or dropped from
    // it fails the test as well as a wrong value. A new config member must be added here.
    const Json expected = {{"scheme", "http"},
                           {"host", "127.0.0.1"},
                           {"http_port", port},
                           {"match_port", 0},
                           {"secret_key", config.secretKey},
                           {"handshake_marker", config.handshakeMarker},
                           {"enc_iv", config.encIv},
                           {"enc_pass", config.encPass},
                           {"crypto_phrase", config.cryptoPhrase},
                           {"probe_url", "http://127.0.0.1:" + std::to_string(port) + "/probe"},
                           {"strict_mode", false}};
    const Json written = ReadJson(file);
    EXPECT_EQ(written, expected);

    // Host and port are taken from the written file, not from the fixture, which proves that a
    // client knowing only that file reaches this server.
    httplib::Client probe(written["host"].get<std::string>(), written["http_port"].get<int>());
    const httplib::Result reply = probe.Head("/probe");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // Renamed into place: no temporary is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(ServerConfig, TheDefaultSecretsAreTestValuesThatFitTogether) {
    const ServerConfig config;
    EXPECT_EQ(config.secretKey.size(), 16u);
    EXPECT_EQ(config.handshakeMarker.size(), 5u);
    // The length that counts is the decoded one: the IV is stored as Base64 and must give 16
    // bytes.
    const std::optional<Bytes> iv = Crypto::Base64Decode(config.encIv);
    ASSERT_TRUE(iv);
    EXPECT_EQ(iv->size(), 16u);
    // The pass text opens under the crypto phrase, as the client's key layering opens it.
    const std::optional<Bytes> pass = Crypto::Base64Decode(config.encPass);
    ASSERT_TRUE(pass);
    // The MD5 digest of the crypto phrase is the Triple DES key, so the phrase and the encrypted
    // pass text must be changed together; changing one alone makes the decryption fail or give
    // another text.
    const std::optional<Bytes> passText = Crypto::TripleDesEcbDecrypt(Crypto::Md5(config.cryptoPhrase), *pass);
    ASSERT_TRUE(passText);
    EXPECT_EQ(std::string(passText->begin(), passText->end()), "local test pass phrase");
}

// One server.json: the text is written out as the whole file, and whether check holds a function
// decides if loading must succeed.
struct LoadCase {
    const char* text;
    std::function<void(const ServerConfig&)> check;  // empty: the file is refused
};

TEST(ServerConfig, LoadsEveryMemberAndRefusesWhatDoesNotFit) {
    const ServerConfig defaults;
    // Members left out keep their defaults, down into nested objects. Refusals cover a negative
    // amount, a value of the wrong type, a name that is not known at the top level or inside
    // wallet, and a wrong length: 15 characters for the key, or "AAAA", which decodes to 3 bytes
    // where the IV needs 16.
    const LoadCase cases[] = {
        {"{}", [&](const ServerConfig& c) { EXPECT_EQ(c.secretKey, defaults.secretKey); }},
        {R"({"secret_key": "abcdefghijklmnop", "handshake_marker": "MARK5", "enc_iv": "AAAAAAAAAAAAAAAAAAAAAA==",
             "enc_pass": "pass", "crypto_phrase": "phrase", "prefs_allow_list": ["Quality", "Music"]})",
         [](const ServerConfig& c) {
             EXPECT_EQ(c.secretKey, "abcdefghijklmnop");
             EXPECT_EQ(c.handshakeMarker, "MARK5");
             EXPECT_EQ(c.encIv, "AAAAAAAAAAAAAAAAAAAAAA==");
             EXPECT_EQ(c.encPass, "pass");
             EXPECT_EQ(c.cryptoPhrase, "phrase");
             EXPECT_EQ(c.prefsAllowList, (std::vector<std::string>{"Quality", "Music"}));
         }},
        {R"({"wallet": {"start": {"coins": 100, "stab": 1}, "prize_coins_per_day": 900}})",
         [&](const ServerConfig& c) {
             EXPECT_EQ(c.wallet.start.coins, 100);
             // The file names coins and stab only, so attempts stays at 0.
             EXPECT_EQ(c.wallet.start.attempts, 0);
             EXPECT_EQ(c.wallet.start.stab, 1);
             EXPECT_EQ(c.wallet.prizeCoinsPerDay, 900);
             // Setting one wallet member leaves its neighbour at the default; the wallet is not
             // replaced as a whole.
             EXPECT_EQ(c.wallet.prizeCoinsPerRequest, defaults.wallet.prizeCoinsPerRequest);
         }},
        {R"({"wallet": {"start": {"coins": -1}}})", nullptr},
        {R"({"wallet": {"prize_coins": 5}})", nullptr},
        {R"({"wallet": 5})", nullptr},
        {R"({"secret_key": "fifteen-chars!!"})", nullptr},
        {R"({"handshake_marker": 12345})", nullptr},
        {R"({"enc_iv": "AAAA"})", nullptr},
        {R"({"prefs_allow_list": ["Quality", 1]})", nullptr},
        {R"({"secret": "abcdefghijklmnop"})", nullptr},
        {"not json", nullptr},
    };
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "server.json";
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream truncates the file, writes the text and closes at the end of this
        // statement, so Load reads the complete text of this case and nothing from the one before.
        std::ofstream(file) << c.text;
        std::string problem;
        const std::optional<ServerConfig> config = ServerConfig::Load(file, problem);
        // An empty check means a refusal is expected, so this one comparison covers both outcomes.
        EXPECT_EQ(config.has_value(), static_cast<bool>(c.check)) << problem;
        // A refusal must also explain itself in problem. If a file loads that should have been
        // refused, neither branch runs, since calling an empty std::function would throw.
        if (!config) {
            EXPECT_FALSE(problem.empty());
        } else if (c.check) {
            c.check(*config);
        }
    }
    std::string problem;
    // A missing file is a refusal too and does not fall back to the defaults.
    EXPECT_FALSE(ServerConfig::Load(folder.Path() / "missing.json", problem));
}

}  // namespace
