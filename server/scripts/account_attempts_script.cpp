// attempts_updater.php: buys packs of training attempts at the server's price (the advert's ten
// for nothing, a few times a day) and takes one attempt per training jump.
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/account_prices.h"
#include "server/scripts/account_reply.h"
#include "server/scripts/account_scripts.h"
#include "server/server_clock.h"

namespace LocalServer {

namespace {

constexpr int64_t AttemptsConsumable = 2;

// Checks the request against the server's own pack, then the advert allowance, then the coins. A
// refusal returns before any change is written.
ScriptAnswer BuyAttempts(const ScriptContext& context, const WalletRow& wallet, const WalletChange& change,
                         int64_t buyCost) {
    const std::optional<AttemptsPack> pack = AttemptsPackOf(change.item);
    if (!pack) return WalletRefused(context.db, wallet, "item");
    // The client's price and amount must equal the pack's, and the sums below use the pack's
    // figures.
    if (buyCost != pack->price || change.amount != pack->attempts) return WalletRefused(context.db, wallet, "price");
    // Counts the earlier changes of this kind since the day began; this one is not written yet.
    // With an allowance of 3, the third claim finds 2 and passes, the fourth finds 3 and is
    // refused.
    if (change.item == AdvertAttemptsItem &&
        CountChangesSince(context.db, wallet.uid, change.op, change.item, DayStart(context.clock.Now())) >=
            context.config.wallet.advertAttemptRewardsPerDay)
        return WalletRefused(context.db, wallet, "over-advert-allowance");
    if (wallet.coins < pack->price) return WalletRefused(context.db, wallet, "too-few-coins");
    WalletRow next = wallet;
    next.attempts += pack->attempts;
    next.coins -= pack->price;
    // A free pack moves no coins, so lastTx keeps its former value. A pack priced 50 bought with
    // 120 coins leaves 70 and a lastTx of -50.
    if (pack->price > 0) next.lastTx = -pack->price;
    return ApplyWalletChange(context, next, change);
}

ScriptAnswer TakeAttempts(const ScriptContext& context, const WalletRow& wallet, const WalletChange& change,
                          int64_t buyCost) {
    // Without the lower bound a negative amount would add attempts, since it is subtracted below.
    if (change.amount <= 0 || change.item != 0 || buyCost != 0) return WalletRefused(context.db, wallet, "amount");
    if (wallet.attempts < change.amount) return WalletRefused(context.db, wallet, "too-few-attempts");
    WalletRow next = wallet;
    next.attempts -= change.amount;
    return ApplyWalletChange(context, next, change);
}

}  // namespace

// Parses the parameters, has the signature and version checked, and only then picks the operation.
ScriptAnswer UpdateAttempts(const ScriptContext& context) {
    const ScriptRequest& query = context.request;
    const std::optional<int64_t> buyCost = IntParam(query, "buyCost");
    const std::optional<int64_t> howMany = IntParam(query, "howMany");
    const std::optional<int64_t> consumable = IntParam(query, "consumableType");
    const std::optional<int64_t> item = IntParam(query, "item");
    const std::optional<int64_t> operation = IntParam(query, "operationType");
    // A missing parameter and one that is not a whole number both end here, before the account is
    // looked up.
    if (!buyCost || !howMany || !consumable || !item || !operation) return RefusedWithoutWallet("bad-request");

    WalletRequest request;
    // Joins the texts as received, not the parsed numbers: "05" parses to 5, but the signature
    // covers "05". The order of the parts belongs to the signature, so changing it makes valid
    // requests fail.
    request.signedPrefix = query.Param("uid") + query.Param("buyCost") + query.Param("howMany") +
                           query.Param("consumableType") + query.Param("item") + query.Param("operationType") +
                           query.Param("deviceUID");
    // The change name is what the advert count and the repeat check compare. The transaction id
    // starts empty, and the check fills it in when the server is strict.
    request.change = {ChangeName("attempts", *operation), *howMany, *item, ""};
    const CheckedWallet checked = CheckWalletRequest(context, std::move(request));
    // An answer here ends the request: either a refusal or a repeat that was already applied.
    // Going on would apply the repeat twice.
    if (checked.answer) return *checked.answer;
    const WalletRow& wallet = checked.wallet;
    if (*consumable != AttemptsConsumable) return WalletRefused(context.db, wallet, "consumable");
    switch (*operation) {
    // Uses the checked change, since the request was moved away and only the checked one carries
    // the transaction id.
    case WalletOperation::Add: return BuyAttempts(context, wallet, checked.change, *buyCost);
    case WalletOperation::Take: return TakeAttempts(context, wallet, checked.change, *buyCost);
    // A client sets no attempts of its own; the server decides the starting wallet.
    case WalletOperation::SetOnStart: return WalletRefused(context.db, wallet, "set-on-start");
    default: return WalletRefused(context.db, wallet, "operation");
    }
}

}  // namespace LocalServer
