// The account scripts as the server decides them: the registration opens the server's starting
// wallet whatever the client sends; the wallet scripts check the device, the session signature
// and the state hash, charge the server's own prices, cap what a client credits itself, and tell a
// retried request from a new one, in both server modes. Queries are built and signed here as the
// game builds them.
#include "engine/crypto/crypto.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// Seed stores this account, device and session key, and Query signs with them unless told
// otherwise, so a test that calls Seed and then Query with no overrides gets a request the server
// accepts.
constexpr const char* Uid = "u1";
constexpr const char* Did = "d1";
constexpr const char* Key = "K0123456789abcdefghijklmnopqrstu";

// The limits are small so that one or two requests reach them. A prize of 100 just fits one
// request, and 100 + 50 just fills a day. The starting wallet of 7 coins and 2 attempts matches
// nothing the registration tests send. The numbers in the tests below are worked out from these,
// so change them together.
ServerConfig Config(bool strict) {
    ServerConfig config;
    config.strict = strict;
    config.wallet.start = {.coins = 7, .attempts = 2};
    config.wallet.prizeCoinsPerRequest = 100;
    config.wallet.prizeCoinsPerDay = 150;
    config.wallet.advertCoinRewardsPerDay = 2;
    config.wallet.advertAttemptRewardsPerDay = 1;
    return config;
}

// Pads with zeros on the left to 32 characters: 7 becomes 31 zeros and a "7". The strict test cuts
// ids off the end of a query by this fixed length.
std::string Txid(int n) {
    std::string id = std::to_string(n);
    return std::string(32 - id.size(), '0') + id;
}

// Becomes the suffix of each test's name, where gtest accepts only letters, digits and
// underscores.
std::string ModeName(const ::testing::TestParamInfo<bool>& mode) { return mode.param ? "Strict" : "Compat"; }

// Each TEST_P on this fixture runs once per server mode, with the parameter as the strict flag.
// Every run has a fixture of its own, so wallets and transaction ids don't carry over between
// tests.
class AccountScriptsTest : public ServerTest, public ::testing::WithParamInterface<bool> {
protected:
    // ServerTest is constructed before the parameter interface, which works because GetParam is
    // static and needs no constructed base.
    AccountScriptsTest() : ServerTest(Config(GetParam())) {}

    bool Strict() const { return GetParam(); }
    // Both halves are needed before a wallet request can pass: the account row ties the uid to its
    // device, and the session key is what the signature is checked with. Issuing another key later
    // makes this one the previous key.
    void Seed(const WalletRow& wallet) {
        server.SeedAccount({.uid = Uid, .did = Did}, wallet);
        server.IssueSessionKey(Uid, Key);
    }
    // A missing account reads as a default row instead of throwing, so a test that cares whether
    // the account exists has to ask ReadWallet itself.
    WalletRow Wallet() const { return server.ReadWallet(Uid).value_or(WalletRow{}); }

