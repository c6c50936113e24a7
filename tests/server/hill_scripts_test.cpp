// The online hills' scripts check what the game cannot: an upload is a hill file the game's reader
// reads, small enough, under a clean name, paid for and within the day's allowance; a delete comes
// from the hill's creator on the creator's device; a vote comes from a registered player, one per
// hill; a download to keep is paid for. The pages list what each filter selects in its order.
#include "server/scripts/hill_scripts.h"
#include "engine/crypto/crypto.h"
#include "foundation/helpers/form_encoding.h"
#include "hill/file/hill_serialization.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/hill/sample_hills.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;

namespace {

constexpr const char* Accepted = "RES:\t1\t-";

// Builds the body of a refusal in the same three fields as Accepted, with 0 for the outcome and
// the reason last.
std::string Refusal(std::string_view reason) { return "RES:\t0\t" + std::string(reason); }

// The text is made on the first call and shared from then on, so uploads, seeded rows and expected
// values are the same bytes.
const std::string& VenueFile() {
    static const std::string file = HillSerialization::SerializeSimple(SmallVenue());
    return file;
}

// The defaults make an upload that passes each check, provided u1 has an unused payment; a case
// changes only what it wants refused.
struct Upload {
    std::string name = "Alpine 2.0";
    std::string uid = "u1";
    std::string file = VenueFile();
    bool report = false;
    bool goodHash = true;
};

// Each request helper builds the query of one script, signs it where the script asks for a hash,
// and returns the body, while the tests read rows directly to see what was stored. Both wallets
// start at 0 coins, and payments are seeded by the tests that need them.
class HillScriptsTest : public ServerTest {
protected:
    HillScriptsTest() {
        server.SeedAccount({.uid = "u1", .did = "d1"}, {.coins = 0});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
    }

