/*
 * Decides whether a wallet request is genuine, current and new, and writes the changes that are.
 * CheckWalletRequest finds the account and wallet, then tries the session keys on the current and
 * recent wallet states to learn which version the client signed. It returns either a finished
 * answer or the wallet and change to go on with. ApplyWalletChange then stores the next version,
 * whose recorded change lets a later repeat be recognised.
 */
#include "server/scripts/account_check.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_reply.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"

#include <algorithm>
#include <charconv>

namespace LocalServer {

namespace {

constexpr size_t TransactionIdLength = 32;

bool IsTransactionId(std::string_view txid) {
    return txid.size() == TransactionIdLength && std::all_of(txid.begin(), txid.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The version whose state hash, under one of `keys`, gives the request's signature.
std::optional<int64_t> SignedVersion(Connection& db, const WalletRow& wallet, const std::vector<std::string>& keys,
                                     std::string_view signedPrefix, std::string_view hash) {
    // The current version comes first, as the usual match; the older ones serve clients that
    // missed a reply.
    std::vector<WalletVersion> candidates = {{wallet.version, WalletStateHash(wallet), {}}};
    for (WalletVersion& older : RecentVersions(db, wallet.uid, wallet.version)) candidates.push_back(std::move(older));
    for (const WalletVersion& candidate : candidates) {
        // The state hash is not a parameter of its own: the client signs the wallet as it knows
        // it, so the match shows which version that was.
        const std::string signedText = std::string(signedPrefix) + candidate.stateHash;
        for (const std::string& key : keys)
            if (Crypto::HmacSha256Hex(key, signedText) == hash) return candidate.version;
    }
    return std::nullopt;
}

// Leaves out the transaction id, so a resend is matched by what it does.
bool SameChange(const WalletChange& a, const WalletChange& b) {
    return a.op == b.op && a.amount == b.amount && a.item == b.item;
}

}  // namespace

CheckedWallet CheckWalletRequest(const ScriptContext& context, WalletRequest request) {
    const ScriptRequest& query = context.request;
    const std::string uid = query.Param("uid");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (!account) return {RefusedWithoutWallet("no-account"), {}, {}};
    if (account->did != query.Param("deviceUID")) return {RefusedWithoutWallet("other-device"), {}, {}};
    const std::optional<WalletRow> wallet = FindWallet(context.db, uid);
    if (!wallet) return {RefusedWithoutWallet("no-wallet"), {}, {}};

    // The text "-1", which a client without a usable key signs with, is never a session key.
    std::vector<std::string> keys = ValidSessionKeys(context.db, uid, context.clock.Now());
    std::erase(keys, "-1");
    const std::optional<int64_t> signedOn =
        SignedVersion(context.db, *wallet, keys, request.signedPrefix, query.Param("hash"));
    // From here on refusals carry the wallet, since the account and device are known.
    if (!signedOn) return {WalletRefused(context.db, *wallet, "bad-hash", Verdict::BadHash), *wallet, {}};

    if (context.config.strict && request.changesWallet) {
        request.change.txid = query.Param("txid");
        if (!IsTransactionId(request.change.txid)) return {WalletRefused(context.db, *wallet, "no-txid"), *wallet, {}};
        // Tested before the version, so a repeat is recognised whichever state it was signed on,
        // and gets the current wallet with nothing applied.
        if (HasTransaction(context.db, uid, request.change.txid))
            return {WalletAccepted(context.db, *wallet, DuplicateVerdict), *wallet, {}};
    }
    // A request that changes nothing may be signed on an older version; a change must be signed on
    // the current one to be applied.
    if (*signedOn == wallet->version || !request.changesWallet) return {std::nullopt, *wallet, request.change};
    // Signed on version 7 while the wallet is at 8: row 8 holds the change that followed 7. If it
    // equals this request, the change was already made, so it is accepted and not applied again; a
    // different one is stale.
    const std::optional<WalletVersion> successor = FindVersion(context.db, uid, *signedOn + 1);
    if (successor && SameChange(successor->change, request.change))
        return {WalletAccepted(context.db, *wallet, DuplicateVerdict), *wallet, {}};
    return {WalletRefused(context.db, *wallet, "stale-hash"), *wallet, {}};
}

ScriptAnswer ApplyWalletChange(const ScriptContext& context, WalletRow next, const WalletChange& change) {
    // Raised before both writes, so that the wallet and its history row carry the same version
    // number.
    next.version += 1;
    PutWallet(context.db, next);
    AppendWalletVersion(context.db, next, change, context.clock.Now());
    return WalletAccepted(context.db, next);
}

std::string ChangeName(std::string_view script, int64_t operation) {
    static constexpr const char* Names[] = {"SET_ON_START", "GET", "HAVE_ENOUGH", "TAKE", "ADD"};
    // Operation 4 gives "TAKE" from index 3. A number outside 1 to 5 is written out, so the lookup
    // stays in the table and the caller can refuse it later.
    const std::string name = operation >= 1 && operation <= 5 ? Names[operation - 1] : std::to_string(operation);
    return std::string(script) + ":" + name;
}

std::optional<int64_t> IntParam(const ScriptRequest& request, std::string_view name) {
    const std::string text = request.Param(name);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x", "+5", an empty text and a number too large for 64
    // bits all give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int64_t DayStart(int64_t now) {
    constexpr int64_t Day = 24 * 60 * 60;
    // With now = 90000 the remainder is 3600 and the day starts at 86400. Adding Day keeps the
    // remainder positive before zero: -1 gives 86399 and so -86400.
    return now - ((now % Day) + Day) % Day;
}

}  // namespace LocalServer
