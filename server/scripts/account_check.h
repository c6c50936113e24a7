// The checks every signed wallet request (coins, levels, attempts) passes before its operation is
// looked at: the uid names an account of the request's device; the signature is the HMAC of the
// signed fields and a state hash, under one of the account's valid session keys; and the state
// hash is that of the current wallet version, or of one of the recent ones. A request signed on
// an older version whose successor was made by the same change is a retry of that change; a
// strict server also knows a retry by its transaction id. A retry is answered as accepted with
// the current wallet and applied no second time; a request signed on any other older version is
// refused with the current wallet, so that the client's next request signs what the server holds.
#pragma once

#include "server/scripts/script.h"
#include "server/tables/wallet_rows.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace LocalServer {

class ScriptRequest;

struct WalletRequest {
    // The signed fields before the state hash, joined: uid, the request's values, the device id.
    std::string signedPrefix;
    // The change the request asks for; its txid is filled in from a strict request's query.
    WalletChange change;
    // A read (GET, HAVE_ENOUGH) changes nothing, so it may be signed on any recent version.
    bool changesWallet = true;
};

struct CheckedWallet {
    // The request's answer when it goes no further.
    std::optional<ScriptAnswer> answer;
    WalletRow wallet;
    WalletChange change;
};

CheckedWallet CheckWalletRequest(const ScriptContext& context, WalletRequest request);
// Writes `next` as the version after the current one, with its history row, and answers it.
ScriptAnswer ApplyWalletChange(const ScriptContext& context, WalletRow next, const WalletChange& change);

// "coins:TAKE": what the history calls a script's operation.
std::string ChangeName(std::string_view script, int64_t operation);
// A query value that is a decimal integer, or nothing.
std::optional<int64_t> IntParam(const ScriptRequest& request, std::string_view name);
// The start of the server day `now` falls in (UTC).
int64_t DayStart(int64_t now);

}  // namespace LocalServer
