/*
 * Builds the text answers of the account scripts from a wallet row and a few queries for its rank.
 * The wallet line comes first and the RES line last, and a refusal also has status 200, so only
 * the RES line and the verdict tell the two apart.
 */
#include "server/scripts/account_reply.h"

#include "server/http/reply.h"
#include "server/tables/wallet_rows.h"

#include <cstdio>

namespace LocalServer {

namespace {

std::string Rating(double rating) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", rating);
    return text;
}

// The fields are told apart by position alone, so their order and the "-" between the skills and
// coinsAcc must stay. The ranks are queried anew for each reply.
Reply::Record WalletRecord(Connection& db, const WalletRow& wallet) {
    const auto text = [](int64_t value) { return std::to_string(value); };
    return {"PRP:",
            text(wallet.coins),
            text(wallet.attempts),
            text(wallet.skis),
            text(wallet.suit),
            text(wallet.equip),
            text(wallet.stab),
            "-",
            text(wallet.coinsAcc),
            Rating(wallet.rating),
            text(RankOf(db, wallet.rating)),
            text(RankedAccounts(db)),
            text(wallet.lastTx),
            text(wallet.version)};
}

}  // namespace

ScriptAnswer WalletAccepted(Connection& db, const WalletRow& wallet, std::string_view verdict,
                            const std::optional<std::string>& accountSecret) {
    std::vector<Reply::Record> records = {WalletRecord(db, wallet), {"REG:", "1", "-"}};
    // Only a reply that hands out a new secret has this line, between REG and RES.
    if (accountSecret) records.push_back({"ACC:", *accountSecret, "-"});
    records.push_back({"RES:", "1", "-"});
    return {200, Reply::Lines(records), std::string(verdict)};
}

ScriptAnswer WalletRefused(Connection& db, const WalletRow& wallet, std::string_view reason,
                           std::optional<std::string_view> verdict) {
    const std::string body =
        Reply::Lines({WalletRecord(db, wallet), {"REG:", "1", "-"}, {"RES:", "0", std::string(reason)}});
    // A given verdict replaces only the logged one; the body still carries `reason`.
    return {200, body, verdict ? std::string(*verdict) : Verdict::Refused(reason)};
}

ScriptAnswer RefusedWithoutWallet(std::string_view reason) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}), Verdict::Refused(reason)};
}

}  // namespace LocalServer