    // A signed request of `script` with `values` (name, text) after the uid, signed on the state
    // hash of `signedOn` (the current wallet when absent) with `key`, from `did`.
    std::string Query(const std::vector<std::pair<std::string, std::string>>& values,
                      std::optional<WalletRow> signedOn = std::nullopt, std::string key = Key, std::string did = Did) {
        std::string query = std::string("uid=") + Uid;
        // The signature covers the bare values in the order given, with no names or separators,
        // then the device and the state hash. Coins(4, 30) signs "u1", "30", "0", "1", "0", "4",
        // "d1" and the hash as one run of text. Reordering the values in a helper below therefore
        // changes the signature.
        std::string signedText = Uid;
        for (const auto& [name, value] : values) {
            query += "&" + name + "=" + value;
            signedText += value;
        }
        query += "&deviceUID=" + did;
        // The state hash goes into the signed text but not into the query, so the server has to
        // find the wallet it belongs to among those it knows.
        signedText += did + WalletStateHash(signedOn.value_or(Wallet()));
        query += "&hash=" + Crypto::HmacSha256Hex(key, signedText);
        // The id comes last and outside the signature, so a test can swap it or cut it off without
        // signing again. Each built query takes a new one, even when its values repeat.
        if (Strict()) query += "&txid=" + Txid(++transactions);
        return query;
    }
    // As the tests show, operation 1 sets coins on start, 2 only reads, 3 asks whether the wallet
    // holds the amount, 4 pays and 5 credits. For a credit, item 0 is a prize and item 3 an advert
    // reward. The order of the values is the order they are signed in.
    std::string Coins(int op, int coins, int item = 0, std::optional<WalletRow> signedOn = std::nullopt) {
        return Query({{"coins", std::to_string(coins)},
                      {"coinsAcc", "0"},
                      {"consumableType", "1"},
                      {"item", std::to_string(item)},
                      {"operationType", std::to_string(op)}},
                     signedOn);
    }
    // Operation 5 buys the next level at the cost the client names, which must equal the server's
    // price. Type 1 raises skis.
    std::string Level(int op, int type, int cost, std::optional<WalletRow> signedOn = std::nullopt) {
        return Query({{"levelType", std::to_string(type)},
                      {"buyCost", std::to_string(cost)},
                      {"valueToSet", "0"},
                      {"operationType", std::to_string(op)}},
                     signedOn);
    }
    // Operation 4 uses attempts up and 5 adds them, either bought with coins (item 5) or as a free
    // advert reward (item 4). There is no signedOn here: the query is signed on the wallet as it
    // stands when this is called.
    std::string Attempts(int op, int cost, int howMany, int item) {
        return Query({{"buyCost", std::to_string(cost)},
                      {"howMany", std::to_string(howMany)},
                      {"consumableType", "2"},
                      {"item", std::to_string(item)},
                      {"operationType", std::to_string(op)}});
    }
    // A refusal also comes back with status 200, so the outcome has to be read from the body or
    // from Verdict. The check is an EXPECT because ASSERT can't be used in a function that returns
    // a value; without a reply the body is empty and the caller's own checks fail too.
    std::string Post(std::string_view script, const std::string& query) {
        const httplib::Result reply = PostScript(script, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // Reads the newest log entry, so it must follow the request it asks about. Tests write
    // (Post(...), Verdict()) because the comma operator runs the left side first. With nothing
    // logged yet, back() would have no entry to return.
    std::string Verdict() const { return server.RequestLog().back().verdict; }

    // Query raises this before using it, so the first id of a test is 1.
    int transactions = 0;
};

// Runs every test of the fixture twice, under names that end in Compat and Strict.
INSTANTIATE_TEST_SUITE_P(Modes, AccountScriptsTest, ::testing::Values(false, true), ModeName);

// The whole body is compared, so the order and format of the fields count: a rating of 1500 is
// written "1500.00". Operation 2 changes nothing, hence the seeded lastTx of -20 and version 4
// come back as they were.
TEST_P(AccountScriptsTest, EveryReplyCarriesTheWalletTheRegistrationAndTheVerdict) {
    server.SeedAccount({.uid = "u0", .did = "d0"}, {.rating = 1800.5});
    Seed({.coins = 100,
          .attempts = 3,
          .skis = 1,
          .suit = 2,
          .equip = 0,
          .stab = 3,
          .coinsAcc = 900,
          .rating = 1500,
          .lastTx = -20,
          .version = 4});
    EXPECT_EQ(Post(Scripts::CoinsUpdater, Coins(2, 0)),
              Reply::Lines({{"PRP:", "100", "3", "1", "2", "0", "3", "-", "900", "1500.00", "2", "2", "-20", "4"},
                            {"REG:", "1", "-"},
                            {"RES:", "1", "-"}}));
    EXPECT_EQ(Verdict(), "ok");
}

// The wallet is carried from step to step: 30000 - 30 = 29970, - 1500 = 28470, - 25000 = 3470, -
// 470 = 3000, + 100 = 3100, + 250 = 3350. Attempts go from 1 to 101, 100 and 110. A step put in or
// moved shifts the expected values of those after it.
TEST_P(AccountScriptsTest, AcceptedChangesAreAppliedOnceEachAsANewVersion) {
    Seed({.coins = 30000, .attempts = 1});
    // Each request is signed on the wallet the one before left.
    const struct {
        std::string_view script;
        // A function rather than a finished string, because Query reads the current wallet when it
        // runs. Built up front, all the queries would be signed on the starting wallet and go
        // stale after the first change.
        std::function<std::string()> query;
        // The expected wallet after the step. lastTx holds the signed amount of the last change in
        // coins, so it stays at -25000 through the two steps that move only attempts.
        int64_t coins, attempts, skis, lastTx;
    } steps[] = {
        {Scripts::LevelUpdater, [&] { return Level(5, 1, 30); }, 29970, 1, 1, -30},
        {Scripts::LevelUpdater, [&] { return Level(5, 1, 1500); }, 28470, 1, 2, -1500},
        {Scripts::AttemptsUpdater, [&] { return Attempts(5, 25000, 100, 5); }, 3470, 101, 2, -25000},
        {Scripts::AttemptsUpdater, [&] { return Attempts(4, 0, 1, 0); }, 3470, 100, 2, -25000},
        {Scripts::AttemptsUpdater, [&] { return Attempts(5, 0, 10, 4); }, 3470, 110, 2, -25000},
        {Scripts::CoinsUpdater, [&] { return Coins(4, 470); }, 3000, 110, 2, -470},
        {Scripts::CoinsUpdater, [&] { return Coins(5, 100); }, 3100, 110, 2, 100},
        {Scripts::CoinsUpdater, [&] { return Coins(5, 250, 3); }, 3350, 110, 2, 250},
    };
    int64_t version = 0;
    for (const auto& step : steps) {
        // Called once per step, since on a strict server each call would take another transaction
        // id.
        const std::string query = step.query();
        const std::string body = Post(step.script, query);
        EXPECT_NE(body.find("RES:\t1"), std::string::npos) << query;
        const WalletRow wallet = Wallet();
        EXPECT_EQ(wallet.coins, step.coins) << query;
        EXPECT_EQ(wallet.attempts, step.attempts) << query;
        EXPECT_EQ(wallet.skis, step.skis) << query;
        EXPECT_EQ(wallet.lastTx, step.lastTx) << query;
        // Steps that leave the coins alone, such as using up an attempt, make a new version as
        // well.
        EXPECT_EQ(wallet.version, ++version) << query;
    }
    // The two credits, 100 + 250. Payments don't lower this total, and the "coinsAcc" of 0 that
    // each coins request sends doesn't overwrite it.
    EXPECT_EQ(Wallet().coinsAcc, 350);
}

// All the queries are built before the first is sent, each signed on the seeded wallet. That holds
// only because a refusal leaves the wallet as it is: if one case were accepted, the state hash of
// those after it would be out of date and they would get other verdicts.
TEST_P(AccountScriptsTest, RefusalsChangeNothingAndAnswerTheCurrentWallet) {
    Seed({.coins = 120, .attempts = 1, .skis = 3, .suit = 1});
    const struct {
        std::string name;
        std::string_view script;
        std::string query;
        // Each row breaks one rule, often by the smallest step: a prize of 101 against a cap of
        // 100, or 121 coins asked of a wallet holding 120. Where the coins are too few, the price
        // sent is the right one, so that the price check doesn't answer first.
        std::string verdict;
    } cases[] = {
        {"level at another price", Scripts::LevelUpdater, Level(5, 2, 20), "refused:price"},
        {"level beyond the table", Scripts::LevelUpdater, Level(5, 1, 60000), "refused:level"},
        {"a level without the coins", Scripts::LevelUpdater, Level(5, 2, 1000), "refused:too-few-coins"},
        {"attempts at another price", Scripts::AttemptsUpdater, Attempts(5, 20000, 100, 5), "refused:price"},
        {"attempts of another item", Scripts::AttemptsUpdater, Attempts(5, 0, 10, 7), "refused:item"},
        {"attempts without the coins", Scripts::AttemptsUpdater, Attempts(5, 60000, 250, 6), "refused:too-few-coins"},
        {"more attempts than held", Scripts::AttemptsUpdater, Attempts(4, 0, 2, 0), "refused:too-few-attempts"},
        {"a payment without the coins", Scripts::CoinsUpdater, Coins(4, 500), "refused:too-few-coins"},
        {"a negative payment", Scripts::CoinsUpdater, Coins(4, -5), "refused:amount"},
        {"a prize over the request cap", Scripts::CoinsUpdater, Coins(5, 101), "refused:over-request-cap"},
        {"an advert reward of another amount", Scripts::CoinsUpdater, Coins(5, 500, 3), "refused:reward-amount"},
        {"a duel's winnings", Scripts::CoinsUpdater, Coins(5, 100, 7), "refused:item"},
        {"coins set on start", Scripts::CoinsUpdater, Coins(1, 9999), "refused:set-on-start"},
        {"a level set on start", Scripts::LevelUpdater, Level(1, 1, 30), "refused:set-on-start"},
        {"attempts set on start", Scripts::AttemptsUpdater, Attempts(1, 0, 500, 0), "refused:set-on-start"},
        {"not enough for HAVE_ENOUGH", Scripts::CoinsUpdater, Coins(3, 121), "refused:too-few-coins"},
    };
    for (const auto& c : cases) {
        const std::string body = Post(c.script, c.query);
        EXPECT_EQ(Verdict(), c.verdict) << c.name;
        EXPECT_NE(body.find("RES:\t0"), std::string::npos) << c.name;
        // Coins, attempts, skis and suit as seeded: a refused client still gets the wallet to
        // correct its own copy from.
        EXPECT_NE(body.find("PRP:\t120\t1\t3\t1\t"), std::string::npos) << c.name;
        const WalletRow wallet = Wallet();
        EXPECT_EQ(wallet.coins, 120) << c.name;
        EXPECT_EQ(wallet.attempts, 1) << c.name;
        EXPECT_EQ(wallet.skis, 3) << c.name;
        EXPECT_EQ(wallet.suit, 1) << c.name;
        EXPECT_EQ(wallet.version, 0) << c.name;
    }
}

// Refused credits must not use up the day: after 100, a credit of 51 would make 151 and is
// refused, yet 50 still fits and fills the 150 exactly.
TEST_P(AccountScriptsTest, SelfCreditedCoinsStopAtTheDailyCapsAndAllowances) {
    Seed({.coins = 0, .attempts = 0});
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 100)), Verdict()), "ok");
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 51)), Verdict()), "refused:over-daily-cap");
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 50)), Verdict()), "ok");
    // The day's prize coins are used up by now and each reward is above the request cap of 100, so
    // advert rewards are counted by number, apart from both caps.
    for (int reward = 0; reward < 2; ++reward)
        EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 250, 3)), Verdict()), "ok");
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 250, 3)), Verdict()), "refused:over-advert-allowance");
    // Attempts have an allowance of their own, one a day here, which the coin rewards before it
    // haven't touched.
    EXPECT_EQ((Post(Scripts::AttemptsUpdater, Attempts(5, 0, 10, 4)), Verdict()), "ok");
    EXPECT_EQ((Post(Scripts::AttemptsUpdater, Attempts(5, 0, 10, 4)), Verdict()), "refused:over-advert-allowance");
    // 100 + 50 in prizes and 2 × 250 in advert rewards; the refused requests added nothing.
    EXPECT_EQ(Wallet().coins, 650);

    // A full day on, all three counts start afresh: prize coins, coin rewards and attempt rewards.
    server.Clock().Advance(24 * 60 * 60);
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 100)), Verdict()), "ok");
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(5, 250, 3)), Verdict()), "ok");
    EXPECT_EQ((Post(Scripts::AttemptsUpdater, Attempts(5, 0, 10, 4)), Verdict()), "ok");
}

