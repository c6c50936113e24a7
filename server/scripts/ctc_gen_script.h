// ctc/user/gen.php: issues a custom trophy code the player has paid for. The game takes the coins
// first (a coins TAKE) and then asks for the code with what it paid, so the code is issued only
// against an unused payment of exactly that amount in the ledger, and only when the amount is the
// shop's price of the code asked for. The request is signed: its hash is the lower-hex MD5 of uid,
// paid, multi ("True"/"False") and upto followed by the secret. A strict server also wants the
// TAKE's transaction id as "pay" and takes that payment alone. The answer is "RES:\t1\t<code>", or
// "RES:\t0\t<reason>", which uses no payment: a refused request's coins come back by the refund.
#pragma once

#include "server/scripts/script.h"

#include <cstdint>
#include <optional>

namespace LocalServer {

ScriptAnswer GenerateCtCode(const ScriptContext& context);

// What the shop asks for a code for one tournament or many, usable up to `upto` (1, 5 or 30);
// nothing for an offer the shop does not make.
std::optional<int64_t> CtCodePrice(bool multi, int64_t upto);

}  // namespace LocalServer
