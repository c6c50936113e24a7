// Area online/inventory: the player's inventory from the server, other users' info and the
// redemption of rewards.
// InventoryReply: the server's inventory records made into the items of the stored inventory. A
// reply is NUL-separated records of TAB fields; "TROPHY:" (9 fields), "BADGE:" (10), "REWARD:" (8)
// and "ITEM:" (8) each make one item, numbered in reply order; a shorter record, or a reward whose
// quantity is not a number, makes none and takes no number. The player's own reply is stored,
// keeping the opened flag of the item stored before at each number, and lights the inventory's
// dots with the items not yet opened.
#pragma once

#include "profile/inventory/kvr_inventory.h"

#include <string_view>
#include <vector>

namespace InventoryReply {

using Item = KVRInventory::InventoryItem;

std::vector<Item> Parse(std::string_view reply);
// Parse, and with `store` set: stores the items, writes their count, sets the dots and refills the
// inventory scene's view when it is open.
std::vector<Item> Process(std::string_view reply, bool store);

}  // namespace InventoryReply
