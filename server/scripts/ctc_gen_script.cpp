/*
 * Turns a payment already in the ledger into a custom trophy code. GenerateCtCode checks the form
 * and hash of the request, then the account and its device, then the price, and only then consumes
 * the payment and stores the code with that payment's id. Nothing is written before
 * ConsumePayment, so a refusal on the way there leaves the payment as it was. The code is drawn
 * before the payment is consumed, because the payment is marked with the code it went to.
 */
#include "server/scripts/ctc_gen_script.h"

#include "engine/crypto/crypto.h"
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/script_table.h"
#include "server/server_clock.h"
#include "server/tables/account_rows.h"
#include "server/tables/ct_code_rows.h"
#include "server/tables/payment_rows.h"

namespace LocalServer {

namespace {

constexpr size_t CodeLength = 12;

// Without a verdict of its own a refusal gets one made from the reason; the answer's body carries
// the reason either way.
ScriptAnswer Refused(std::string_view reason, std::optional<std::string_view> verdict = std::nullopt) {
    return {200, Reply::Lines({{"RES:", "0", std::string(reason)}}),
            verdict ? std::string(*verdict) : Verdict::Refused(reason)};
}

// Only the two exact spellings count. Any other text, "true" included, gives nothing and ends as
// "bad-request" instead of passing for a single tournament.
std::optional<bool> MultiParam(const ScriptRequest& request) {
    const std::string text = request.Param("multi");
    if (text == "True") return true;
    if (text == "False") return false;
    return std::nullopt;
}

// Upper-case letters and digits, drawn from the system's secure source.
std::string FreshCode() {
    // The alphabet has 36 characters, so a byte of 40 picks index 4, the letter E.
    static constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string code;
    for (uint8_t byte : Crypto::RandomBytes(CodeLength)) code += Alphabet[byte % Alphabet.size()];
    return code;
}

}  // namespace

// The `upto` must match a row exactly: 5 with multi costs 500000 and without it 50000, while 10
// finds no row and has no price.
std::optional<int64_t> CtCodePrice(bool multi, int64_t upto) {
    static constexpr struct {
        int64_t upto, single, multi;
    } Prices[] = {{1, 25000, 250000}, {5, 50000, 500000}, {30, 100000, 1000000}};
    for (const auto& price : Prices)
        if (price.upto == upto) return multi ? price.multi : price.single;
    return std::nullopt;
}

ScriptAnswer GenerateCtCode(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string uid = request.Param("uid");
    const std::optional<int64_t> paid = IntParam(request, "paid");
    const std::optional<bool> multi = MultiParam(request);
    const std::optional<int64_t> upto = IntParam(request, "upto");
    if (!paid || !multi || !upto) return Refused("bad-request");
    // The hash covers the parameters as they were sent, not the numbers parsed from them, since
    // another spelling of the same number would give another hash.
    const std::string signedText =
        uid + request.Param("paid") + request.Param("multi") + request.Param("upto") + context.config.secretKey;
    if (request.Param("hash") != Crypto::Md5Hex(signedText)) return Refused("bad-hash", Verdict::BadHash);

    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (!account) return Refused("no-account");
    if (account->did != request.Param("did")) return Refused("other-device");
    // An offer without a price compares as nothing against a paid amount that is known to be
    // there, so an unlisted `upto` is refused by this line too.
    if (CtCodePrice(*multi, *upto) != paid) return Refused("price");
    const std::string payToken = request.Param("pay");
    // Below, an empty token stands for a request that names no payment, so a strict server has to
    // stop here when the token is missing.
    if (context.config.strict && payToken.empty()) return Refused("no-pay-token");

    const int64_t now = context.clock.Now();
    const std::string code = FreshCode();
    const std::optional<int64_t> payment =
        ConsumePayment(context.db, uid, *paid, std::string(Scripts::CtcGen) + ":" + code, now,
                       context.config.strict ? payToken : std::string());
    if (!payment) return Refused("no-payment");
    AddCtCode(context.db, {code, uid, *multi, *upto, *paid, *payment, now});
    return {.body = Reply::Lines({{"RES:", "1", code}})};
}

}  // namespace LocalServer
