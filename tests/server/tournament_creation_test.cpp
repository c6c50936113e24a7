// A custom tournament is created only from a form that the game's own reader reads and its own
// rules pass on the server's clock, while creation is switched on, and only once a payment of the
// price the server works out is there; a refused upload leaves its payment for the refund sweep.
// Its hills come from its creator alone, one per competition, read with the game's hill reader.
#include "competition/tournament/custom_tournament_json.h"
#include "engine/crypto/crypto.h"
#include "foundation/helpers/form_encoding.h"
#include "hill/file/hill_serialization.h"
#include "server/http/reply.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/script_table.h"
#include "server/scripts/tournament_asset_scripts.h"
#include "server/tournaments/tournament_form_row.h"
#include "tests/hill/sample_hills.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace LocalServer;

namespace {

constexpr int64_t StartUtc = 1925035200;  // 1 January 2031, 12:00 UTC
// Written as a number rather than worked out from the form, so a change in the pricing shows up as
// a failure. The tests also seed payments one above and one below it, because the amount must
// match exactly.
constexpr int64_t GoodFormPrice = 16650;

// The reply to a refused upload: a 0 in place of the 1 of success, then the reason, with tabs
// between the fields.
std::string Refusal(std::string_view reason) { return "RES:\t0\t" + std::string(reason); }

// The form that every refusal case starts from, so it has to pass all the rules by itself. Its
// start is an hour after the fixture's stopped clock, and playersLimit is an index into
// TicketsByPlayersLimit, not a number of players.
CustomTournamentConfig GoodForm() {
    CustomTournamentConfig form;
    form.name = "Alps & Co";
    form.startD = "01-01-2031";
    form.startT = "12:00";
    form.playersLimit = 2;
    form.rewardsSingle = {100, 50};
    form.rewardsFinal = {1000};
    form.promoteValue = 200;
    form.cCount = 3;
    form.rJoinFee = 30;
    form.password = "secret";
    return form;
}

// Serialized once and kept for the whole run, so the returned reference stays valid and every
// upload sends the same bytes.
const std::string& VenueFile() {
    static const std::string file = HillSerialization::SerializeSimple(SmallVenue());
    return file;
}

// The defaults make an upload that is accepted once its payment exists, so a test names just the
// member it spoils. Type 2 carries a tournament form and type 3 a hill file, both in data.
struct Upload {
    std::string type = "2";
    std::string name = "Alps & Co";
    std::string uid = "u1";
    std::string data = WriteTournamentUpload(GoodForm());
    // Added to the end of the query as it stands, so it has to begin with an ampersand and be
    // escaped already.
    std::string extra{};
    bool goodHash = true;
};

// Both accounts have no coins, so what pays for a tournament is a seeded payment and not a
// balance. The clock stands still until a test advances it, which makes creation times and start
// checks exact.
class TournamentCreationTest : public ServerTest {
protected:
    TournamentCreationTest() {
        server.SeedAccount({.uid = "u1", .did = "d1"}, {.coins = 0});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
        // The switch for creating tournaments; the tests below show that 0 and 2 both leave it
        // off.
        server.SetGameData("CT_A", "1");
        // An hour before the good form's start.
        server.Clock().StopAt(StartUtc - 3600);
    }

