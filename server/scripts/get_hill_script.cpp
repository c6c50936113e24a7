/*
 * Answers the file of one listed hill, either to look at or, against a payment, to keep. The hill
 * is looked up before the payment is touched, so asking for one that is not listed costs nothing.
 * The download is counted only once ConsumePayment has found a payment.
 */
#include "server/config/server_config.h"
#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/account_check.h"
#include "server/scripts/hill_answers.h"
#include "server/scripts/hill_scripts.h"
#include "server/scripts/script_table.h"
#include "server/server_clock.h"
#include "server/tables/hill_rows.h"
#include "server/tables/payment_rows.h"

#include <optional>
#include <string>

namespace LocalServer {

ScriptAnswer GetHill(const ScriptContext& context) {
    const ScriptRequest& request = context.request;
    const std::string isDownload = request.Param("isDownload");
    // Any other spelling is refused, as it would otherwise fall through to the free view below.
    if (isDownload != "True" && isDownload != "False") return HillRefused("bad-request");
    const std::optional<int64_t> id = IntParam(request, "hill_id");
    const std::optional<HillRow> hill = id ? FindListedHill(context.db, *id) : std::nullopt;
    // A body too short to be a hill file is what the game reads as a hill that does not exist.
    if (!hill) return {200, "", Verdict::Refused("no-hill")};
    if (isDownload == "True") {
        // This text marks what the payment was used for: the script's name and the hill, ending in
        // ":17" for hill 17.
        const std::string by = std::string(Scripts::GetHill) + ":" + std::to_string(hill->id);
        if (!ConsumePayment(context.db, request.Param("uid"), HillPrice, by, context.clock.Now()))
            return HillRefused("no-payment");
        CountDownload(context.db, hill->id);
    }
    return {.body = Reply::Escaped(hill->xml)};
}

}  // namespace LocalServer
