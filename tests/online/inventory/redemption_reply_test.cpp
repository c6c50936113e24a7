// What a redemption reply grants, and the user info window that waits for the server: nothing
// opens while the game plays offline, and the redemption is refused with the offline message.
#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"
#include "online/inventory/requests_php.h"
#include "online/sync/synchronization.h"
#include "profile/statistics/user_info_manager.h"
#include "profile/wallet/wallet_service.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The coins are the number before the first tab, and the description runs from there to the end or
// to a NUL. With no tab, as in "300", the description is empty. Zero, negative and non-numeric
// amounts give no grant at all.
TEST(RedemptionReply, GrantsOnlyAPositiveNumberOfCoins) {
    const struct {
        // A std::string, so that a reply can hold a NUL. The third case passes its length, 10,
        // because otherwise the text would end after X and the cut would go untested.
        std::string reply;
        std::optional<int> coins;
        std::string description;
    } cases[] = {
        {"250\tA GIFT", 250, "A GIFT"},
        {"300", 300, ""},
        {std::string("300\tX\0more", 10), 300, "X"},
        {"0\tredeemed", std::nullopt, ""},
        {"-5\tx", std::nullopt, ""},
        {"many\tx", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<RequestsPHP::Granted> granted = RequestsPHP::ReadGrant(c.reply);
        // Once both sides agree on having a value, the dereference of c.coins below is valid for
        // every case that gets past the continue.
        ASSERT_EQ(granted.has_value(), c.coins.has_value()) << c.reply;
        if (!granted) continue;
        EXPECT_EQ(granted->coins, *c.coins);
        EXPECT_EQ(granted->description, c.description);
    }
}

TEST(UserInfoFields, TheModeNames) {
    EXPECT_STREQ(UserInfoManager::ModeName(0), "PRO");
    EXPECT_STREQ(UserInfoManager::ModeName(1), "EASY");
    EXPECT_STREQ(UserInfoManager::ModeName(7), "UNKNOWN");
}

class OfflineServicesTest : public EngineStoreTest {
protected:
    // The offline flag and the wallet's hooks are static. The hook set below captures locals of
    // its test by reference, so it must be cleared before anything else can call it.
    void TearDown() override {
        GlobalVariables::SetOffline(false);
        WalletService::Reset();
        EngineStoreTest::TearDown();
    }
};

TEST_F(OfflineServicesTest, NoWindowOpensAndNoRewardIsRedeemedWhileOffline) {
    auto* synchronization = GameObject::Create(Synchronization::ObjectName)->AddComponent<Synchronization>();
    GlobalVariables::SetOffline(true);
    synchronization->GetUserInfoFunction("123456789");
    // Lets frames pass, so that a window opening later than the call itself would be found too.
    engine->RunFrames(2);
    EXPECT_EQ(GameObject::FindObjectOfType<UserInfoManager>(), nullptr);

    bool asked = false, redeemed = false;
    // Stands in for the server request. If asked stays false, the refusal came before any request
    // was made, and the action in the list did not run either.
    WalletService::redeemReward = [&](int, std::string, WalletService::ActionList) { asked = true; };
    WalletService::RedeemReward(0, "13", {[&] { redeemed = true; }});
    EXPECT_FALSE(asked);
    EXPECT_FALSE(redeemed);
}

}  // namespace