    // Sends the upload as the game does: the description of the asset in the query, its content in
    // a form body. Returns the reply's body, or an empty string when the request itself fails.
    std::string Send(const Upload& upload) {
        // The hash covers the name and uid before escaping, followed by the secret. A different
        // secret therefore spoils the hash and leaves everything else in the request valid.
        const std::string secret = upload.goodHash ? server.Config().secretKey : "another secret";
        const std::string query =
            "asset_type=" + upload.type + "&asset_name=" + FormEscape(upload.name) +
            "&asset_desc=&creator_id=" + upload.uid + "&creator_name=" + FormEscape("Ann\tB") +
            "&asset_version=0.1&ver=1.0&hash=" + Crypto::Md5Hex(upload.name + upload.uid + secret) + upload.extra;
        // The content holds ampersands and quotes of its own, so it is escaped to remain a single
        // field of the body.
        const httplib::Result reply =
            PostScript(Scripts::AddAsset, query, "myField=myData&assetData=" + FormEscape(upload.data),
                       "application/x-www-form-urlencoded");
        // A refusal is also sent with status 200, so callers have to tell success from failure by
        // the body.
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // Needs at least one request in the log, so call it after Send.
    std::string LastVerdict() const { return server.RequestLog().back().verdict; }
};

TEST_F(TournamentCreationTest, AGoodFormIsStoredAsReadWithItsRecomputedPriceTaken) {
    // The payment that is one short is seeded first, so a server that took the oldest payment, or
    // any payment near the price, would fail the checks below.
    server.SeedPayment("u1", GoodFormPrice - 1);
    server.SeedPayment("u1", GoodFormPrice);
    EXPECT_EQ(Send({}), Reply::Records(Reply::Nul, {{"TID:", "1"}, {"RES:", "1"}}));

    const std::optional<TournamentRow> row = server.ReadTournament(1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->creatorUid, "u1");
    EXPECT_EQ(row->creatorName, "Ann B") << "a control character would split the list's rows";
    EXPECT_EQ(row->name, "Alps & Co");
    EXPECT_EQ(row->startUtc, StartUtc);
    EXPECT_EQ(row->tickets, TicketsByPlayersLimit[2]);
    // Three competitions at 100 + 50 each and 1000 for the final ranking: 3 * 150 + 1000 = 1450.
    EXPECT_EQ(row->prizePool, 1450);
    EXPECT_EQ(row->joinFee, 30);
    EXPECT_EQ(row->password, "secret");
    EXPECT_EQ(row->attemptQuant, 1) << "the rules read a pack of no attempts as one";
    EXPECT_EQ(row->createdAt, server.Clock().Now());
    // The stored form has to stay readable by the reader that accepted the upload, so it is read
    // back with that one.
    const std::optional<CustomTournamentConfig> kept = ReadTournamentUpload(row->formJson);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->cCount, 3);

    // Payments come back in the order they were seeded: index 0 is the one that is short, index 1
    // the exact one.
    const std::vector<PaymentRow> payments = server.ReadPayments("u1");
    EXPECT_TRUE(payments[0].consumedBy.empty()) << "the price is the server's, not the nearest payment";
    EXPECT_FALSE(payments[1].consumedBy.empty());
    EXPECT_EQ(row->paymentId, payments[1].id);

