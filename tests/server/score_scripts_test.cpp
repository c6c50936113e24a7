// The score summary, the leaderboards and the records as the server decides them: what it keeps of
// a summary or a record and what it refuses, the place it answers, the pages of each leaderboard,
// and the world records and top tens of the hills asked about.
#include "engine/crypto/crypto.h"
#include "foundation/helpers/form_encoding.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// ScoreQuery signs with this key. It has to equal the one the server runs with under its default
// config, or the summaries meant to be accepted would come back as bad-hash.
constexpr const char* Secret = "localTestSecret1";

// One uploaded record. The distance is text so that a case can send something that is no number,
// such as "NaN".
struct Record {
    int cid;
    int hid;
    std::string distance;
    std::string date = "2026-12-01 10:00:00";
};

// Builds the upload's XML. The fields that Record lacks are fixed here, and
// RecordsAreKeptOrRefusedByTheSizeOfTheirHill reads them back from the stored row, so a change
// here has to be made there too.
std::string RecordsXml(const std::vector<Record>& records) {
    // The declaration says utf-16 while the string is made of single bytes, so the accepted
    // uploads also show that the server reads the text by its bytes and not by the declared
    // encoding.
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<ArrayOfRecordData>\n";
    for (const Record& r : records)
        xml += "<RecordData><CID>" + std::to_string(r.cid) + "</CID><HID>" + std::to_string(r.hid) +
               "</HID><name>ADAM</name><distance>" + r.distance + "</distance><date>" + r.date +
               "</date><jumps>4</jumps><game_version>1.2</game_version><build_index>29</build_index>"
               "<easy_mode>0</easy_mode><wind_angle>90</wind_angle><wind_strength>1.5</wind_strength></RecordData>\n";
    return xml + "</ArrayOfRecordData>";
}

// Builds the list of hills to ask about, grouped by cid: {19, {0, 1}} becomes one Hill_IDS element
// with CID 19 and two int elements, 0 and 1.
std::string PicksXml(const std::vector<std::pair<int, std::vector<int>>>& venues) {
    std::string xml = "<?xml version=\"1.0\"?>\n<ArrayOfHill_IDS>";
    for (const auto& [cid, hids] : venues) {
        xml += "<Hill_IDS><CID>" + std::to_string(cid) + "</CID><HIDs>";
        for (int hid : hids) xml += "<int>" + std::to_string(hid) + "</int>";
        xml += "</HIDs></Hill_IDS>";
    }
    return xml + "</ArrayOfHill_IDS>";
}

class ScoreScriptsTest : public ServerTest {
protected:
    // The game's summary of `uid`, signed unless `hash` is given.
    std::string ScoreQuery(const std::string& uid, const std::string& name, const std::string& score,
                           std::string hash = "") const {
        // The signature covers the plain name, the score as text and the key, in that order; the
        // name is escaped only afterwards, for the query. The uid is not part of it. An empty hash
        // asks for a valid signature, so this helper cannot send an empty one.
        if (hash.empty()) hash = Crypto::Md5Hex(name + score + Secret);
        return "name=" + FormEscape(name) + "&score=" + score +
               "&lastrecorddate=&quality=2&avgFPS=59.5&jumpsall=7&coins=100&uid=" + uid + "&did=d&hash=" + hash +
               "&ver=1.2&bi=29&sys=Linux&jumps100=0&jumps250=0&adtra=0&adcup=0&level=3&coinsAccumulated=900"
               "&nation=12&profileDescription=HI&play_session_count=1&in_game_time=5&easy_mode=0"
               "&settings_serialized=" +
               FormEscape("| LA:  | FPSL: 60 |  | SILH:  | ");
    }
    // The verdict of the latest request, so it has to be read before the next post.
    std::string Verdict() const { return server.RequestLog().back().verdict; }
    // The reply is dropped. PostForm still expects status 200, which a refused upload gets as
    // well, so the callers look at Verdict and the stored rows.
    void UploadAs(const std::string& uid, const std::vector<Record>& records) {
        PostForm(Scripts::UploadRecords, "uid=" + uid + "&did=d&bi=29",
                 "myField=myData&recordsData=" + FormEscape(RecordsXml(records)));
    }
    std::string Picks(std::string_view script, const std::string& picks) {
        return PostForm(script, "", "myField=myData&hill_picks=" + FormEscape(picks));
    }
};

