// The prize of a coin-reward competition asked of the wallet once when the game ends: the whole
// amount as a credit of no item, its success actions run once the wallet has credited it, and
// nothing paid or shown when the wallet refuses.
#include "competition/control/result_manager.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

class Prize : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameModeManager::GameModel = GameModel::Create(GameMode::TOURNAMENT, nullptr, std::nullopt);
        PlayerProperties::SetDifficulty(Difficulty::NORMAL);
        ResultManager::StartNewGame();
        ResultManager::overallCoinsEarned = 120;
        PlayerProperties::SetCoins(1000);
    }
};

TEST_F(Prize, TheGamesCoinsAreCreditedOnceAsNoItemAndShownOnceCredited) {
    int shown = 0;
    int asked = 0;
    WalletHooks::Current().addCoins = [&](int n, ItemToBuy item, WalletHooks::ActionList s, WalletHooks::ActionList f) {
        ++asked;
        EXPECT_EQ(n, 120);
        EXPECT_EQ(item, ItemToBuy::NULL_ITEM);
        WalletHooks::Reset();
        WalletHooks::Current().addCoins(n, item, std::move(s), std::move(f));
    };
    ResultManager::FinishCompetiton({[&] {
        ++shown;
        EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 1120) << "credited before it shows";
    }});
    ResultManager::FinishCompetiton({[&] { ++shown; }});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 1120);
    EXPECT_EQ(PlayerProperties::GetLastTransaction(), 120);
}

TEST_F(Prize, ARefusedWalletPaysNothingAndShowsNothing) {
    for (int i = 0; i < GlobalVariables::MaximumUnconfirmedTransactions; ++i)
        GlobalVariables::SetServerValidResponse(false);
    int shown = 0;
    ResultManager::FinishCompetiton({[&] { ++shown; }});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(PlayerProperties::GetCoinsQuantity(), 1000);
}

}  // namespace
