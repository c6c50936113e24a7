// registration_updater.php: binds a new account to the device that registers it and opens its
// wallet with the server's starting wallet. The values the client sends in "data" (its wallet
// before registration) stay in the request log and are never used; a strict server signs them
// all and hands the new account its secret, which every later handshake proves.
#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/account_reply.h"
#include "server/scripts/account_scripts.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"

#include <algorithm>
#include <vector>

namespace LocalServer {

namespace {

constexpr size_t AccountSecretLength = 32;
// The values of "data" a compat client signs.
constexpr size_t CompatSignedValues = 4;

std::string NewAccountSecret() {
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // Bytes past the last whole multiple of the alphabet are drawn again, so every character is
    // as likely as the others.
    constexpr uint8_t Fair = 256 - 256 % Alphabet.size();
    std::string secret;
    while (secret.size() < AccountSecretLength) {
        for (uint8_t byte : Crypto::RandomBytes(AccountSecretLength))
            if (byte < Fair && secret.size() < AccountSecretLength) secret += Alphabet[byte % Alphabet.size()];
    }
    return secret;
}

std::string SignedText(const ScriptContext& context) {
    const ScriptRequest& query = context.request;
    const std::string uid = query.Param("uid");
    const std::string data = query.Param("data");
    std::vector<std::string_view> values;
    for (size_t at = 0; !data.empty() && at <= data.size();) {
        const size_t comma = std::min(data.find(',', at), data.size());
        values.push_back(std::string_view(data).substr(at, comma - at));
        at = comma + 1;
    }
    const size_t signedValues = context.config.strict ? values.size() : std::min(values.size(), CompatSignedValues);
    std::string signedText = uid;
    for (size_t i = 0; i < signedValues; ++i) signedText += values[i];
    return signedText + query.Param("operationType") + query.Param("deviceUID") + Crypto::Md5Hex(uid);
}

bool SignedWithSessionKey(const ScriptContext& context) {
    const std::string uid = context.request.Param("uid");
    const std::string signedText = SignedText(context);
    const std::string hash = context.request.Param("hash");
    const std::vector<std::string> keys = ValidSessionKeys(context.db, uid, context.clock.Now());
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) {
        return key != "-1" && Crypto::HmacSha256Hex(key, signedText) == hash;
    });
}

WalletRow StartingWalletOf(const std::string& uid, const StartingWallet& start) {
    WalletRow wallet;
    wallet.uid = uid;
    wallet.coins = start.coins;
    wallet.attempts = start.attempts;
    wallet.skis = start.skis;
    wallet.suit = start.suit;
    wallet.equip = start.equip;
    wallet.stab = start.stab;
    return wallet;
}

}  // namespace

ScriptAnswer UpdateRegistration(const ScriptContext& context) {
    const ScriptRequest& query = context.request;
    const std::string uid = query.Param("uid");
    const std::string did = query.Param("deviceUID");
    if (IntParam(query, "operationType") != WalletOperation::SetOnStart || uid.empty() || did.empty())
        return RefusedWithoutWallet("bad-request");
    std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (account && account->did != did) return RefusedWithoutWallet("other-device");
    std::optional<WalletRow> wallet = FindWallet(context.db, uid);
    if (!SignedWithSessionKey(context)) {
        if (!wallet) return {200, RefusedWithoutWallet("bad-hash").body, std::string(Verdict::BadHash)};
        return WalletRefused(context.db, *wallet, "bad-hash", Verdict::BadHash);
    }

    const int64_t now = context.clock.Now();
    std::optional<std::string> newSecret;
    if (!account || (context.config.strict && account->secret.empty())) {
        AccountRow created = account.value_or(AccountRow{uid, did, query.Param("deviceModel")});
        if (!account) created.createdAt = now;
        if (context.config.strict) newSecret = created.secret = NewAccountSecret();
        PutAccount(context.db, created);
    }
    if (!wallet) {
        wallet = StartingWalletOf(uid, context.config.wallet.start);
        PutWallet(context.db, *wallet);
        AppendWalletVersion(context.db, *wallet, {"registration", 0, 0, ""}, now);
    }
    return WalletAccepted(context.db, *wallet, Verdict::Ok, newSecret);
}

}  // namespace LocalServer