    std::string Send(const Upload& upload) {
        const std::string secret = upload.goodHash ? server.Config().secretKey : "another secret";
        // The hash covers the plain name, the uid and the secret, so "Alpine 2.0" by u1 signs
        // "Alpine 2.0u1" plus the secret. It is taken before the name is escaped. The creator's
        // name carries a tab, which is the field separator of a page row.
        std::string query = "hill_name=" + FormEscape(upload.name) + "&k_point=90&hill_size=100&hill_id=" + upload.uid +
                            "&creator_id=" + upload.uid + "&creator_name=" + FormEscape("Ann\tB") +
                            "&hill_version=1.28&ver=1.0&hash=" + Crypto::Md5Hex(upload.name + upload.uid + secret);
        if (upload.report) query += "&report=1";
        // The file travels in the body and must be escaped, since a raw "&" or "+" in it would be
        // read as form syntax.
        return PostForm(Scripts::AddHill, query, "myField=myData&hillData=" + FormEscape(upload.file));
    }
    // The hash joins the bi value 120, the uid, the hill id and the secret. The device is not part
    // of it, so a request can name another device and still be signed correctly; the device check
    // has to stand by itself.
    std::string Delete(int64_t id, const std::string& uid, const std::string& did, bool goodHash = true) {
        const std::string hillId = std::to_string(id);
        const std::string secret = goodHash ? server.Config().secretKey : "another secret";
        return PostForm(Scripts::DeleteHill, "&uid=" + uid + "&did=" + did + "&bi=120&hill_id=" + hillId +
                                                 "&creator_id=" + uid +
                                                 "&hash=" + Crypto::Md5Hex("120" + uid + hillId + secret));
    }
    // The vote is passed as text so that values such as "up" can be sent. The answer is the
    // player's vote after the request, or a refusal.
    std::string Vote(int64_t id, const std::string& uid, const std::string& vote) {
        return PostForm(Scripts::RateHill,
                        "hill_uid=" + std::to_string(id) + "&user_uid=" + uid + "&vote=" + vote + "&level=3&ver=1.0");
    }
    // keep chooses between a download to keep, which needs a payment, and fetching the hill to
    // play, which is free.
    std::string Fetch(int64_t id, bool keep, const std::string& uid = "u2") {
        return PostForm(Scripts::GetHill,
                        "hill_id=" + std::to_string(id) + "&isDownload=" + (keep ? "True" : "False") + "&uid=" + uid);
    }
    // -1 leaves a bound open. The request is made as u1, so the filters on one's own hills and
    // votes are answered from that player's side.
    std::string Page(int filter, int page = 0, const std::string& text = "", int lowest = -1, int highest = -1) {
        return PostForm(Scripts::HillsView, "page=" + std::to_string(page) + "&filter=" + std::to_string(filter) +
                                                "&customFilter=" + FormEscape(text) +
                                                "&filterHSMin=" + std::to_string(lowest) +
                                                "&filterHSMax=" + std::to_string(highest) + "&uid=u1");
    }
    // The names of a page's rows, in order.
    static std::vector<std::string> Names(const std::string& page) {
        // Takes the text up to the first tab of each row. "Alpha\t1\0Bravo\t2\0" gives "Alpha" and
        // "Bravo", and an empty page gives an empty list.
        std::vector<std::string> names;
        size_t at = 0;
        for (size_t end = page.find('\0'); end != std::string::npos; at = end + 1, end = page.find('\0', at))
            names.push_back(page.substr(at, page.find('\t', at) - at));
        // After the last NUL the position must be the end of the page; a row cut off without its
        // NUL would otherwise be dropped in silence.
        EXPECT_EQ(at, page.size()) << "every row ends with a NUL";
        return names;
    }
    // Writes the row directly, without payment, hash or daily limit, so a test can choose its age,
    // size and download count.
    int64_t Seed(const std::string& name, int64_t createdAt, int64_t hs = 100, int64_t downloads = 0,
                 const std::string& creator = "u2") {
        return server.SeedHill({.name = name,
                                .creatorUid = creator,
                                .creatorName = "C " + creator,
                                .hs = hs,
                                .xml = VenueFile(),
                                .downloads = downloads,
                                .createdAt = createdAt});
    }
    std::string Verdict() const { return server.RequestLog().back().verdict; }
};

TEST_F(HillScriptsTest, APaidUploadIsListedWithTheFilesOwnSizes) {
    server.SeedPayment("u1", HillPrice);
    EXPECT_EQ(Send({}), Accepted);
    const std::vector<HillRow> hills = server.ReadHills();
    ASSERT_EQ(hills.size(), 1u);
    EXPECT_EQ(hills[0].name, "Alpine 2.0");
    EXPECT_EQ(hills[0].creatorUid, "u1");
    EXPECT_EQ(hills[0].creatorName, "Ann B") << "a control character would split the page's rows";
    // The query claims a hill size of 100, but what is listed must come from the uploaded file.
    EXPECT_EQ(hills[0].hs, SmallVenue().hills[0].construction.hill_size);
    EXPECT_EQ(hills[0].xml, VenueFile());
    EXPECT_FALSE(server.ReadPayments("u1")[0].consumedBy.empty());
}

TEST_F(HillScriptsTest, UploadsThatFailACheckAreRefusedAndUseNoPayment) {
    // The payment belongs to u1, so u2 fails for want of one. The oversized file is padded to
    // exactly one byte past the cap.
    const struct {
        const char* name;
        Upload upload;
        const char* reason;
    } cases[] = {
        {"no payment", {.uid = "u2"}, "no-payment"},
        {"bad hash", {.goodHash = false}, "bad-hash"},
        {"unregistered", {.uid = "u9"}, "no-account"},
        {"bad character", {.name = "Alpine/2"}, "bad-name"},
        {"empty name", {.name = ""}, "bad-name"},
        {"33 characters", {.name = std::string(33, 'a')}, "bad-name"},
        {"over the cap",
         {.file = VenueFile() + std::string(HillFileMaxBytes + 1 - VenueFile().size(), 'a')},
         "too-large"},
        {"unparsable", {.file = "<HillComplexData><hills>"}, "not-a-hill-file"},
        {"not a venue", {.file = "<Other>some text</Other>"}, "not-a-hill-file"},
        {"no file", {.file = ""}, "not-a-hill-file"},
    };
    // One payment serves the whole test: it has to survive all the refusals, and the accepted
    // upload at the end then uses it.
    server.SeedPayment("u1", HillPrice);
    for (const auto& c : cases) {
        EXPECT_EQ(Send(c.upload), Refusal(c.reason)) << c.name;
        EXPECT_TRUE(server.ReadHills().empty()) << c.name;
    }
    EXPECT_TRUE(server.ReadPayments("u1")[0].consumedBy.empty());
    EXPECT_EQ(Send({.name = std::string(32, 'a')}), Accepted) << "32 characters are allowed";
}

TEST_F(HillScriptsTest, TheEleventhUploadOfADayIsRefused) {
    // Eleven payments for eleven uploads, so the last one can only fail on the daily limit and not
    // on a missing payment.
    for (int i = 0; i < 11; ++i) server.SeedPayment("u1", HillPrice);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(Send({.name = "Hill " + std::to_string(i)}), Accepted) << i;
    EXPECT_EQ(Send({.name = "Hill 10"}), Refusal("daily-limit"));
    EXPECT_EQ(server.ReadHills().size(), 10u);
    // A full day forward takes all ten uploads out of the allowance. A new payment is added so
    // that the result does not rest on the one left over from the day before.
    server.Clock().Advance(24 * 60 * 60);
    server.SeedPayment("u1", HillPrice);
    EXPECT_EQ(Send({.name = "Hill 10"}), Accepted) << "a new day";
}

TEST_F(HillScriptsTest, AReportIsKeptWithoutPaymentAndListsNothing) {
    // No payment is seeded, so acceptance shows that a report costs nothing.
    EXPECT_EQ(Send({.report = true}), Accepted);
    EXPECT_TRUE(server.ReadHills().empty());
    const std::vector<HillReportRow> reports = server.ReadHillReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].uid, "u1");
    EXPECT_EQ(reports[0].xml, VenueFile());
    // A report skips the payment but not the reading of the file.
    EXPECT_EQ(Send({.file = "<broken", .report = true}), Refusal("not-a-hill-file"));
}

