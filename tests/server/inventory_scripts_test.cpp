// The inventory scripts as the server decides them: the signed inventory answers the asking
// player's unredeemed items as the client's records; the view and the user card answer any user;
// a reward is redeemed once, by its owner, and opens one grant that exactly one coin credit of its
// amount uses, outside the daily advert allowance.
#include "engine/crypto/crypto.h"
#include "server/http/reply.h"
#include "server/scripts/script_table.h"
#include "tests/server/server_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace LocalServer;

namespace {

// The fixture seeds two players and five items, then sends the scripts signed queries over HTTP
// and reads both the reply body and the verdict in the request log. Inventory and redeem queries
// are signed with an MD5 over their own fields, coin credits with an HMAC under the session key
// over the current wallet state. The last test joins the two: a redeemed reward opens a grant, and
// a credit signed afterwards uses it. Its steps depend on their order, since each accepted credit
// changes the wallet that the next one signs.
constexpr const char* Uid = "u1";
constexpr const char* Did = "d1";
constexpr const char* Key = "K0123456789abcdefghijklmnopqrstu";
// The space is signed as a space but travels as a plus sign in the query, so the server has to
// decode the name before hashing it.
constexpr const char* Name = "ADAM M";
// Kept as text because its exact characters go into the hash.
constexpr const char* Score = "12.5";

// With an allowance of one, a single ordinary credit exhausts the day, which shows whether a
// grant's credit was wrongly counted against it.
ServerConfig Config() {
    ServerConfig config;
    config.wallet.advertCoinRewardsPerDay = 1;
    return config;
}

class InventoryScriptsTest : public ServerTest {
protected:
    // Runs before each test, so each starts with 10 coins for u1, none for u2 and nothing
    // redeemed. The reward of u2 is there only for the wrong-owner case.
    InventoryScriptsTest() : ServerTest(Config()) {
        server.SeedAccount({.uid = Uid, .did = Did}, {.coins = 10});
        server.SeedAccount({.uid = "u2", .did = "d2"}, {.coins = 0});
        server.IssueSessionKey(Uid, Key);
        trophy = server.PutInventoryItem({.uid = Uid,
                                          .kind = "TROPHY",
                                          .ctc = "CT1",
                                          .place = 2,
                                          .trophyId = 3,
                                          .title = "T",
                                          .subtitle = "S",
                                          .descr = "D",
                                          .date = "2026-12-01"});
        badge = server.PutInventoryItem(
            {.uid = Uid, .kind = "BADGE", .title = "B", .subtitle = "BS", .descr = "BD", .date = "d", .colour = "FF0"});
        reward = server.PutInventoryItem({.uid = Uid,
                                          .kind = "REWARD",
                                          .title = "R",
                                          .subtitle = "RS",
                                          .descr = "300 COINS",
                                          .date = "d",
                                          .qty = 300});
        item = server.PutInventoryItem({.uid = Uid, .kind = "ITEM", .title = "I", .date = "d", .qty = 4});
        otherReward = server.PutInventoryItem({.uid = "u2", .kind = "REWARD", .title = "X", .qty = 300});
    }

    // Refusals by a script also arrive with status 200, so a test tells them apart by the body and
    // Verdict. Without a reply the expectation fails and the body is empty.
    std::string Post(std::string_view script, const std::string& query) {
        const httplib::Result reply = PostScript(script, query);
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? reply->body : "";
    }
    // Reads the newest log entry, so call it straight after the Post it is about; the log must not
    // be empty.
    std::string Verdict() const { return server.RequestLog().back().verdict; }

    // An empty hash means sign correctly; any other value is sent as it is, to test a wrong
    // signature.
    std::string InventoryQuery(std::string hash = "") const {
        if (hash.empty()) hash = Crypto::Md5Hex(std::string(Name) + Score + "localTestSecret1");
        return std::string("name=ADAM+M&score=") + Score + "&uid=" + Uid + "&did=" + Did + "&bi=330&hash=" + hash;
    }
    // The item id is part of the hash, but uid and did are not. A case can therefore name another
    // device and still pass the signature check, reaching the player check behind it.
    std::string CheckQuery(int64_t packid, const char* uid = Uid, const char* did = Did) const {
        const std::string pack = std::to_string(packid);
        return std::string("name=ADAM+M&score=") + Score + "&packid=" + pack + "&uid=" + uid + "&did=" + did +
               "&bi=330&hash=" + Crypto::Md5Hex(std::string(Name) + Score + pack + "localTestSecret1");
    }
    // A coin credit of `coins` with the advert reward's item, signed on the current wallet.
    std::string CreditQuery(int coins) const {
        // The numbers are joined without separators in the order of the query fields: 300 coins
        // give 3000135.
        const std::string values = std::to_string(coins) + "0" + "1" + "3" + "5";
        // The wallet is read at each call because an accepted credit changes its state hash; a
        // query built before that change would sign the old state. The account must exist, as the
        // result is dereferenced unchecked.
        const std::string signedText = Uid + values + Did + WalletStateHash(*server.ReadWallet(Uid));
        return "uid=" + std::string(Uid) + "&coins=" + std::to_string(coins) +
               "&coinsAcc=0&consumableType=1&item=3&operationType=5&deviceUID=" + Did +
               "&hash=" + Crypto::HmacSha256Hex(Key, signedText);
    }
    std::string Records(const std::vector<Reply::Record>& records) const { return Reply::Records(Reply::Nul, records); }

