// prefs_checker.php sends only signed players their overrides, and only keys on the allow-list.
#include "engine/crypto/crypto.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

using namespace LocalServer;

namespace {

ServerConfig WithAllowList() {
    ServerConfig config;
    config.prefsAllowList = {"Quality", "MusicVolume"};
    return config;
}

class PrefsCheckerTest : public ServerTest {
protected:
    PrefsCheckerTest() : ServerTest(WithAllowList()) {
        server.AddPrefsOverride({.type = "i", .key = "Quality", .value = "2"});
        // A key the server must never push, seeded all the same.
        server.AddPrefsOverride({.type = "s", .key = "CFG_SERVER_HOST", .value = "evil.example"});
        server.AddPrefsOverride({.uid = "u1",
                                 .type = "f",
                                 .key = "MusicVolume",
                                 .value = "0.5",
                                 .message = "Volume changed by the server"});
        server.AddPrefsOverride({.uid = "u2", .type = "f", .key = "MusicVolume", .value = "0.9"});
    }

    // The client's query for uid u1 named "Łukasz Nowak": the name escaped, its decoded text signed.
    std::string Query(const std::string& hash) {
        return "name=%C5%81ukasz+Nowak&score=1234.5&uid=u1&bi=120&did=d1&hash=" + hash;
    }
    std::string Signature(const std::string& signedText) { return Crypto::Md5Hex(signedText); }

    const std::string secret = server.Config().secretKey;
};

TEST_F(PrefsCheckerTest, ASignedPlayerGetsTheAllowedOverridesOfItsOwnAndOfEveryone) {
    const httplib::Result reply = PostScript(Scripts::PrefsChecker, Query(Signature("u1Łukasz Nowak1234.5" + secret)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(
        reply->body,
        Reply::Records(Reply::Nul, {{"PREFS_CHANGER:", "i", "Quality", "2", ""},
                                    {"PREFS_CHANGER:", "f", "MusicVolume", "0.5", "Volume changed by the server"}}));
    EXPECT_EQ(server.RequestLog().back().verdict, "ok");
}

TEST_F(PrefsCheckerTest, AWrongSignatureGetsAnEmptyReplyAndIsLoggedAsBadHash) {
    const std::string cases[] = {
        Query(Signature("u1%C5%81ukasz+Nowak1234.5" + secret)),                      // signed the escaped name
        Query(Signature("u1Łukasz Nowak1234.5" + std::string("notTheSecret0000"))),  // another secret
        Query(Signature("u2Łukasz Nowak1234.5" + secret)),                           // another player's
        Query(""),
        // A signature in a form body is no parameter, whatever the Content-Type says.
        "name=%C5%81ukasz+Nowak&score=1234.5&uid=u1&bi=120&did=d1",
    };
    const std::string body = "myField=myData&hash=" + Signature("u1Łukasz Nowak1234.5" + secret);
    for (const std::string& query : cases) {
        SCOPED_TRACE(query);
        const httplib::Result reply =
            PostScript(Scripts::PrefsChecker, query, body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body, "");
        EXPECT_EQ(server.RequestLog().back().verdict, "bad-hash");
    }
}

}  // namespace
