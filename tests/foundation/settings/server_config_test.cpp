// The server configuration: the build defaults, a file taken whole or not at all, and the base
// address it gives.
#include "foundation/settings/server_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

// With no host built in, a fresh installation has no server until a config supplies one, yet the
// remaining defaults already satisfy the parser's own rules, such as the key length of 16.
TEST(ServerConfig, TheBuildDefaultsNameNoServer) {
    const ServerConfig defaults;
    EXPECT_FALSE(defaults.HasServer());
    EXPECT_TRUE(defaults.UseSsl());
    EXPECT_EQ(defaults.secretKey.size(), 16u);
}

TEST(ServerConfig, EveryMemberIsReadAndUnknownOnesAreLeftAlone) {
    // The two ports differ so that swapping them would be noticed, and "colour" is a member the
    // parser does not know.
    const ServerConfigReading reading = ParseServerConfig(R"({
        "scheme": "http", "host": "127.0.0.1", "http_port": 40123, "match_port": 40124,
        "ca_file": "/tmp/ca.pem", "secret_key": "TESTSECRET012345", "handshake_marker": "MARK5",
        "enc_iv": "AAECAwQFBgcICQoLDA0ODw==", "enc_pass": "test pass", "crypto_phrase": "test phrase",
        "probe_url": "http://127.0.0.1:40123/probe", "contact_mail": "test@example.com",
        "store_link": "https://store.test/game", "advert_game_id": "test-ads", "colour": "blue"})");
    // Fatal, because the member checks below mean nothing if the text was refused.
    ASSERT_EQ(reading.problem, "");
    const ServerConfig& c = reading.config;
    EXPECT_EQ(c.scheme, "http");
    EXPECT_EQ(c.host, "127.0.0.1");
    EXPECT_EQ(c.httpPort, 40123);
    EXPECT_EQ(c.matchPort, 40124);
    EXPECT_EQ(c.caFile, "/tmp/ca.pem");
    EXPECT_EQ(c.secretKey, "TESTSECRET012345");
    EXPECT_EQ(c.handshakeMarker, "MARK5");
    EXPECT_EQ(c.encIv, "AAECAwQFBgcICQoLDA0ODw==");
    EXPECT_EQ(c.encPass, "test pass");
    EXPECT_EQ(c.cryptoPhrase, "test phrase");
    EXPECT_EQ(c.probeUrl, "http://127.0.0.1:40123/probe");
    EXPECT_EQ(c.contactMail, "test@example.com");
    EXPECT_EQ(c.storeLink, "https://store.test/game");
    EXPECT_EQ(c.advertGameId, "test-ads");
    // An unknown member is reported by name but is no problem, so a file with extra entries still
    // loads.
    EXPECT_EQ(reading.ignoredMembers, std::vector<std::string>{"colour"});

    // Absent members keep the build defaults.
    const ServerConfigReading few = ParseServerConfig(R"({"host": "game.test"})");
    EXPECT_EQ(few.config.host, "game.test");
    EXPECT_EQ(few.config.secretKey, ServerConfig().secretKey);
    EXPECT_EQ(few.config.scheme, "https");
}

// One bad member spoils the whole text: the problem names it, and the config returned has no
// server even when the host beside it was valid.
TEST(ServerConfig, ATextWithOneBadMemberIsRefusedWhole) {
    struct Case {
        const char* text;
        const char* told;
    };
    // The rows sit on the edges of the rules: 65536 is one above the highest port, 80.5 is a
    // number but not a whole one, "80" is a text and not a number, and "AAAA" is valid Base64 but
    // decodes to 3 bytes instead of 16.
    const Case cases[] = {
        {"", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"host": "game.test",)", "not a JSON object"},
        {R"({"host": 5})", "\"host\" must be a text"},
        {R"({"host": "game.test", "http_port": "80"})", "\"http_port\" must be a whole number"},
        {R"({"host": "game.test", "http_port": 65536})", "\"http_port\" must be a whole number"},
        {R"({"host": "game.test", "match_port": -1})", "\"match_port\" must be a whole number"},
        {R"({"host": "game.test", "http_port": 80.5})", "\"http_port\" must be a whole number"},
        {R"({"host": "game.test", "scheme": "ftp"})", "\"scheme\" must be \"https\" or \"http\""},
        {R"({"host": "game.test", "secret_key": "short"})", "\"secret_key\" must be 16 characters"},
        {R"({"host": "game.test", "handshake_marker": "ABC"})", "\"handshake_marker\" must be 5 characters"},
        {R"({"host": "game.test", "enc_iv": "AAAA"})", "\"enc_iv\" must be Base64 of 16 bytes"},
    };
    for (const Case& c : cases) {
        const ServerConfigReading reading = ParseServerConfig(c.text);
        // Looks for a fragment only, so the problem may say more around it; the message carries
        // the input to tell the rows apart.
        EXPECT_NE(reading.problem.find(c.told), std::string::npos) << c.text << ": " << reading.problem;
        EXPECT_FALSE(reading.config.HasServer()) << c.text;
    }
}

TEST(ServerConfig, TheBaseAddressCarriesThePortAndBracketsAnIpv6Address) {
    struct Case {
        const char* host;
        int port;
        const char* base;
    };
    // Port 0 means that no port is written. A bare IPv6 address needs brackets, or its colons
    // would run into the one before the port; a host that already has them is not wrapped twice.
    const Case cases[] = {
        {"game.test", 0, "https://game.test/php8/kvr/27/"},
        {"127.0.0.1", 8443, "https://127.0.0.1:8443/php8/kvr/27/"},
        {"::1", 8443, "https://[::1]:8443/php8/kvr/27/"},
        {"[::1]", 0, "https://[::1]/php8/kvr/27/"},
    };
    for (const Case& c : cases) {
        ServerConfig config;
        config.host = c.host;
        config.httpPort = c.port;
        EXPECT_EQ(config.LinkBase(), c.base);
    }
}

TEST(ServerConfig, AFileThatCannotBeReadIsNamedInTheProblem) {
    // The random suffix keeps test runs that overlap from sharing, and then deleting, the same
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("skijump-config-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read below.
    std::ofstream(folder / "good.json") << R"({"host": "127.0.0.1", "scheme": "http"})";
    std::ofstream(folder / "bad.json") << R"({"host": 1})";
    EXPECT_EQ(ReadServerConfig(folder / "good.json").config.host, "127.0.0.1");
    // A folder given in place of a file counts as unreadable, just like a missing one; a file that
    // can be read but is refused passes on the parser's own message.
    const std::pair<fs::path, const char*> cases[] = {{folder / "missing.json", " cannot be read"},
                                                      {folder, " cannot be read"},
                                                      {folder / "bad.json", ": \"host\" must be a text"}};
    for (const auto& [file, told] : cases) {
        const ServerConfigReading reading = ReadServerConfig(file);
        // Compared as a whole: the path comes first and the reason follows directly, so the reader
        // can tell which file is meant.
        EXPECT_EQ(reading.problem, file.string() + told);
        EXPECT_FALSE(reading.config.HasServer());
    }
    // Reached even when a check above fails, since EXPECT does not leave the test.
    fs::remove_all(folder);
}

}  // namespace
