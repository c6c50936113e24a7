#include "foundation/player/wallet_hooks.h"

namespace {

WalletHooks Local() {
    WalletHooks hooks;
    hooks.getCoins = [] {};
    return hooks;
}

WalletHooks current = Local();

}  // namespace

WalletHooks& WalletHooks::Current() { return current; }

void WalletHooks::Reset() { current = Local(); }
