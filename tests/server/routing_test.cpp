// What the server answers outside its scripts, what it refuses unread, and what it logs.
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <chrono>
#include <functional>

using namespace LocalServer;

namespace {

// One request that has to end in a 404, with the name the log should give it.
struct AddressCase {
    const char* what;
    // Each case sends its own request, because method and path both vary and PostScript would put
    // the base path in front.
    std::function<httplib::Result(httplib::Client&)> send;
    // This is the whole path in most cases, but plain "probe" for a GET of the probe, which is
    // logged under its short name although it gets a 404 too.
    std::string loggedScript;
};

TEST_F(ServerTest, EveryOtherAddressOrMethodIsNotFoundAndLogged) {
    // The look-alike names guard how a route is matched: messagesXphp would get through if the dot
    // were taken as a pattern's wildcard, and messages.php/x if a matching prefix were enough.
    const AddressCase cases[] = {
        {"an unknown script", [](httplib::Client& c) { return c.Post("/php8/kvr/27/nothing.php", "", "text/plain"); },
         "/php8/kvr/27/nothing.php"},
        {"a script's name with a character for its dot",
         [](httplib::Client& c) { return c.Post("/php8/kvr/27/messagesXphp", "", "text/plain"); },
         "/php8/kvr/27/messagesXphp"},
        {"a script's name with more after it",
         [](httplib::Client& c) { return c.Post("/php8/kvr/27/messages.php/x", "", "text/plain"); },
         "/php8/kvr/27/messages.php/x"},
        {"a script outside the base path", [](httplib::Client& c) { return c.Post("/messages.php", "", "text/plain"); },
         "/messages.php"},
        {"a script asked by GET", [](httplib::Client& c) { return c.Get("/php8/kvr/27/messages.php"); },
         "/php8/kvr/27/messages.php"},
        {"a script asked by PUT",
         [](httplib::Client& c) { return c.Put("/php8/kvr/27/messages.php", "x", "text/plain"); },
         "/php8/kvr/27/messages.php"},
        {"the probe asked by GET", [](httplib::Client& c) { return c.Get("/probe"); }, "probe"},
        {"HEAD elsewhere", [](httplib::Client& c) { return c.Head("/probe/x"); }, "/probe/x"},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.what);
        const httplib::Result reply = c.send(client);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, 404);
        // The newest row stands at the end of the log, so it is read before the next case adds its
        // own.
        const RequestLogRow row = server.RequestLog().back();
        EXPECT_EQ(row.script, c.loggedScript);
        EXPECT_EQ(row.status, 404);
        EXPECT_EQ(row.verdict, "not-found");
    }
}

// The failure is a switch on the running server: HEAD gives 500 while it is on and 200 again once
// it is off, with no restart between.
TEST_F(ServerTest, TheProbeAnswersHeadUntilItIsMadeToFail) {
    EXPECT_EQ(client.Head("/probe")->status, 200);
    server.SetProbeFails(true);
    EXPECT_EQ(client.Head("/probe")->status, 500);
    server.SetProbeFails(false);
    EXPECT_EQ(client.Head("/probe")->status, 200);
    // Three requests are logged by now, oldest first, so index 1 is the HEAD sent while the probe
    // was failing.
    EXPECT_EQ(server.RequestLog()[1].verdict, "refused:probe-fail");
}

TEST_F(ServerTest, BodiesOverTwoMebibytesAreRefusedUnread) {
    // The cap is 2097152 bytes and is itself allowed: a body of that size gets 200, one of 2097153
    // gets 413.
    constexpr size_t Cap = 2 * 1024 * 1024;
    struct Case {
        size_t size;
        int status;
        const char* verdict;
    };
    // The form bodies are far above the 8 KiB that cpp-httplib would parse as a form by itself.
    const Case cases[] = {{Cap + 1, 413, "refused:payload-too-large"}, {Cap, 200, "ok"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // The text before the padding is 24 characters long, so adding size - 24 letters makes the
        // body exactly c.size bytes. Changing that text means changing the 24.
        const std::string body = "myField=myData&hillData=" + std::string(c.size - 24, 'a');
        const httplib::Result reply =
            PostScript(Scripts::DuelPlayersCount, "build_index=1", body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->status, c.status);
        const RequestLogRow row = server.RequestLog().back();
        // The log gives the full size for the refused body as well, 2097153 in the first case.
        EXPECT_EQ(row.bodySize, static_cast<int64_t>(c.size));
        EXPECT_EQ(row.verdict, c.verdict);
    }
}

TEST_F(ServerTest, EveryRequestIsLoggedWithItsDecodedQueryBodySizeStatusAndVerdict) {
    // Whole seconds since the epoch, the unit in which a row's time is compared below.
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const int64_t before = now();
    PostScript(Scripts::GameData, "buildIndex=120&uid=Jan+K%C3%B3wal&did=d%2F1");
    PostScript(Scripts::Messages, "", "");
    PostScript(Scripts::PrefsChecker, "name=A&score=1&uid=u1&bi=1&did=d1&hash=0");
    client.Head("/probe");
    client.Post("/php8/kvr/27/missing.php?x=1", "abc", "text/plain");
    const int64_t after = now();

    // The leading 0 fills the time, which is checked as a range instead. A size of 14 is
    // PostScript's default body "myField=myData"; the messages request passes an empty body and so
    // logs 0. A known script is logged by its name below the base path, an unknown one by its full
    // path.
    const std::vector<RequestLogRow> expected = {
        {0, "game_data/get_game_data.php", "buildIndex=120&uid=Jan Kówal&did=d/1", 14, 200, "ok"},
        {0, "messages.php", "", 0, 200, "ok"},
        {0, "prefs/prefs_checker.php", "name=A&score=1&uid=u1&bi=1&did=d1&hash=0", 14, 200, "bad-hash"},
        {0, "probe", "", 0, 200, "ok"},
        {0, "/php8/kvr/27/missing.php", "x=1", 3, 404, "not-found"},
    };
    const std::vector<RequestLogRow> rows = server.RequestLog();
    // This stops the test on a mismatch, since the loop uses the same index for both vectors.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].script, expected[i].script);
        EXPECT_EQ(rows[i].query, expected[i].query);
        EXPECT_EQ(rows[i].bodySize, expected[i].bodySize);
        EXPECT_EQ(rows[i].status, expected[i].status);
        EXPECT_EQ(rows[i].verdict, expected[i].verdict);
        // Both bounds are inclusive, because the whole test can run within one second and then
        // before, at and after are equal.
        EXPECT_GE(rows[i].at, before);
        EXPECT_LE(rows[i].at, after);
    }
}

}  // namespace
