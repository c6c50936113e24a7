// A wallet reply applied to the mirror: the fields of "PRP:" and where each goes, the records of
// another field count passed over, the previous online values, the registration flag, the
// server's verdict, a reply with a number that does not read (nothing of it written), and a strict
// server's wallet versions and account secret.
#include "engine/core/game_object.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "online/account/server_communication.h"
#include "online/sync/synchronization.h"
#include "profile/statistics/player_panel.h"
#include "server/http/reply.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using LocalServer::Reply::Lines;
using LocalServer::Reply::Record;

// Each test hands a reply, written as records, straight to ServerCommunication and then reads the
// mirror, the store or the returned code, with no server in between. The wallet cases start from
// this record: fourteen fields counting the tag, where coins, rating and last transaction differ
// by default from what SetUp stores, so a value that was not written shows. The parameters are the
// fields the tests vary. Adding or dropping a field here changes the count, and the record is then
// no longer read as a wallet.
Record Wallet(const std::string& coins = "120", const std::string& rating = "1650.75",
              const std::string& lastTx = "-30", const std::string& version = "6") {
    return {"PRP:", coins, "7", "1", "2", "3", "0", "-", "900", rating, "12", "40", lastTx, version};
}

// Every test starts from known old values: 5 coins, a last transaction of 8 and a rating of 1500.
// Tests of skipped or unreadable replies look for the 5 coins again afterwards, so changing a
// value here changes what they must expect.
class AccountReplyTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        GlobalVariables::SetUIDR("u1");
        communication = GameObject::Create(Synchronization::ObjectName)->AddComponent<ServerCommunication>();
        PlayerProperties::SetCoins(5);
        PlayerProperties::SaveLastTransaction(8, true);
        PlayerProperties::SetOnlineProperty(OnlinePropertyType::RATING, 1500);
    }
    // Works on a copy of the current configuration and puts it back with one field changed, so the
    // other settings survive. It can be called in mid-test and counts from the next Apply on.
    void Strict(bool strict) {
        ServerConfig config = GlobalVariables::GetServerConfig();
        config.strictMode = strict;
        GlobalVariables::SetServerConfig(config);
    }
    // Runs to the end within the call, without a frame or a coroutine, which is why the tests can
    // read the mirror on the very next line.
    ServerResponseCode Apply(const std::vector<Record>& records) {
        return communication->HandleRequestResult(Lines(records));
    }

    ServerCommunication* communication = nullptr;
};

TEST_F(AccountReplyTest, AWalletRecordRewritesTheWholeMirror) {
    EXPECT_EQ(Apply({Wallet(), {"REG:", "1", "-"}, {"RES:", "1", "-"}}), ServerResponseCode::OK);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 120);
    EXPECT_EQ(PlayerProperties::GetTrainingAttempts(), 7);
    EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::SKIS), 1);
    EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::SUIT), 2);
    EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::EQUIPMENT), 3);
    EXPECT_EQ(PlayerProperties::GetPlayerLevel(Level::STABILITY), 0);
    EXPECT_EQ(PlayerProperties::GetCoinsAccumuated(), 900);
    // The mirror holds the rating as a whole number with the fraction cut off, not rounded:
    // 1650.75 becomes 1650.
    EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RATING), 1650);
    // The rating that was current before the reply, 1500 from SetUp, moves to the previous value
    // when a different one arrives.
    EXPECT_EQ(PlayerProperties::GetOnlinePropertyLast(OnlinePropertyType::RATING), 1500);
    EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::RANK), 12);
    EXPECT_EQ(PlayerProperties::GetOnlineProperty(OnlinePropertyType::ALL_PLAYERS), 40);
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), -30);

    // The same rating again keeps the previous one as it was.
    Apply({Wallet("120", "1650.20")});
    // 1650.20 also cuts to 1650, equal to the stored rating, so nothing moves. Had the previous
    // value been overwritten on every reply, it would now read 1650.
    EXPECT_EQ(PlayerProperties::GetOnlinePropertyLast(OnlinePropertyType::RATING), 1500);
}

TEST_F(AccountReplyTest, TheHomeScreensPlayerPanelShowsTheNewWalletAtOnce) {
    UiNode canvas = UiNode::Canvas("PanelCanvas", 1);
    PlayerPanel::Build(canvas.Node("Slot").Stretch(), false);
    engine->RunFrame();
    Text* change = GameObject::Find("PlayerPanel")->FindChild("Coins/CoinDesc")->GetComponent<Text>();
    // The panel puts a plus sign before a positive last transaction; the 8 comes from SetUp.
    ASSERT_EQ(change->GetText(), "+8");
    Apply({Wallet()});
    // No frame runs between the reply and this check, so the panel's text has to change within
    // Apply itself rather than at a later update.
    EXPECT_EQ(change->GetText(), "-30");
}

TEST_F(AccountReplyTest, OnlyAWalletRecordOfFourteenFieldsIsRead) {
    Record thirteen = Wallet("999");
    thirteen.pop_back();
    Record fifteen = Wallet("999");
    fifteen.push_back("x");
    // The count is exact in both directions: thirteen and fifteen fields are both skipped, as is a
    // bare tag. The verdict record is held to its own count too. With its extra fourth field the
    // "0" is not taken as a refusal, and the result stays OK.
    EXPECT_EQ(Apply({thirteen, fifteen, {"PRP:"}, {"OTHER:", "999"}, {"RES:", "0", "-", "x"}}), ServerResponseCode::OK);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 5);
}

