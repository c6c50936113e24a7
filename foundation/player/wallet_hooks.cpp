/*
 * Holds the process-wide wallet hooks, which start as the local wallet's and return to them on
 * Reset.
 */
#include "foundation/player/wallet_hooks.h"

#include "foundation/player/local_wallet.h"

namespace {

WalletHooks current = LocalWallet::Hooks();

}  // namespace

WalletHooks& WalletHooks::Current() { return current; }

void WalletHooks::Reset() { current = LocalWallet::Hooks(); }