TEST_P(AccountScriptsTest, TheSignatureMustComeFromAValidKeyOfTheAccountsOwnDevice) {
    Seed({.coins = 100});
    // Makes "d2" a device the server knows, but as another account's.
    server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 5});
    const std::string pay = "coins=30&coinsAcc=0&consumableType=1&item=0&operationType=4";
    const struct {
        std::string name;
        std::string query;
        std::string verdict;
        // Whether the reply holds a PRP line. A caller on the wrong device, or naming an account
        // that doesn't exist, is told nothing about any wallet.
        bool answersTheWallet;
    } cases[] = {
        {"another key", Query({{"x", pay}}, std::nullopt, "another key of 32 characters 000"), "bad-hash", true},
        {"the key text -1", Query({{"x", pay}}, std::nullopt, "-1"), "bad-hash", true},
        {"another device", Query({{"x", pay}}, std::nullopt, Key, "d2"), "refused:other-device", false},
        {"no account", "uid=u9&coins=1&coinsAcc=0&consumableType=1&item=0&operationType=2&deviceUID=d1&hash=00",
         "refused:no-account", false},
    };
    for (const auto& c : cases) {
        // The query helper signs its values as one text; unfold them into the query.
        std::string query = c.query;
        if (const size_t at = query.find("&x="); at != std::string::npos) query.replace(at, 3, "&");
        const std::string body = Post(Scripts::CoinsUpdater, query);
        EXPECT_EQ(Verdict(), c.verdict) << c.name;
        EXPECT_NE(body.find("RES:\t0"), std::string::npos) << c.name;
        EXPECT_EQ(body.find("PRP:") != std::string::npos, c.answersTheWallet) << c.name;
    }
    EXPECT_EQ(Wallet().coins, 100);
    // The account that owns the other device must not be charged either.
    EXPECT_EQ(server.ReadWallet("u2")->coins, 5);
}