TEST_F(AccountReplyTest, ALastTransactionOfZeroKeepsTheStoredOne) {
    // Zero in the last transaction field means there is nothing new to show, so the 8 from SetUp
    // stays, while the rest of the record is still applied.
    Apply({Wallet("120", "1500.00", "0")});
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), 8);
    Apply({Wallet("120", "1500.00", "45")});
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), 45);
}

TEST_F(AccountReplyTest, TheRegistrationRecordSetsTheFlagAndOnlyEverSetsTheStoreKey) {
    Apply({{"REG:", "1", "anything"}});
    EXPECT_TRUE(communication->IsRegisteredUser());
    EXPECT_EQ(Store::Current().GetInt("IsRegisteredUser"), 1);
    Apply({{"REG:", "0", "anything"}});
    EXPECT_FALSE(communication->IsRegisteredUser());
    // The flag follows the latest record, but the stored key stays at 1 after a "0", so the two
    // can differ and neither can stand in for the other.
    EXPECT_EQ(Store::Current().GetInt("IsRegisteredUser"), 1);
}

TEST_F(AccountReplyTest, ARefusalRewritesTheMirrorAndReportsError) {
    // A refusal still carries the server's current wallet, so the coins go to 70 although the
    // caller gets ERROR.
    EXPECT_EQ(Apply({Wallet("70"), {"RES:", "0", "too-few-coins"}}), ServerResponseCode::ERROR);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 70);
    EXPECT_EQ(Apply({Wallet("60"), {"RES:", "1", "-"}}), ServerResponseCode::OK);
    // A reply without a verdict record counts as accepted.
    EXPECT_EQ(Apply({Wallet("50")}), ServerResponseCode::OK);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 50);
}

TEST_F(AccountReplyTest, ANumberThatDoesNotReadReportsErrorAndWritesNothingOfTheReply) {
    // In the first four replies a good registration record comes before the bad field, and in the
    // last a good wallet does. A reader that wrote each record as it went would leave the flag set
    // or the coins at 120. The second case shows that a rating needs its decimal point: "1650"
    // alone does not read.
    const std::vector<std::vector<Record>> replies = {
        {{"REG:", "1", "-"}, Wallet("12x")},
        {{"REG:", "1", "-"}, Wallet("120", "1650")},
        {{"REG:", "1", "-"}, Wallet("120", "abc.00")},
        {{"REG:", "1", "-"}, Wallet(), {"RES:", "yes", "-"}},
        {Wallet(), {"REG:", "", "-"}},
    };
    // The replies share one mirror with no reset in between, which works only because none of them
    // may write anything.
    for (const std::vector<Record>& reply : replies) {
        EXPECT_EQ(Apply(reply), ServerResponseCode::ERROR) << Lines(reply);
        EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 5) << Lines(reply);
        EXPECT_FALSE(communication->IsRegisteredUser()) << Lines(reply);
    }
    EXPECT_EQ(communication->HandleRequestResult("<html>502 Bad Gateway</html>"), ServerResponseCode::ERROR);
}

TEST_F(AccountReplyTest, HtmlLineBreaksAndCarriageReturnsSeparateRecordsAsLineFeedsDo) {
    const std::string reply =
        Lines({Wallet("77")}) + "<br />" + Lines({{"REG:", "1", "-"}}) + "\r\n" + Lines({{"RES:", "0", "-"}}) + "\r\n";
    // ERROR here comes from the third record's "0". Were that record lost to a separator, the
    // reply would have no verdict and return OK.
    EXPECT_EQ(communication->HandleRequestResult(reply), ServerResponseCode::ERROR);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 77);
    EXPECT_TRUE(communication->IsRegisteredUser());
}

TEST_F(AccountReplyTest, AStrictClientPassesOverAWalletOlderThanTheNewestApplied) {
    Strict(true);
    Apply({Wallet("120", "1500.00", "0", "6")});
    // Version 5 is below the applied 6, so the wallet is skipped without an error and the verdict
    // record still decides the result.
    EXPECT_EQ(Apply({Wallet("999", "1500.00", "0", "5"), {"RES:", "1", "-"}}), ServerResponseCode::OK);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 120);
    // An equal version is applied; only a lower one is skipped.
    Apply({Wallet("130", "1500.00", "0", "6")});
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 130);
    // An unreadable version fails the whole reply, like any other number, and the 130 coins stay.
    EXPECT_EQ(Apply({Wallet("140", "1500.00", "0", "v7")}), ServerResponseCode::ERROR);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 130);

    // A compat client reads no version.
    Strict(false);
    Apply({Wallet("150", "1500.00", "0", "1")});
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 150);
}

TEST_F(AccountReplyTest, OnlyAStrictClientKeepsTheAccountSecretOfTheRegistrationReply) {
    const Record secret = {"ACC:", "S0123456789abcdefghijklmnopqrstu", "-"};
    Apply({secret});
    // The default mode has to be checked first, while no secret has been kept yet; after the
    // strict reply below, an empty result would no longer be expected.
    EXPECT_EQ(ServerCommunication::AccountSecret(), "");
    Strict(true);
    Apply({secret});
    EXPECT_EQ(ServerCommunication::AccountSecret(), "S0123456789abcdefghijklmnopqrstu");
}

}  // namespace
