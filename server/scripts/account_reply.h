// The replies of the account scripts: for an account with a wallet, its wallet ("PRP:", the
// rating with two decimals, the rank by rating among the ranked accounts, their number, the last
// coin change and the wallet version), its registration ("REG:") and the verdict ("RES:" 1, or 0
// with the reason). A request that names no account, or another device's, hears the verdict alone.
#pragma once

#include "server/scripts/script.h"

#include <optional>
#include <string>
#include <string_view>

namespace LocalServer {

struct WalletRow;

// The verdict a retried request gets: answered as accepted, nothing applied again.
constexpr std::string_view DuplicateVerdict = "duplicate";

ScriptAnswer WalletAccepted(Connection& db, const WalletRow& wallet, std::string_view verdict = Verdict::Ok,
                            const std::optional<std::string>& accountSecret = std::nullopt);
// RES 0 with `reason`; the verdict is "refused:" + reason unless one is given.
ScriptAnswer WalletRefused(Connection& db, const WalletRow& wallet, std::string_view reason,
                           std::optional<std::string_view> verdict = std::nullopt);
// RES 0 without a wallet.
ScriptAnswer RefusedWithoutWallet(std::string_view reason);

}  // namespace LocalServer