// The second key turns the seeded one into the previous key, which Query goes on signing with.
// Both requests only read, so the wallet they are signed on stays the same and the clock alone
// decides: accepted at once, refused after 61 seconds.
TEST_P(AccountScriptsTest, ThePreviousKeySignsFor60SecondsAfterTheNextOne) {
    Seed({.coins = 100});
    server.IssueSessionKey(Uid, "the next key of 32 characters 00");
    const std::string withPrevious = Coins(2, 0);
    EXPECT_EQ((Post(Scripts::CoinsUpdater, withPrevious), Verdict()), "ok");
    server.Clock().Advance(61);
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(2, 0)), Verdict()), "bad-hash");
}

// The server compares the signed state hash with the current wallet and with recent versions of
// it. A match on an older one means either a resent request or a client that has fallen behind,
// and the change that followed that version tells which.
TEST_P(AccountScriptsTest, ARequestSignedOnARecentVersionIsARetryOnlyWhenTheSameChangeFollowedIt) {
    Seed({.coins = 100});
    // Kept as version 0 with 100 coins; the later requests are signed on this copy after the
    // server has moved on.
    const WalletRow before = Wallet();
    Post(Scripts::CoinsUpdater, Coins(4, 30, 0, before));
    ASSERT_EQ(Wallet().coins, 70);

    // The same payment signed on the wallet it was made from: a retry after a lost reply.
    EXPECT_NE(Post(Scripts::CoinsUpdater, Coins(4, 30, 0, before)).find("PRP:\t70\t"), std::string::npos);
    // On a strict server this second query has a new transaction id, so it is recognised by its
    // state hash and its change and not by the id.
    EXPECT_EQ(Verdict(), "duplicate");
    // Another change signed on that wallet: the client's mirror is behind.
    const std::string stale = Post(Scripts::LevelUpdater, Level(5, 1, 30, before));
    // The level costs 30 coins, as the payment did, so matching the amount alone would take it for
    // a retry.
    EXPECT_EQ(Verdict(), "refused:stale-hash");
    EXPECT_NE(stale.find("PRP:\t70\t"), std::string::npos);
    EXPECT_NE(stale.find("RES:\t0"), std::string::npos);
    // A refresh on it only reads.
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(2, 0, 0, before)), Verdict()), "ok");
    EXPECT_EQ(Wallet().coins, 70);
    // One change so far: the duplicate, the stale request and the read made no version.
    EXPECT_EQ(Wallet().version, 1);

    // Beyond the recent versions a wallet is not known any more.
    for (int payment = 0; payment < 8; ++payment) Post(Scripts::CoinsUpdater, Coins(4, 1));
    // The eight payments take the wallet from version 1 to 9, leaving version 0 too far back. With
    // no known wallet to match the signature, the verdict is the same as for a wrong key.
    EXPECT_EQ((Post(Scripts::CoinsUpdater, Coins(2, 0, 0, before)), Verdict()), "bad-hash");
}

