#include "online/online_state.h"

#include "online/gamedata/game_data_symchronized.h"
#include "online/requests/address_table.h"
#include "online/validation/validation_manager.h"

void ResetOnlineState() {
    AddressTable::Reset();
    GameDataSymchronized::Reset();
    ValidationManager::Reset();
}
