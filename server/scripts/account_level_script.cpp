// level_updater.php: buys the next level of a skill at the server's price.
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/account_prices.h"
#include "server/scripts/account_reply.h"
#include "server/scripts/account_scripts.h"

namespace LocalServer {

namespace {

// Returns a pointer into the row passed in, so a caller that writes through it must pass its own
// copy. The numbers 1 to 4 are those LevelPrice uses, and a new skill needs a case in both.
int64_t* OwnedLevel(WalletRow& wallet, int64_t levelType) {
    switch (levelType) {
    case 1: return &wallet.skis;
    case 2: return &wallet.suit;
    case 3: return &wallet.equip;
    case 4: return &wallet.stab;
    default: return nullptr;
    }
}

// Every refusal answers with the untouched `wallet`, because the purchase is made on the copy
// `next`. With skis at 1 and 2000 coins the price is 1500, so `next` has skis at 2, 500 coins and
// a lastTx of -1500.
ScriptAnswer BuyLevel(const ScriptContext& context, const WalletRow& wallet, const WalletChange& change) {
    WalletRow next = wallet;
    int64_t* owned = OwnedLevel(next, change.item);
    const std::optional<int64_t> price = owned ? LevelPrice(change.item, *owned) : std::nullopt;
    if (!price) return WalletRefused(context.db, wallet, "level");
    // The cost must match exactly, so a client with an outdated level or price is refused and
    // never charged an amount it did not ask for.
    if (change.amount != *price) return WalletRefused(context.db, wallet, "price");
    if (wallet.coins < *price) return WalletRefused(context.db, wallet, "too-few-coins");
    *owned += 1;
    next.coins -= *price;
    next.lastTx = -*price;
    return ApplyWalletChange(context, next, change);
}

}  // namespace

ScriptAnswer UpdateLevel(const ScriptContext& context) {
    const ScriptRequest& query = context.request;
    const std::optional<int64_t> levelType = IntParam(query, "levelType");
    const std::optional<int64_t> buyCost = IntParam(query, "buyCost");
    const std::optional<int64_t> operation = IntParam(query, "operationType");
    // valueToSet must be an integer and is part of the signed text, but the new level is always
    // the owned one plus one.
    if (!levelType || !buyCost || !IntParam(query, "valueToSet") || !operation)
        return RefusedWithoutWallet("bad-request");

    WalletRequest request;
    // The values are joined as the text that was sent, not as parsed numbers, and in this order;
    // any other spelling or order gives a different signature.
    request.signedPrefix = query.Param("uid") + query.Param("levelType") + query.Param("buyCost") +
                           query.Param("valueToSet") + query.Param("operationType") + query.Param("deviceUID");
    request.change = {ChangeName("level", *operation), *buyCost, *levelType, ""};
    const CheckedWallet checked = CheckWalletRequest(context, std::move(request));
    if (checked.answer) return *checked.answer;
    if (*operation == WalletOperation::Add) return BuyLevel(context, checked.wallet, checked.change);
    // A client sets no level of its own; the server decides the starting wallet.
    if (*operation == WalletOperation::SetOnStart) return WalletRefused(context.db, checked.wallet, "set-on-start");
    return WalletRefused(context.db, checked.wallet, "operation");
}

}  // namespace LocalServer