    // The first payment is used up, so a second tournament needs its own. The same form and name
    // may be sent again and get the next id.
    server.SeedPayment("u1", GoodFormPrice);
    EXPECT_EQ(Send({}), Reply::Records(Reply::Nul, {{"TID:", "2"}, {"RES:", "1"}}));
}

TEST_F(TournamentCreationTest, AFormThatBreaksARuleIsRefusedWithItsMessageAndUsesNoPayment) {
    using Change = std::function<void(CustomTournamentConfig&)>;
    // Each change breaks a rule of the good form, mostly by one step past the limit. Where a
    // minimum is pushed over its limit, the maximum is raised with it: with rMinLevel at 13 and
    // rMaxLevel lower, the message about min being higher than max could apply as well. The start
    // of 10:00 is in the past because the clock stands at 11:00.
    const struct {
        Change change;
        std::string reason;
    } cases[] = {
        {[](auto& f) { f.startD = "31-02-2031"; }, "ERROR - WRONG START DATE/TIME FORMAT"},
        {[](auto& f) { f.startT = ""; }, "ERROR - WRONG START DATE/TIME FORMAT"},
        {[](auto& f) { f.startT = "10:00"; }, "ERROR - START DATE/TIME IN PAST"},
        {[](auto& f) { f.startT = "12:07"; },
         "ERROR - START TIME MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {[](auto& f) { f.scDur = 0; }, "ERROR - SINGLE COMPETITION DURATION CANNOT BE SHORTER THAN 5 MINS"},
        {[](auto& f) { f.scDur = 50005; }, "ERROR - SINGLE COMPETITION DURATION CANNOT BE THAT LONG"},
        {[](auto& f) { f.scDur = 62; },
         "ERROR - SINGLE COMPETITION DURATION MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)"},
        {[](auto& f) { f.scBreak = -5; }, "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE SHORTER THAN 5 MINS"},
        {[](auto& f) { f.scBreak = 50005; }, "ERROR - BREAK BETWEEN COMPETITIONS CANNOT BE THAT LONG"},
        {[](auto& f) { f.scBreak = 12; },
         "ERROR - BREAK BETWEEN COMPETITIONS MUST BE MULTIPLICATION OF 5 (5, 10, 15 ETC.)"},
        {[](auto& f) { f.dayTimeStart = "25:00"; }, "ERROR - WRONG DAYTIME START FORMAT"},
        {[](auto& f) { f.dayTimeEnd = "noon"; }, "ERROR - WRONG DAYTIME END FORMAT"},
        {[](auto& f) { f.dayTimeStart = "10:00", f.dayTimeEnd = "09:55"; }, "ERROR - DAYTIME START IS LATER THAN END"},
        {[](auto& f) { f.dayTimeStart = "08:03", f.dayTimeEnd = "20:00"; },
         "ERROR - DAYTIME START MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {[](auto& f) { f.dayTimeStart = "08:00", f.dayTimeEnd = "20:01"; },
         "ERROR - DAYTIME END MINUTES MUST BE MULTIPLICATION OF 5 (0, 5, 10, 15 ETC.)"},
        {[](auto& f) { f.rewardsSingle[9] = 100000; }, "ERROR - EVERY COMPETITION REWARD CANNOT BE MORE THAN 99999"},
        {[](auto& f) { f.rewardsSingle[3] = -1; }, "ERROR - EVERY COMPETITION REWARD CANNOT BE LESS THAN 0"},
        {[](auto& f) { f.rewardsFinal[0] = 10000000; }, "ERROR - FINAL COMPETITION REWARD CANNOT BE MORE THAN 9999999"},
        {[](auto& f) { f.rMinLevel = -1; }, "ERROR - PLAYER MIN. LEVEL CANNOT BE LESS THAN 0"},
        {[](auto& f) { f.rMinLevel = 13, f.rMaxLevel = 13; }, "ERROR - PLAYER MIN. LEVEL CANNOT BE MORE THAN 12"},
        {[](auto& f) { f.rMaxLevel = 13; }, "ERROR - PLAYER MAX. LEVEL CANNOT BE MORE THAN 12"},
        {[](auto& f) { f.rMinLevel = 5, f.rMaxLevel = 4; }, "ERROR - MIN LEVEL CANNOT BE HIGHER THAN MAX LEVEL"},
        {[](auto& f) { f.rMinRating = 2001, f.rMaxRating = 2001; },
         "ERROR - PLAYER MIN. RATING CANNOT BE MORE THAN 2000"},
        {[](auto& f) { f.rMaxRating = -1; }, "ERROR - PLAYER MAX. RATING CANNOT BE LESS THAN 0"},
        {[](auto& f) { f.rMinRating = 900, f.rMaxRating = 800; },
         "ERROR - MIN RATING CANNOT BE HIGHER THAN MAX RATING"},
        {[](auto& f) { f.rJoinFee = 10000; }, "ERROR - JOIN FEE CANNOT BE MORE THAN 9999"},
        {[](auto& f) { f.trialJumps = 10; }, "ERROR - TRIAL JUMPS CANNOT BE MORE THAN 9"},
        {[](auto& f) { f.attemptsFree = 1000; }, "ERROR - ATTEMPTS FREE CANNOT BE MORE THAN 999"},
        {[](auto& f) { f.attemptsPaid = -1; }, "ERROR - ATTEMPTS MAX IN TOTAL CANNOT BE LESS THAN 0"},
        {[](auto& f) { f.attemptsFree = 0, f.attemptsPaid = 0; },
         "ERROR - NO JUMP ATTEMPTS AVAILABLE. SET ATTEMPTS FREE/PAID TO MORE THAN 0"},
        {[](auto& f) { f.attemptCost = 10000; }, "ERROR - ATTEMPTS COST CANNOT BE MORE THAN 9999"},
        {[](auto& f) { f.attemptPaidQuant = 10000; }, "ERROR - ATTEMPTS PAID QUANTITY CANNOT BE MORE THAN 9999"},
        {[](auto& f) { f.promoteValue = 10000000; }, "ERROR - PROMOTE VALUE CANNOT BE MORE THAN 9999999"},
        {[](auto& f) { f.cCount = -1; }, "ERROR - YOU NEED TO PICK AT LEAST 1 HILL"},
        {[](auto& f) { f.cCount = 0; }, "ERROR - YOU NEED TO PICK AT LEAST 1 HILL"},
        {[](auto& f) { f.cCount = 100; }, "ERROR - YOU CANNOT HAVE MORE THAN 99 HILLS"},
        {[](auto& f) { f.password = "ab"; }, "ERROR - PASSWORD CANNOT BE SHORTER THAN 3 CHARS"},
        {[](auto& f) { f.password = "abcdefghijk"; }, "ERROR - PASSWORD CANNOT BE LONGER THAN 10 CHARS"},
        {[](auto& f) { f.playersLimit = 4; }, "bad-players-limit"},
        {[](auto& f) { f.playersLimit = -1; }, "bad-players-limit"},
    };
    for (const auto& c : cases) {
        CustomTournamentConfig form = GoodForm();
        c.change(form);
        // The payment matches the price of the changed form, so a missing payment cannot be what
        // refuses it.
        server.SeedPayment("u1", form.GetTotalTCCost());
        // The player's reply and the request log have to give the same reason, so both are checked
        // for each case.
        EXPECT_EQ(Send({.data = WriteTournamentUpload(form)}), Refusal(c.reason));
        EXPECT_EQ(LastVerdict(), Verdict::Refused(c.reason));
    }
    // Ids start at 1, so a missing tournament 1 means that none of the cases stored anything.
    EXPECT_FALSE(server.ReadTournament(1));
    for (const PaymentRow& payment : server.ReadPayments("u1")) EXPECT_TRUE(payment.consumedBy.empty());
}

TEST_F(TournamentCreationTest, AnUploadWithoutCreationOnARightPaymentOrAReadableFormIsRefused) {
    // arrange runs before the upload is sent, which lets a case change the server's settings
    // first.
    const auto refused = [&](const Upload& upload, std::string_view reason, std::function<void()> arrange = {}) {
        if (arrange) arrange();
        EXPECT_EQ(Send(upload), Refusal(reason)) << reason;
    };
    refused({}, "no-payment");
    // One coin too many does not count as a payment of the price, and neither does the exact sum
    // paid by another account.
    server.SeedPayment("u1", GoodFormPrice + 1);
    refused({}, "no-payment");
    server.SeedPayment("u2", GoodFormPrice);
    refused({}, "no-payment");
    // From here on the right payment is there, so each later refusal has its own cause. It is the
    // second payment of u1, the one read by index 1 below.
    server.SeedPayment("u1", GoodFormPrice);
    refused({.data = "{\"name\":"}, "not-a-tournament");
    refused({.data = "[1]"}, "not-a-tournament");
    // Valid JSON, but with two single rewards where the form holds a longer fixed list.
    refused({.data = R"({"rewardsSingle":[1,2]})"}, "not-a-tournament");
    refused({.goodHash = false}, "bad-hash");
    // Send hashes whatever uid it is given, so the hash is right here and the unknown account is
    // what refuses the upload.
    refused({.uid = "u9"}, "no-account");
    refused({.name = ""}, "bad-name");
    refused({}, "creation-off", [&] { server.SetGameData("CT_A", "0"); });
    refused({}, "creation-off", [&] { server.SetGameData("CT_A", "2"); });
    EXPECT_FALSE(server.ReadTournament(1));
    EXPECT_TRUE(server.ReadPayments("u1")[1].consumedBy.empty());

    // With the switch back on, the payment that survived all the refusals pays for this upload.
    server.SetGameData("CT_A", "1");
    EXPECT_EQ(Send({}), Reply::Records(Reply::Nul, {{"TID:", "1"}, {"RES:", "1"}}));
    // Ten minutes on, the payment no upload used goes back.
    server.Clock().Advance(PaymentLifetimeSeconds + 1);
    // Two payments are left over: the one of u1 that was a coin too high and the one of u2. The
    // payment used by the tournament is not refunded.
    EXPECT_EQ(server.RunRefunds(), 2);
}

// The tournament is seeded directly as id 1 without a payment. Its two competitions allow the hill
// indexes 0 and 1.
class TournamentHillUploadTest : public TournamentCreationTest {
protected:
    TournamentHillUploadTest() {
        server.SeedTournament({.creatorUid = "u1", .creatorName = "Ann", .startUtc = StartUtc, .cCount = 2});
    }
    // By default a valid hill from the creator. The tournament and the hill's index travel in the
    // query, while data holds the hill file alone.
    Upload Hill(int64_t hid, const std::string& uid = "u1", int64_t tid = 1) {
        return {.type = "3",
                .name = "Wielka Krokiew",
                .uid = uid,
                .data = VenueFile(),
                .extra = "&tid=" + std::to_string(tid) + "&hid=" + std::to_string(hid)};
    }
};

TEST_F(TournamentHillUploadTest, TheCreatorsHillIsKeptUnderAFreshUidAndReplacedByTheNextUpload) {
    EXPECT_EQ(Send(Hill(1)), "RES:\t1");
    const std::optional<TournamentHillRow> first = server.ReadTournamentHill(1, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Wielka Krokiew");
    // The size is read from the uploaded file, as the request does not state it.
    EXPECT_EQ(first->hs, SmallVenue().hills.front().construction.hill_size);
    EXPECT_EQ(first->creatorUid, "u1");
    // Taken from the upload, whose tab becomes a space; the seeded tournament has the creator as
    // plain Ann.
    EXPECT_EQ(first->creatorName, "Ann B");
    EXPECT_EQ(first->xml, VenueFile());
    EXPECT_FALSE(first->hillUid.empty());

    EXPECT_EQ(Send(Hill(1)), "RES:\t1");
    const std::optional<TournamentHillRow> second = server.ReadTournamentHill(1, 1);
    ASSERT_TRUE(second);
    EXPECT_NE(second->hillUid, first->hillUid) << "a device holding the first must see it replaced";
    EXPECT_TRUE(server.ReadPayments("u1").empty()) << "the creation paid for its hills";
}

TEST_F(TournamentHillUploadTest, AHillFromAnotherPlayerOutsideTheCompetitionsOrUnreadableIsRefused) {
    // Tournament 2 belongs to u2 and has room for hill 0, so when u1 uploads to it the creator is
    // the sole reason to refuse.
    server.SeedTournament({.creatorUid = "u2", .startUtc = StartUtc, .cCount = 5});
    Upload noIndex = Hill(0);
    noIndex.extra = "&tid=1";
    Upload notANumber = Hill(0);
    notANumber.extra = "&tid=1&hid=x";
    Upload notAHill = Hill(0);
    notAHill.data = "<HillComplexData>";
    Upload tooLarge = Hill(0);
    // Spaces pad a valid hill file to exactly one byte over the limit, so its size is what refuses
    // it. The file has to be smaller than the limit, or the unsigned subtraction would wrap.
    tooLarge.data = VenueFile() + std::string(HillFileMaxBytes + 1 - VenueFile().size(), ' ');
    const struct {
        Upload upload;
        const char* reason;
    } cases[] = {
        {Hill(0, "u2"), "not-creator"},
        {Hill(0, "u1", 2), "not-creator"},
        {Hill(0, "u1", 9), "no-tournament"},
        {Hill(-1), "bad-hid"},
        {Hill(2), "bad-hid"},
        {noIndex, "bad-hid"},
        {notANumber, "bad-hid"},
        {notAHill, "not-a-hill-file"},
        {tooLarge, "too-large"},
    };
    // Hill(2) is the first index past the two competitions. A missing index and one that is not a
    // number get the same reason as an index out of range.
    for (const auto& c : cases) EXPECT_EQ(Send(c.upload), Refusal(c.reason)) << c.reason;
    EXPECT_FALSE(server.ReadTournamentHill(1, 0));
    EXPECT_FALSE(server.ReadTournamentHill(2, 0));
}

}  // namespace