// A compat client sends no transaction id.
class StrictAccountScriptsTest : public AccountScriptsTest {};

// The separate fixture gets strict mode alone; the tests written for its base class aren't run
// again under it.
INSTANTIATE_TEST_SUITE_P(StrictOnly, StrictAccountScriptsTest, ::testing::Values(true), ModeName);

// Here the second query is signed on the wallet of 70 coins, so its state hash looks like a new
// payment and only the repeated id gives it away. Applied twice, it would leave 40.
TEST_P(StrictAccountScriptsTest, AStrictServerWantsATransactionIdAndAppliesEachOnce) {
    Seed({.coins = 100});
    const std::string payment = Coins(4, 30);
    Post(Scripts::CoinsUpdater, payment);
    EXPECT_EQ(Verdict(), "ok");
    // The same id again, signed on the wallet the payment made: still the same payment.
    std::string again = Coins(4, 30);
    // The id is the last 32 characters of a query and isn't signed, so the first payment's id can
    // be put in and the signature still holds.
    again.replace(again.size() - 32, 32, payment.substr(payment.size() - 32));
    // A duplicate is answered as a success, since the payment it repeats did go through.
    EXPECT_NE(Post(Scripts::CoinsUpdater, again).find("RES:\t1"), std::string::npos);
    EXPECT_EQ(Verdict(), "duplicate");
    EXPECT_EQ(Wallet().coins, 70);

    std::string withoutId = Coins(4, 30);
    // Drops everything from the id on; the rest is still a correctly signed request, so the
    // missing id is the one reason left to refuse it.
    withoutId.resize(withoutId.find("&txid="));
    EXPECT_EQ((Post(Scripts::CoinsUpdater, withoutId), Verdict()), "refused:no-txid");
    EXPECT_EQ(Wallet().coins, 70);
}

