// The inventory scripts and the user card. inventory/get.php answers the asking player's items
// not yet redeemed, signed with the lower-hex MD5 of name and score (decoded) and the secret;
// inventory/view.php answers the same records of any user, unsigned; both as NUL-separated
// "TROPHY:" (9 fields), "BADGE:" (10), "REWARD:" (8) and "ITEM:" (8) records. user_info.php
// answers a user's card as 11 NUL-separated fields. coins_adder/coinsCheck.php redeems one of the
// player's rewards, signed over name, score and packid: it marks the reward redeemed and opens a
// grant of its quantity that the player's next coin credit of exactly that amount uses, and
// answers "N\tdescription"; a refusal answers "0\t" and why.
#pragma once

#include "server/scripts/script.h"

namespace LocalServer {

ScriptAnswer GetInventory(const ScriptContext& context);
ScriptAnswer ViewInventory(const ScriptContext& context);
ScriptAnswer GetUserInfo(const ScriptContext& context);
ScriptAnswer CheckCoins(const ScriptContext& context);

}  // namespace LocalServer
