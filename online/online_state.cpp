/*
 * Clears the online classes one by one through their own static Reset, so that none carries values
 * over.
 */
#include "online/online_state.h"

#include "online/account/server_communication.h"
#include "online/account/wallet_mirror.h"
#include "online/assets/asset_store_manager.h"
#include "online/assets/assets_online_view_manager.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/requests/address_table.h"
#include "online/sync/synchronization.h"
#include "online/tournaments/pinned_own_row.h"
#include "online/validation/validation_manager.h"

void ResetOnlineState() {
    // Ends any reference that Links has handed out; its next call builds the table anew from the
    // base address of that moment.
    AddressTable::Reset();
    GameDataSymchronized::Reset();
    WalletMirror::Reset();
    ServerCommunication::Reset();
    ValidationManager::Reset();
    AssetStoreManager::Reset();
    AssetsOnlineViewManager::Reset();
    Synchronization::Reset();
    PinnedOwnRow::Reset();
}