TEST_F(HillScriptsTest, OnlyTheCreatorOnTheCreatorsDeviceDeletes) {
    const int64_t id = Seed("Alpine", 1, 100, 0, "u1");
    // All but the last are signed correctly, so those refusals come from the checks on creator and
    // device. Naming the creator's device does not help another player, because the creator is
    // checked as well.
    const struct {
        const char* name;
        std::string uid, did;
        bool goodHash;
        const char* reason;
    } refused[] = {
        {"another player", "u2", "d2", true, "not-creator"},
        {"another player naming the creator's device", "u2", "d1", true, "not-creator"},
        {"the creator on another device", "u1", "d2", true, "other-device"},
        {"a bad hash", "u1", "d1", false, "bad-hash"},
    };
    for (const auto& c : refused) EXPECT_EQ(Delete(id, c.uid, c.did, c.goodHash), Refusal(c.reason)) << c.name;
    EXPECT_EQ(server.ReadHills()[0].deletedAt, 0);
    EXPECT_EQ(Delete(id, "u1", "d1"), Accepted);
    // The row remains and only gets a time of deletion; 0 means that the hill is still there. Code
    // that reads hills has to leave out the marked rows.
    EXPECT_NE(server.ReadHills()[0].deletedAt, 0);
    EXPECT_EQ(Delete(id, "u1", "d1"), Refusal("no-hill"));
    EXPECT_TRUE(Names(Page(1)).empty()) << "a deleted hill is never listed";
    EXPECT_EQ(Fetch(id, false), "") << "nor served";
}

TEST_F(HillScriptsTest, OneVotePerPlayerAndHillANewOneReplacingTheOld) {
    const int64_t id = Seed("Alpine", 1);
    // A vote of 0 asks for the player's present vote, which is 0 as long as none was cast, and it
    // stores no row.
    EXPECT_EQ(Vote(id, "u1", "0"), "0") << "0 only reads";
    EXPECT_TRUE(server.ReadHillVotes(id).empty());
    EXPECT_EQ(Vote(id, "u1", "1"), "1");
    // Sending the same vote again neither takes it back nor counts twice.
    EXPECT_EQ(Vote(id, "u1", "1"), "1");
    EXPECT_EQ(Vote(id, "u1", "-1"), "-1");
    EXPECT_EQ(Vote(id, "u1", "0"), "-1");
    const std::vector<HillVoteRow> votes = server.ReadHillVotes(id);
    ASSERT_EQ(votes.size(), 1u);
    EXPECT_EQ(votes[0].vote, -1);
    // The rating is the share of votes in favour: 0 of 1 here, and 1 of 2, or 0.5, once u2 has
    // voted.
    EXPECT_EQ(server.ReadHills()[0].rating, 0);
    EXPECT_EQ(Vote(id, "u2", "1"), "1");
    EXPECT_EQ(server.ReadHills()[0].rating, 0.5);
}

