#include "online/online_state.h"

#include "online/requests/address_table.h"

void ResetOnlineState() { AddressTable::Reset(); }
