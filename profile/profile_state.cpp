/*
 * Resets the inventory and the wallet, one after the other.
 */
#include "profile/profile_state.h"

#include "profile/inventory/populate_inventory.h"
#include "profile/wallet/wallet_service.h"

void ResetProfileState() {
    PopulateInventory::Reset();
    WalletService::Reset();
}