// Takes the signing key, Post and Verdict from the base but doesn't call Seed, because the account
// must not exist before it registers.
class RegistrationTest : public AccountScriptsTest {
protected:
    // The game's registration: the values of `data`, the first four (a strict server: all) signed,
    // with the MD5 of the uid in place of a state hash.
    std::string Registration(const std::string& uid, const std::string& did, const std::vector<int>& data,
                             const std::string& key = Key) {
        // The values are joined with commas in the query but signed without them. For "n1" on "dn"
        // with four zeros the signed text is "n10000", "1dn" and the MD5 of "n1", where the "1" is
        // the operation type. The device model isn't signed, and no transaction id is sent in
        // either mode.
        std::string joined;
        std::string signedText = uid;
        for (size_t i = 0; i < data.size(); ++i) {
            joined += (i ? "," : "") + std::to_string(data[i]);
            if (i < 4 || Strict()) signedText += std::to_string(data[i]);
        }
        signedText += "1" + did + Crypto::Md5Hex(uid);
        return "uid=" + uid + "&data=" + joined + "&operationType=1&deviceUID=" + did +
               "&deviceModel=Test+Phone&hash=" + Crypto::HmacSha256Hex(key, signedText);
    }
};

INSTANTIATE_TEST_SUITE_P(Modes, RegistrationTest, ::testing::Values(false, true), ModeName);