TEST_F(HillScriptsTest, VotesThatFailACheckChangeNothing) {
    const int64_t id = Seed("Alpine", 1);
    // Only one hill is seeded, so id + 1 names a hill that does not exist.
    const struct {
        std::string uid, vote;
        int64_t hill;
        const char* reason;
    } refused[] = {
        {"u1", "2", id, "bad-vote"},     {"u1", "-2", id, "bad-vote"},   {"u1", "up", id, "bad-vote"},
        {"u9", "1", id, "unregistered"}, {"u1", "1", id + 1, "no-hill"},
    };
    for (const auto& c : refused) EXPECT_EQ(Vote(c.hill, c.uid, c.vote), Refusal(c.reason)) << c.vote << c.uid;
    EXPECT_TRUE(server.ReadHillVotes(id).empty());
}

TEST_F(HillScriptsTest, AHillIsServedEscapedAndADownloadToKeepIsPaidAndCounted) {
    const int64_t id = Seed("Alpine", 1);
    const std::string played = Fetch(id, false);
    EXPECT_EQ(played.find('<'), std::string::npos) << "the file comes as character data";
    // The second argument is true for the escaped text as served and false, below, for the plain
    // file.
    const HillSerialization::DeserializeResult read = HillSerialization::Deserialize(played, true);
    ASSERT_TRUE(read.venue) << read.error;
    // Both sides are read and written again before they are compared, so differences in how the
    // text is laid out do not matter, only the venue itself.
    EXPECT_TRUE(HillSerialization::SerializeSimple(*read.venue) ==
                HillSerialization::SerializeSimple(*HillSerialization::Deserialize(VenueFile(), false).venue));
    EXPECT_EQ(server.ReadHills()[0].downloads, 0) << "playing is no download";

    // u2 has not paid yet. The refusal must leave the download count alone as well.
    EXPECT_EQ(Fetch(id, true), Refusal("no-payment"));
    EXPECT_EQ(server.ReadHills()[0].downloads, 0);
    server.SeedPayment("u2", HillPrice);
    // The paid reply has the same bytes as the free one; what differs is the used payment and the
    // count.
    EXPECT_EQ(Fetch(id, true), played);
    EXPECT_EQ(server.ReadHills()[0].downloads, 1);
    EXPECT_FALSE(server.ReadPayments("u2")[0].consumedBy.empty());

    // This script answers an unknown hill with an empty body rather than a RES line, so the reason
    // is found in the log alone.
    EXPECT_EQ(Fetch(id + 1, false), "") << "an unknown hill gives a body too short to be one";
    EXPECT_EQ(Verdict(), "refused:no-hill");
}

TEST_F(HillScriptsTest, EachFilterListsItsHillsInItsOrder) {
    const int64_t a = Seed("Alpha", 10, 90, 5, "u1");
    const int64_t b = Seed("Bravo", 20, 120, 9);
    const int64_t c = Seed("Charlie", 30, 140, 1);
    Seed("Delta", 40, 200, 0, "u1");
    // After these votes Charlie has 2 of 2 in favour, Alpha 1 of 2, Bravo 0 of 2 and Delta none.
    // Hills were made in alphabetical order, so the newest first is the reverse.
    Vote(a, "u2", "1");
    Vote(b, "u2", "-1");
    Vote(b, "u1", "-1");
    Vote(c, "u2", "1");
    Vote(c, "u1", "1");
    Vote(a, "u1", "-1");
    // LIKE, DISLIKE and NO_VOTE follow u1's votes alone: for Charlie, against Bravo and Alpha,
    // none on Delta. Alpha counts as disliked although u2 voted for it. In BEST the hill without
    // votes comes before Bravo, whose votes are all against.
    const struct {
        HillFilter filter;
        std::vector<std::string> names;
    } cases[] = {
        {HillFilter::BEST, {"Charlie", "Alpha", "Delta", "Bravo"}},
        {HillFilter::NEW, {"Delta", "Charlie", "Bravo", "Alpha"}},
        {HillFilter::YOURS, {"Delta", "Alpha"}},
        {HillFilter::LIKE, {"Charlie"}},
        {HillFilter::DISLIKE, {"Bravo", "Alpha"}},
        {HillFilter::NO_VOTE, {"Delta"}},
        {HillFilter::MOST_DOWNLOADED, {"Bravo", "Alpha", "Charlie", "Delta"}},
    };
    for (const auto& list : cases)
        EXPECT_EQ(Names(Page(static_cast<int>(list.filter))), list.names) << static_cast<int>(list.filter);
}

