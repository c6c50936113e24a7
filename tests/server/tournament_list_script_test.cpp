// The tournaments' page of the asset store lists the tournaments still to be played or running,
// newest first, ten a page, the player's own or everyone's, by a part of the name in any case, in
// the segment the game looks for, each row of the ten fields it reads.
#include "server/scripts/tournament_list_script.h"
#include "foundation/helpers/form_encoding.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;

namespace {

constexpr int64_t StartUtc = 1767225600;  // 2026-01-01 00:00 UTC

class TournamentListScriptTest : public ServerTest {
protected:
    // A day before the seeded start, so that the tournaments are still to be played.
    TournamentListScriptTest() { server.Clock().StopAt(StartUtc - 24 * 60 * 60); }
    // A refusal also arrives as a 200, with an empty body, so the status check holds for good and
    // bad queries alike. Without a reply the expectation fails and an empty text is returned, so
    // that nothing is read through a missing reply.
    std::string Page(const std::string& query) {
        const httplib::Result reply = PostScript(Scripts::TcViewAll, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // The text is escaped because searches such as "cup 1" hold a space. The uid is the player who
    // asks, whose own tournaments owned=1 selects.
    std::string Page(int page, bool owned, const std::string& text = "", const std::string& uid = "u1") {
        return Page("page=" + std::to_string(page) + "&owned=" + (owned ? "1" : "0") +
                    "&filter=1&customFilter=" + FormEscape(text) + "&uid=" + uid);
    }
    // The names on a page, in order.
    static std::vector<std::string> Names(const std::string& page) {
        std::vector<std::string> names;
        // What comes before the first NUL is the page header, so reading starts behind it; a page
        // without a NUL has no rows and gives no names.
        size_t at = page.find('\0');
        while (at != std::string::npos) {
            // The last row has no NUL after it: it is taken to the end of the text, and the npos
            // then stored in "at" ends the loop.
            const size_t end = page.find('\0', at + 1);
            const std::string row = page.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
            // The name is the third field, between the second and third tabs. In "5\t2\tWinter
            // Cup\t..." the second tab is at 3 and the third at 14, so 10 characters are taken
            // from 4.
            const size_t first = row.find('\t', row.find('\t') + 1);
            names.push_back(row.substr(first + 1, row.find('\t', first + 1) - first - 1));
            at = end;
        }
        return names;
    }
    // The creator's name holds a tab, the character that separates fields; the page has to show it
    // as a space, "By u2", or the row would gain a field. For a finished tournament it is enough
    // that finishedAt is set.
    int64_t Seed(const std::string& name, const std::string& creator, bool finished = false) {
        return server.SeedTournament({.creatorUid = creator,
                                      .creatorName = "By\t" + creator,
                                      .name = name,
                                      .startUtc = StartUtc,
                                      .cCount = 3,
                                      .tickets = 20,
                                      .joinFee = 100,
                                      .joinFeeBase = 5,
                                      .finishedAt = finished ? std::optional<int64_t>(1) : std::nullopt});
    }
};

TEST_F(TournamentListScriptTest, ARowCarriesTheTenFieldsTheStoreReads) {
    const int64_t tid = Seed("Winter Cup", "u2");
    server.JoinTournamentAs(tid, "u1", "Ann");
    const std::string page = Page(0, false);
    // The whole body is compared, so the header record and the separators count too. The last
    // field is the fee of 100 plus the base of 5, and the state reads "STARTS" because the clock
    // stands a day before the start.
    EXPECT_EQ(page, Reply::Records(Reply::Nul, {{TournamentPageHeader},
                                                {std::to_string(tid), "2", "Winter Cup", "STARTS 2026-01-01 00:00 UTC",
                                                 "By u2", "2026-01-01 00:00", "1", "20", "3", "105"}}));
}

TEST_F(TournamentListScriptTest, PagesListOwnOrAllByAPartOfTheName) {
    // Odd numbers belong to u1 and even ones to u2, so "cup 1" among the player's own finds Cup 11
    // and Cup 1 but not Cup 10. The start is the same for all of them, so newest first means last
    // seeded first.
    for (int i = 0; i < 12; ++i) Seed("Cup " + std::to_string(i), i % 2 ? "u1" : "u2");
    // Being finished, this one appears in no list, not even when "old" is searched for. That
    // leaves 13 tournaments, ten on page 0 and three on page 1.
    Seed("Old cup", "u1", true);
    Seed("Spring Games", "u1");
    const struct {
        int page;
        bool owned;
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {0, true, "", {"Spring Games", "Cup 11", "Cup 9", "Cup 7", "Cup 5", "Cup 3", "Cup 1"}},
        {0,
         false,
         "",
         {"Spring Games", "Cup 11", "Cup 10", "Cup 9", "Cup 8", "Cup 7", "Cup 6", "Cup 5", "Cup 4", "Cup 3"}},
        {1, false, "", {"Cup 2", "Cup 1", "Cup 0"}},
        {2, false, "", {}},
        {0, false, "sPRING", {"Spring Games"}},
        {0, true, "cup 1", {"Cup 11", "Cup 1"}},
        {0, false, "old", {}},
    };
    for (const auto& c : cases) {
        const std::string page = Page(c.page, c.owned, c.text);
        // Names gives an empty list both for a page past the end and for an empty body, so the
        // header is checked as well: a valid page has it even without rows.
        EXPECT_TRUE(page.starts_with(TournamentPageHeader)) << c.text;
        EXPECT_EQ(Names(page), c.names) << c.page << " " << c.owned << " " << c.text;
    }
}

TEST_F(TournamentListScriptTest, ABadPageOrOwnershipIsRefused) {
    Seed("Cup", "u1");
    // The queries are written out because the other Page takes a number and a bool and could not
    // send "x" or an ownership of 2.
    for (const char* query :
         {"page=-1&owned=0&filter=1&customFilter=&uid=u1", "page=x&owned=0&filter=1&customFilter=&uid=u1",
          "page=0&owned=2&filter=1&customFilter=&uid=u1"}) {
        EXPECT_EQ(Page(query), "") << query;
        EXPECT_EQ(server.RequestLog().back().verdict, "refused:bad-request") << query;
    }
}

}  // namespace
