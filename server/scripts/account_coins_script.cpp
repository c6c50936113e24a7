// coins_updater.php: reads, checks and moves the coins of a wallet. A payment needs the coins, and
// leaves an unused payment in the ledger for the delivery that follows it; a credit the client
// claims for itself is capped: a prize (no item) per request and per day, an advert reward to 250
// coins a few times a day; a duel's winnings are the match server's to pay.
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/account_reply.h"
#include "server/scripts/account_scripts.h"
#include "server/server_clock.h"
#include "server/tables/inventory_rows.h"
#include "server/tables/payment_rows.h"

namespace LocalServer {

namespace {

constexpr int64_t CoinsConsumable = 1;
constexpr int64_t PrizeItem = 0;
constexpr int64_t AdvertRewardItem = 3;
constexpr int64_t AdvertReward = 250;

// Why the credit of `amount` with `item` is refused, or nothing when it may be made.
std::optional<std::string_view> CreditRefusal(const ScriptContext& context, const WalletRow& wallet,
                                              const WalletChange& change) {
    const WalletRules& rules = context.config.wallet;
    const int64_t today = DayStart(context.clock.Now());
    if (change.amount <= 0) return "amount";
    if (change.item == PrizeItem) {
        if (change.amount > rules.prizeCoinsPerRequest) return "over-request-cap";
        if (SumChangesSince(context.db, wallet.uid, change.op, PrizeItem, today) + change.amount >
            rules.prizeCoinsPerDay)
            return "over-daily-cap";
        return std::nullopt;
    }
    if (change.item == AdvertRewardItem) {
        // A redeemed reward's grant of exactly this amount is used first, once; only a credit
        // without one is an advert's, and the credits that used grants are not adverts'.
        if (UseGrant(context.db, wallet.uid, GrantKind::Redeem, change.amount, context.clock.Now()))
            return std::nullopt;
        if (change.amount != AdvertReward) return "reward-amount";
        const int64_t redeemed = CountGrantsUsedSince(context.db, wallet.uid, GrantKind::Redeem, today);
        if (CountChangesSince(context.db, wallet.uid, change.op, AdvertRewardItem, today) - redeemed >=
            rules.advertCoinRewardsPerDay)
            return "over-advert-allowance";
        return std::nullopt;
    }
    return "item";
}

ScriptAnswer Credit(const ScriptContext& context, const WalletRow& wallet, const WalletChange& change) {
    if (const std::optional<std::string_view> refusal = CreditRefusal(context, wallet, change))
        return WalletRefused(context.db, wallet, *refusal);
    WalletRow next = wallet;
    next.coins += change.amount;
    next.coinsAcc += change.amount;
    next.lastTx = change.amount;
    return ApplyWalletChange(context, next, change);
}

ScriptAnswer Pay(const ScriptContext& context, const WalletRow& wallet, const WalletChange& change) {
    if (change.amount <= 0 || change.item != PrizeItem) return WalletRefused(context.db, wallet, "amount");
    if (wallet.coins < change.amount) return WalletRefused(context.db, wallet, "too-few-coins");
    WalletRow next = wallet;
    next.coins -= change.amount;
    next.lastTx = -change.amount;
    // What the coins pay for comes in a request of its own, which uses this payment up.
    AddPayment(context.db, wallet.uid, change.amount, change.txid, context.clock.Now());
    return ApplyWalletChange(context, next, change);
}

}  // namespace

ScriptAnswer UpdateCoins(const ScriptContext& context) {
    const ScriptRequest& query = context.request;
    const std::optional<int64_t> coins = IntParam(query, "coins");
    const std::optional<int64_t> consumable = IntParam(query, "consumableType");
    const std::optional<int64_t> item = IntParam(query, "item");
    const std::optional<int64_t> operation = IntParam(query, "operationType");
    if (!coins || !IntParam(query, "coinsAcc") || !consumable || !item || !operation)
        return RefusedWithoutWallet("bad-request");

    WalletRequest request;
    request.signedPrefix = query.Param("uid") + query.Param("coins") + query.Param("coinsAcc") +
                           query.Param("consumableType") + query.Param("item") + query.Param("operationType") +
                           query.Param("deviceUID");
    request.change = {ChangeName("coins", *operation), *coins, *item, ""};
    request.changesWallet = *operation != WalletOperation::Get && *operation != WalletOperation::HaveEnough;
    const CheckedWallet checked = CheckWalletRequest(context, std::move(request));
    if (checked.answer) return *checked.answer;
    const WalletRow& wallet = checked.wallet;
    if (*consumable != CoinsConsumable) return WalletRefused(context.db, wallet, "consumable");
    switch (*operation) {
    case WalletOperation::Get: return WalletAccepted(context.db, wallet);
    case WalletOperation::HaveEnough:
        if (*coins < 0 || wallet.coins < *coins) return WalletRefused(context.db, wallet, "too-few-coins");
        return WalletAccepted(context.db, wallet);
    case WalletOperation::Take: return Pay(context, wallet, checked.change);
    case WalletOperation::Add: return Credit(context, wallet, checked.change);
    // The server decides the starting wallet.
    case WalletOperation::SetOnStart: return WalletRefused(context.db, wallet, "set-on-start");
    default: return WalletRefused(context.db, wallet, "operation");
    }
}

}  // namespace LocalServer
