// LocalWallet: the wallet of the game without a server, behind the defaults of WalletHooks. Each
// change is settled against the store's mirror at once, written as the server's wallet reply would
// write it, and then its success actions run in order; when the mirror cannot pay, the price is
// unknown (-1) or wallet operations are refused, nothing changes and the failure actions run.
#pragma once

#include "foundation/player/wallet_hooks.h"

namespace LocalWallet {

using ActionList = WalletHooks::ActionList;

// A credit: the balance and the coins gathered rise, and it is the last change, as income.
void AddCoins(int quantity, ItemToBuy item, const ActionList& onSuccess, const ActionList& onFail);
// A payment: the balance falls, and it is the last change, as a spend.
void TakeCoins(int quantity, const ActionList& onSuccess, const ActionList& onFail);
// The next level of a skill at its price from the owned level.
void AddLevel(Level kind, const ActionList& onSuccess, const ActionList& onFail);
// A pack of training attempts at the pack's price.
void AddAttempts(ItemToBuy item, int quantity, const ActionList& onSuccess, const ActionList& onFail);
void TakeAttempts(int quantity, const ActionList& onSuccess, const ActionList& onFail);

// How many attempts a pack holds: 10, 100 or 250; 0 for an item that is no pack.
int AttemptsInPack(ItemToBuy item);

WalletHooks Hooks();

}  // namespace LocalWallet