// An accepted summary answers the player's place and the number of ranked players. A summary past
// the bound answers place 0 but is still stored, marked as refused; one with a bad number or
// signature answers nothing and leaves no row. A banned player's 1234.5 is stored as 0, which puts
// it last, "3\t3", behind 5079 and the first 1234.5.
TEST_F(ScoreScriptsTest, ASummaryIsKeptOrRefusedByItsSignatureBanAndBound) {
    // Each case is a new player; the places count the accepted ones before it.
    const struct {
        const char* what;
        bool banned;
        std::string score;
        std::string hash;
        std::string verdict;
        std::string reply;
        std::vector<std::pair<double, bool>> kept;  // score and refused, accepted first
    } cases[] = {
        {"signed", false, "1234.5", "", "ok", "1\t1", {{1234.5, false}}},
        {"at most the bound", false, "5079", "", "ok", "1\t2", {{5079, false}}},
        {"past the bound", false, "5080", "", "refused:score-bound", "0\t2", {{5080, true}}},
        {"negative", false, "-1", "", "refused:score-bound", "0\t2", {{-1, true}}},
        {"not a number", false, "12a", "", "refused:bad-number", "", {}},
        {"wrongly signed", false, "10", std::string(32, '0'), "bad-hash", "", {}},
        {"banned from the rankings", true, "1234.5", "", "ok", "3\t3", {{0, false}}},
    };
    // Numbering gives the uids u0 to u6, so ReadScores returns the rows of one case alone. The
    // order of the cases matters, because the places in the replies build on the scores accepted
    // earlier.
    int n = 0;
    for (const auto& c : cases) {
        const std::string uid = "u" + std::to_string(n++);
        server.PutAccount({.uid = uid, .did = "d", .banRival = c.banned});
        EXPECT_EQ(PostForm(Scripts::AddScore, ScoreQuery(uid, "ÅSA B", c.score, c.hash)), c.reply) << c.what;
        EXPECT_EQ(Verdict(), c.verdict) << c.what;
        std::vector<std::pair<double, bool>> kept;
        for (const ScoreRow& row : server.ReadScores(uid)) kept.emplace_back(row.score, row.refused);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
}

TEST_F(ScoreScriptsTest, ARefusedSummaryLeavesTheAcceptedOneAndItsPlace) {
    PostForm(Scripts::AddScore, ScoreQuery("u1", "A", "300"));
    PostForm(Scripts::AddScore, ScoreQuery("u2", "B", "500"));
    // 9999 is over the bound, so the place comes from the 300 already accepted: second of two,
    // behind 500. A first-time player in the same position would get place 0.
    EXPECT_EQ(PostForm(Scripts::AddScore, ScoreQuery("u1", "A", "9999")), "2\t2");
    const std::vector<ScoreRow> rows = server.ReadScores("u1");
    // The refused summary is added as a second row and does not overwrite the accepted one, which
    // comes first.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].score, 300);
    EXPECT_FALSE(rows[0].refused);
    EXPECT_EQ(rows[0].name, "A");
    // This is the query's coinsAccumulated of 900, not its coins of 100.
    EXPECT_EQ(rows[0].coinsAcc, 900);
    // A parameter without a field of its own ends up in the row's JSON, decoded, with its double
    // spaces and trailing space intact.
    EXPECT_NE(rows[0].extraJson.find("\"settings_serialized\":\"| LA:  | FPSL: 60 |  | SILH:  | \""),
              std::string::npos);
    // The refused 9999 must not count as a better score in the next check.
    EXPECT_TRUE(rows[1].refused);
    // Equal scores share a place.
    EXPECT_EQ(PostForm(Scripts::AddScore, ScoreQuery("u3", "C", "300")), "2\t3");
}

TEST_F(ScoreScriptsTest, EachLeaderboardIsAPageOfTenBestFirst) {
    // Twelve players fill one page of ten and leave two for the next. Scores and coins rise with i
    // while jumps fall, so a leaderboard sorted by the wrong column shows a different leader.
    for (int i = 0; i < 12; ++i) {
        const std::string uid = "p" + std::to_string(i);
        // As 7 and 12 share no factor, (i * 7) % 12 gives each value from 0 to 11 once, so no
        // ratings tie. The highest is at i = 5: 35 % 12 = 11, a rating of 1011.
        server.SeedAccount({.uid = uid, .did = "d"}, {.rating = 1000.0 + (i * 7) % 12});
        server.PutScore({.uid = uid,
                         .name = "N" + std::to_string(i),
                         .score = 10.5 * i,
                         .level = 3,
                         .jumps = 100 - i,
                         .coinsAcc = 1000000000 + i,
                         .at = i});
    }
    // Without the refused mark this row would lead both the scores and the jumps.
    server.PutScore({.uid = "cheat", .name = "X", .score = 99999, .jumps = 99999, .coinsAcc = 99999, .refused = true});
    // The first line of a page. With a single line there is no newline, find returns npos and
    // substr keeps the whole reply.
    const auto first = [&](int type, int page) {
        const std::string reply =
            PostForm(Scripts::GetScores, "page=" + std::to_string(page) + "&resultsType=" + std::to_string(type));
        return reply.substr(0, reply.find('\n'));
    };
    // The types 0 to 3 rank by score, rating, accumulated coins and jumps. The third column holds
    // the ranked value, and the coins are written out in full, not in exponent form.
    EXPECT_EQ(first(0, 0), "N11\t3\t115.5\tp11");
    EXPECT_EQ(first(1, 0), "N5\t3\t1011\tp5");
    EXPECT_EQ(first(2, 0), "N11\t3\t1000000011\tp11");
    EXPECT_EQ(first(3, 0), "N0\t3\t100\tp0");
    EXPECT_EQ(first(0, 1), "N1\t3\t10.5\tp1");

    // Line breaks stand between the lines only, so ten lines hold nine of them.
    const std::string page0 = PostForm(Scripts::GetScores, "page=0&resultsType=0");
    EXPECT_EQ(std::count(page0.begin(), page0.end(), '\n'), 9) << "ten lines";
    EXPECT_EQ(PostForm(Scripts::GetScores, "page=1&resultsType=0"), "N1\t3\t10.5\tp1\nN0\t3\t0\tp0");
    // A page past the end is an ordinary empty answer with the verdict "ok", unlike the malformed
    // pages below, which are also empty but logged as refused.
    EXPECT_EQ(PostForm(Scripts::GetScores, "page=2&resultsType=0"), "");
    EXPECT_EQ(Verdict(), "ok");
    for (const char* query :
         {"page=0&resultsType=4", "page=0&resultsType=-1", "page=-1&resultsType=0", "page=x&resultsType=0"}) {
        EXPECT_EQ(PostForm(Scripts::GetScores, query), "") << query;
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the verdict open.
        EXPECT_EQ(Verdict().rfind("refused:", 0), 0u) << query;
    }
}

// Each record is judged by itself: with 290 and 86 sent together, the first is accepted and the
// second stored as refused, and the verdict reports the refusal. For the hill of HS 24 the limit
// is 1.3 * 24 = 31.2, so 31 passes and 31.5 does not. Records with cid -1 or distance 0 are
// skipped without spoiling the upload. A banned player or an unreadable distance leaves no rows.
TEST_F(ScoreScriptsTest, RecordsAreKeptOrRefusedByTheSizeOfTheirHill) {
    server.PutAccount({.uid = "banned", .did = "d", .banRival = true});
    const struct {
        const char* what;
        std::string uid;
        std::vector<Record> records;
        std::string verdict;
        std::vector<std::pair<double, bool>> kept;  // distance and refused, by hill
    } cases[] = {
        {"within 1.3 HS (HS 24)", "a", {{48, 0, "31"}}, "ok", {{31, false}}},
        {"past 1.3 HS", "b", {{48, 0, "31.5"}}, "refused:distance", {{31.5, true}}},
        {"not a built-in hill", "c", {{48, 1, "20"}}, "refused:unknown-hill", {{20, true}}},
        {"empty records passed over", "d", {{-1, 0, "0"}, {19, 0, "0"}, {19, 1, "150.5"}}, "ok", {{150.5, false}}},
        {"one bad of two", "e", {{19, 0, "290"}, {19, 3, "86"}}, "refused:distance", {{290, false}, {86, true}}},
        {"banned from the rankings", "banned", {{48, 0, "30"}}, "refused:banned", {}},
        {"a distance that is no number", "f", {{48, 0, "NaN"}}, "refused:bad-payload", {}},
    };
    for (const auto& c : cases) {
        UploadAs(c.uid, c.records);
        EXPECT_EQ(Verdict(), c.verdict) << c.what;
        std::vector<std::pair<double, bool>> kept;
        for (const RecordRow& row : server.ReadRecords(c.uid)) kept.emplace_back(row.distance, row.refused);
        EXPECT_EQ(kept, c.kept) << c.what;
    }
    // Without a recordsData field the upload is a bad payload, not an empty list of records.
    PostForm(Scripts::UploadRecords, "uid=g&did=d&bi=29", "myField=myData");
    EXPECT_EQ(Verdict(), "refused:bad-payload");

    // Player "a" sent a single accepted record, so the front row is that one.
    const RecordRow kept = server.ReadRecords("a").front();
    EXPECT_EQ(kept.name, "ADAM");
    EXPECT_EQ(kept.date, "2026-12-01 10:00:00");
    EXPECT_EQ(kept.jumps, 4);
    EXPECT_EQ(kept.version, "1.2");
    EXPECT_EQ(kept.bi, 29);
    EXPECT_EQ(kept.windAngle, 90);
    EXPECT_EQ(kept.windStrength, 1.5);
}

TEST_F(ScoreScriptsTest, WorldRecordsAndTopTensOfTheHillsAskedAbout) {
    // Distances run from 200 to 211 and dates from 10 to 21 December, so P11 has both the longest
    // jump and the latest date of the twelve.
    for (int i = 0; i < 12; ++i)
        server.PutRecord({.uid = "u" + std::to_string(i),
                          .cid = 19,
                          .hid = 0,
                          .name = "P" + std::to_string(i),
                          .distance = 200.0 + i,
                          .date = "2026-12-" + std::to_string(10 + i) + " 08:00:00",
                          .version = "1.2",
                          .windStrength = 0.5});
    // This ties with P11 at 211 but is nine days younger, so it must rank second. It also pushes
    // P2 out of the top ten.
    server.PutRecord(
        {.uid = "later", .cid = 19, .hid = 0, .name = "L", .distance = 211, .date = "2026-12-30 08:00:00"});
    // At 999 this would lead the hill if refused records counted.
    server.PutRecord({.uid = "cheat", .cid = 19, .hid = 0, .name = "X", .distance = 999, .refused = true});
    server.PutRecord({.uid = "u0", .cid = 48, .hid = 0, .name = "P0", .distance = 30.5, .date = "2026-11-01 08:00:00"});
    // Nobody asks about this hill, so it must not show up in either reply.
    server.PutRecord({.uid = "u0", .cid = 6, .hid = 1, .name = "P0", .distance = 99, .date = "2026-11-01 08:00:00"});

    // Hill 48 is asked for first, yet the replies list 19 before it. Hill 19/1 has no record and
    // gets no line at all.
    const std::string picks = PicksXml({{48, {0}}, {19, {0, 1}}});
    EXPECT_EQ(Picks(Scripts::Records, picks), "19\t0\tP11\t211\n48\t0\tP0\t30.5") << "the earlier of equal records";

    const std::string top = Picks(Scripts::RecordsTop10, picks);
    // Hills are separated by a NUL and the lines within one by a newline, so the first NUL ends
    // hill 19.
    const size_t split = top.find('\0');
    ASSERT_NE(split, std::string::npos);
    const std::string hill19 = top.substr(0, split);
    // Searching for a second newline after the first cuts out the header and the best entry. The
    // header carries the hill's newest date, 30 December from L, not the date of the best jump.
    EXPECT_EQ(hill19.substr(0, hill19.find('\n', hill19.find('\n') + 1)),
              "19\t0\t2026-12-30 08:00:00\nP11\t211 m\t0.5 m/s\tu11\t2026-12-21 08:00:00\t1.2");
    EXPECT_EQ(std::count(hill19.begin(), hill19.end(), '\n'), 10) << "a header and ten entries";
    EXPECT_EQ(hill19.substr(hill19.rfind('\n') + 1, 3), "P3\t") << "P11, L, then P10 to P3";
    // The wind and version of this record were never set: the wind reads 0 and the version leaves
    // an empty last field, its tab kept.
    EXPECT_EQ(top.substr(split + 1), "48\t0\t2026-11-01 08:00:00\nP0\t30.5 m\t0 m/s\tu0\t2026-11-01 08:00:00\t");

    // A hill without records and an unreadable list both answer an empty body, so only the verdict
    // tells them apart.
    for (std::string_view script : {Scripts::Records, Scripts::RecordsTop10}) {
        EXPECT_EQ(Picks(script, PicksXml({{5, {0}}})), "") << script;
        EXPECT_EQ(Verdict(), "ok");
        EXPECT_EQ(Picks(script, "<ArrayOfHill_IDS><Hill_IDS><CID>x</CID></Hill_IDS></ArrayOfHill_IDS>"), "") << script;
        EXPECT_EQ(Verdict(), "refused:bad-payload");
    }
}

}  // namespace