    int64_t trophy = 0, badge = 0, reward = 0, item = 0, otherReward = 0;
};

TEST_F(InventoryScriptsTest, TheSignedInventoryAnswersThePlayersItemsAsTheClientsRecords) {
    // Items are expected in the order they were added, without the one u2 owns. A badge still
    // sends the place and trophy fields, as zeros, while rewards and items leave them out and end
    // with their quantity.
    const std::string expected = Records({
        {"TROPHY:", std::to_string(trophy), "CT1", "2", "3", "T", "S", "D", "2026-12-01"},
        {"BADGE:", std::to_string(badge), "", "0", "0", "B", "BS", "BD", "d", "FF0"},
        {"REWARD:", std::to_string(reward), "", "R", "RS", "300 COINS", "d", "300"},
        {"ITEM:", std::to_string(item), "", "I", "", "", "d", "4"},
    });
    EXPECT_EQ(Post(Scripts::InventoryGet, InventoryQuery()), expected);
    EXPECT_EQ(Verdict(), "ok");
    EXPECT_EQ(Post(Scripts::InventoryView, std::string("uid=") + Uid), expected);

    // As long as a real MD5 in hex, so it is the comparison that fails and not the length.
    EXPECT_EQ(Post(Scripts::InventoryGet, InventoryQuery(std::string(32, '0'))), "");
    EXPECT_EQ(Verdict(), "bad-hash");
}

TEST_F(InventoryScriptsTest, TheUserCardAnswersElevenFieldsWithTheWalletsCoins) {
    // The stored coins of 999 must not show: the fourth field expected below is 0, from the wallet
    // seeded for u2. The tabs in the statistics stay inside one field.
    server.PutUserInfo({.uid = "u2",
                        .name = "EVA",
                        .line1 = "L1",
                        .line2 = "L2",
                        .coins = "999",
                        .statistics = "1\t2\t30\t120.5",
                        .platform = "3",
                        .nation = "PL",
                        .description = "HI",
                        .online = "1",
                        .version = "3.30",
                        .mode = "0"});
    EXPECT_EQ(
        Post(Scripts::UserInfo, "uid=u2"),
        Records({{"EVA"}, {"L1"}, {"L2"}, {"0"}, {"1\t2\t30\t120.5"}, {"3"}, {"PL"}, {"HI"}, {"1"}, {"3.30"}, {"0"}}));
    EXPECT_EQ(Post(Scripts::UserInfo, "uid=nobody"), "");
}

TEST_F(InventoryScriptsTest, ARewardIsRedeemedOnceByItsOwnerAndItsGrantCreditsOnce) {
    // A missing item gets the same verdict as another player's. The bad signature is made by
    // adding a character to the hash, which is the last query field.
    const struct {
        const char* what;
        std::string query;
        const char* verdict;
    } refused[] = {
        {"another player's reward", CheckQuery(otherReward), "refused:not-the-players"},
        {"a trophy", CheckQuery(trophy), "refused:not-a-reward"},
        {"an item that does not exist", CheckQuery(9999), "refused:not-the-players"},
        {"another device", CheckQuery(reward, Uid, "d2"), "refused:unknown-player"},
        {"a bad signature", CheckQuery(reward) + "0", "bad-hash"},
    };
    for (const auto& c : refused) {
        // Only the leading zero amount and its tab are compared; the verdict carries the exact
        // reason.
        EXPECT_EQ(Post(Scripts::CoinsCheck, c.query).substr(0, 2), "0\t") << c.what;
        EXPECT_EQ(Verdict(), c.verdict) << c.what;
    }
    EXPECT_TRUE(server.ReadGrants(Uid).empty());

    // The answer is the reward's quantity and description; the identical request sent again finds
    // it redeemed.
    EXPECT_EQ(Post(Scripts::CoinsCheck, CheckQuery(reward)), "300\t300 COINS");
    EXPECT_EQ(Post(Scripts::CoinsCheck, CheckQuery(reward)), "0\tredeemed");
    EXPECT_EQ(Verdict(), "refused:redeemed");
    ASSERT_EQ(server.ReadGrants(Uid).size(), 1u);
    EXPECT_EQ(server.ReadGrants(Uid)[0].amount, 300);
    // Redeeming only opens the grant; it stays unused until a credit arrives.
    EXPECT_FALSE(server.ReadGrants(Uid)[0].usedAt);
    EXPECT_EQ(Post(Scripts::InventoryView, std::string("uid=") + Uid).find("REWARD:"), std::string::npos);

    // The grant is used by one credit of its amount; the advert allowance of one is still whole.
    Post(Scripts::CoinsUpdater, CreditQuery(300));
    EXPECT_EQ(Verdict(), "ok");
    // 10 seeded coins plus 300.
    EXPECT_EQ(server.ReadWallet(Uid)->coins, 310);
    EXPECT_TRUE(server.ReadGrants(Uid)[0].usedAt);
    Post(Scripts::CoinsUpdater, CreditQuery(300));
    // With the grant used, another 300 is refused for its amount. The 250 accepted next shows that
    // neither this refusal nor the grant's credit took the day's allowance.
    EXPECT_EQ(Verdict(), "refused:reward-amount");
    Post(Scripts::CoinsUpdater, CreditQuery(250));
    EXPECT_EQ(Verdict(), "ok");
    Post(Scripts::CoinsUpdater, CreditQuery(250));
    EXPECT_EQ(Verdict(), "refused:over-advert-allowance");
    // 310 plus 250; the two refused credits added nothing.
    EXPECT_EQ(server.ReadWallet(Uid)->coins, 560);
}

}  // namespace