TEST_F(HillScriptsTest, APageRowCarriesSixFieldsAndTheRatingAsAFraction) {
    const int64_t id = Seed("Alpine", 1, 134, 7);
    // A player has one vote per hill, so three votes need a third account.
    server.SeedAccount({.uid = "u3", .did = "d3"}, {});
    Vote(id, "u1", "1");
    Vote(id, "u2", "-1");
    Vote(id, "u3", "1");
    // Two of three votes in favour are written as 0.6667, with four decimals. The empty record at
    // the end gives the NUL that closes the row.
    EXPECT_EQ(Page(0), Reply::Records(Reply::Nul, {{"Alpine", std::to_string(id), "134", "C u2", "0.6667", "7"}, {}}));
    EXPECT_EQ(Names(Page(0, 1)), std::vector<std::string>{}) << "page 1 is empty";
}

TEST_F(HillScriptsTest, PagesHoldFiveRowsAndTheTextAndHSBoundsNarrowThem) {
    // Hill i has the size 50 * i, from 0 for Hill 0 to 300 for Hill 6, and a higher number means a
    // newer hill.
    for (int i = 0; i < 7; ++i) Seed("Hill " + std::to_string(i), i + 1, 50 * i);
    Seed("Big 100%_x", 100, 1000);
    // Eight hills in all: five on page 0 and the remaining three on page 1.
    EXPECT_EQ(Names(Page(1)), (std::vector<std::string>{"Big 100%_x", "Hill 6", "Hill 5", "Hill 4", "Hill 3"}));
    EXPECT_EQ(Names(Page(1, 1)), (std::vector<std::string>{"Hill 2", "Hill 1", "Hill 0"}));
    EXPECT_EQ(Names(Page(1, 0, "hill 6")), std::vector<std::string>{"Hill 6"}) << "any case";
    // Taken as SQL wildcards, "%_" would match any name of at least one character and so list the
    // other hills too.
    EXPECT_EQ(Names(Page(1, 0, "%_")), std::vector<std::string>{"Big 100%_x"}) << "wildcards are literal";
    // The lower bound is included and the upper one is not: from 100 to 200 gives Hill 2 at 100
    // and Hill 3 at 150, but not Hill 4 at 200. For the same reason an upper bound of 50 leaves
    // only Hill 0.
    EXPECT_EQ(Names(Page(1, 0, "", 100, 200)), (std::vector<std::string>{"Hill 3", "Hill 2"}));
    EXPECT_EQ(Names(Page(1, 0, "", 250, -1)), (std::vector<std::string>{"Big 100%_x", "Hill 6", "Hill 5"}));
    EXPECT_EQ(Names(Page(1, 0, "", -1, 50)), std::vector<std::string>{"Hill 0"});
    // A filter outside the known ones, a negative page and a page that is no number are turned
    // down with an empty body instead of being replaced by a default, and the log gives the
    // reason.
    for (const char* bad : {"page=0&filter=7", "page=0&filter=-1", "page=-1&filter=0", "page=x&filter=0"}) {
        EXPECT_EQ(
            PostForm(Scripts::HillsView, std::string(bad) + "&customFilter=&filterHSMin=-1&filterHSMax=-1&uid=u1"), "")
            << bad;
        EXPECT_EQ(Verdict(), "refused:bad-request") << bad;
    }
}

}  // namespace
