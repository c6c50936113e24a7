/*
 * Settles wallet requests by reading and writing PlayerProperties directly. Each operation first
 * tests whether it may go ahead, then writes the new values, and runs one of its two action lists
 * last, so a success action already sees the new balance, level or attempts. Purchases take their
 * price from ItemShop and share CanPay and Pay. Hooks wraps the operations in the callbacks that
 * the rest of the game calls through WalletHooks.
 */
#include "foundation/player/local_wallet.h"

#include "foundation/player/item_shop.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"

namespace {

void Run(const LocalWallet::ActionList& actions) {
    for (const auto& action : actions)
        if (action) action();
}

// Whether a payment of `price` can be settled: a known price the balance covers, while the wallet
// takes operations at all.
bool CanPay(int price) {
    // The lower bound turns away ItemShop's -1, which any balance would otherwise cover. A price
    // of 0 passes even with no coins, which is how the free pack goes through.
    return price >= 0 && price <= PlayerProperties::GetCoinsQuantity() &&
           !GlobalVariables::AreWalletOperationsRefused();
}

// Expects CanPay to have passed, since nothing here stops the balance from going below zero. A
// price of 0 changes neither the balance nor the last transaction.
void Pay(int price) {
    PlayerProperties::SetCoins(PlayerProperties::GetCoinsQuantity() - price);
    PlayerProperties::SaveLastTransaction(price, false);
}

}  // namespace

namespace LocalWallet {

void AddCoins(int quantity, ItemToBuy, const ActionList& onSuccess, const ActionList& onFail) {
    if (quantity <= 0 || GlobalVariables::AreWalletOperationsRefused()) return Run(onFail);
    PlayerProperties::SetCoins(PlayerProperties::GetCoinsQuantity() + quantity);
    PlayerProperties::SetCoinsAccumulated(PlayerProperties::GetCoinsAccumuated() + quantity);
    PlayerProperties::SaveLastTransaction(quantity, true);
    Run(onSuccess);
}

void TakeCoins(int quantity, const ActionList& onSuccess, const ActionList& onFail) {
    // CanPay accepts 0 for the free pack, so a payment of 0 has to be refused here.
    if (quantity <= 0 || !CanPay(quantity)) return Run(onFail);
    Pay(quantity);
    Run(onSuccess);
}

// The coins gathered count what was spent on levels and packs, so these purchases leave them as
// they were.
void AddLevel(Level kind, const ActionList& onSuccess, const ActionList& onFail) {
    // The owned level must be read before anything is written, as it sets both the price and the
    // new level. With SKIS at 1 and 1600 coins, the price is 1500, 100 coins stay and the level
    // becomes 2. At level 3 the price is -1 and the request fails.
    const int owned = PlayerProperties::GetPlayerLevel(kind);
    const int price = ItemShop::GetPrize(kind, owned);
    if (!CanPay(price)) return Run(onFail);
    Pay(price);
    PlayerProperties::SetPlayerLevelPrefs(kind, owned + 1);
    Run(onSuccess);
}

// The server adds the pack's attempts whatever count was asked for.
void AddAttempts(ItemToBuy item, int, const ActionList& onSuccess, const ActionList& onFail) {
    const int price = ItemShop::GetItemPrize(item);
    if (!CanPay(price)) return Run(onFail);
    Pay(price);
    PlayerProperties::SetTrainingAttempts(PlayerProperties::GetTrainingAttempts() + AttemptsInPack(item));
    Run(onSuccess);
}

void TakeAttempts(int quantity, const ActionList& onSuccess, const ActionList& onFail) {
    const int attempts = PlayerProperties::GetTrainingAttempts();
    // Attempts are not paid for in coins, so CanPay is not used and the refusal flag is tested
    // here.
    if (quantity <= 0 || attempts < quantity || GlobalVariables::AreWalletOperationsRefused()) return Run(onFail);
    PlayerProperties::SetTrainingAttempts(attempts - quantity);
    Run(onSuccess);
}

int AttemptsInPack(ItemToBuy item) {
    switch (item) {
    case ItemToBuy::TRAINING_ATTEMPTS10: return 10;
    case ItemToBuy::TRAINING_ATTEMPTS100: return 100;
    case ItemToBuy::TRAINING_ATTEMPTS250: return 250;
    default: return 0;
    }
}

WalletHooks Hooks() {
    WalletHooks hooks;
    hooks.addCoins = [](int quantity, ItemToBuy item, ActionList onSuccess, ActionList onFail) {
        AddCoins(quantity, item, onSuccess, onFail);
    };
    hooks.takeCoins = [](int quantity, ActionList onSuccess, ActionList onFail) {
        TakeCoins(quantity, onSuccess, onFail);
    };
    hooks.addLevel = [](Level kind, ActionList onSuccess, ActionList onFail) { AddLevel(kind, onSuccess, onFail); };
    hooks.addAttempts = [](ItemToBuy item, int quantity, ActionList onSuccess, ActionList onFail) {
        AddAttempts(item, quantity, onSuccess, onFail);
    };
    hooks.takeAttempts = [](int quantity, ActionList onSuccess, ActionList onFail) {
        TakeAttempts(quantity, onSuccess, onFail);
    };
    // The mirror is the whole wallet here: there is nothing to refresh it from.
    hooks.getCoins = [] {};
    // Compares with the balance alone; the refusal flag is tested later, by the operation itself.
    hooks.canBeginTransaction = [](int quantity, bool) { return quantity <= PlayerProperties::GetCoinsQuantity(); };
    return hooks;
}

}  // namespace LocalWallet