TEST_P(RegistrationTest, OpensTheServersStartingWalletWhateverTheClientSends) {
    // A session key can be issued before the account exists, and the registration is signed with
    // it.
    server.IssueSessionKey("n1", Key);
    const std::string body =
        Post(Scripts::RegistrationUpdater, Registration("n1", "dn", {99999, 500, 3, 3, 3, 3, 0, 0, 9}));
    EXPECT_EQ(Verdict(), "ok");
    const WalletRow wallet = server.ReadWallet("n1").value();
    EXPECT_EQ(wallet.coins, 7);
    EXPECT_EQ(wallet.attempts, 2);
    EXPECT_EQ(wallet.skis + wallet.suit + wallet.equip + wallet.stab, 0);
    EXPECT_NE(body.find("PRP:\t7\t2\t0\t0\t0\t0\t-\t0\t1500.00"), std::string::npos);
    EXPECT_NE(body.find("REG:\t1\t-"), std::string::npos);
    EXPECT_NE(body.find("RES:\t1\t-"), std::string::npos);
    // What the client asked for stays in the log although none of it reached the wallet.
    EXPECT_NE(server.RequestLog().back().query.find("data=99999,500,3"), std::string::npos) << "logged";

    // The secret goes out once, at the first registration, and only from a strict server.
    const size_t secret = body.find("ACC:\t");
    // The ACC line must be there on a strict server and absent on a compat one.
    ASSERT_EQ(secret != std::string::npos, Strict());
    if (Strict()) {
        // Skips the 5 characters of "ACC:" and its tab; the next tab at 32 shows the secret is 32
        // characters long.
        EXPECT_EQ(body.substr(secret + 5).find('\t'), 32u);
    }
    const std::string again = Post(Scripts::RegistrationUpdater, Registration("n1", "dn", {0, 0, 0, 0}));
    EXPECT_EQ(again.find("ACC:"), std::string::npos);
    // Registering again leaves the existing wallet in place at its first version.
    EXPECT_EQ(server.ReadWallet("n1")->version, 0);
}

TEST_P(RegistrationTest, IsRefusedForAnotherDeviceOrWithoutAValidSignature) {
    server.IssueSessionKey("n1", Key);
    // Has to come first: it ties "n1" to "dn", which is what makes the request from "other" a
    // foreign device below.
    Post(Scripts::RegistrationUpdater, Registration("n1", "dn", {0, 0, 0, 0}));
    server.IssueSessionKey("n2", Key);
    std::vector<int> nine = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // In compat mode the helper already signs four values of the nine, so the query is used as it
    // comes.
    std::string allSignedByCompat = Registration("n2", "dn", nine);
    if (Strict()) {
        // Signed as a compat client signs: only four of the nine values.
        std::string signedText = "n20000" + std::string("1dn") + Crypto::Md5Hex("n2");
        // Replaces the 64 hex digits of the SHA-256 signature after "hash=" and leaves the nine
        // values in the query, five of them now unsigned.
        allSignedByCompat.replace(allSignedByCompat.find("hash=") + 5, 64, Crypto::HmacSha256Hex(Key, signedText));
    }
    const struct {
        std::string name;
        std::string query;
        std::string verdict;
    } cases[] = {
        {"another device", Registration("n1", "other", {0, 0, 0, 0}), "refused:other-device"},
        {"another key", Registration("n3", "d3", {0, 0, 0, 0}, "another key"), "bad-hash"},
        {"only four values signed", allSignedByCompat, Strict() ? "bad-hash" : "ok"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(Post(Scripts::RegistrationUpdater, c.query).find(c.verdict == "ok" ? "RES:\t1" : "RES:\t0"),
                  std::string::npos)
            << c.name;
        EXPECT_EQ(Verdict(), c.verdict) << c.name;
    }
    EXPECT_FALSE(server.ReadWallet("n3"));
    // The refused registration on a strict server opened no account; the accepted one on a compat
    // server did.
    EXPECT_EQ(server.ReadWallet("n2").has_value(), !Strict());
}

}  // namespace
