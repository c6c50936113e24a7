/*
 * Builds the query of a trophy code order and reads the server's reply into granted or refused.
 * The two functions share no state; the caller sends the request between them.
 */
#include "online/sync/trophy_code_request.h"

#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/invariant_text.h"
#include "online/replies/reply_records.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"

#include <vector>

std::string TrophyCodeQuery(const TrophyCodeOrder& order) {
    const std::string paid = IntToText(order.paid);
    const std::string multi = BoolText(order.multi);
    const std::string upto = IntToText(order.upto);
    RequestParameters query;
    // The hash covers the texts of uid, paid, multi and upto in exactly this order, so a value
    // changed for the query must change in the hash too; did, bi and pay lie outside it.
    query.Text("uid", order.uid)
        .Text("did", order.did)
        .Int("bi", order.buildIndex)
        .Int("paid", order.paid)
        .Bool("multi", order.multi)
        .Int("upto", order.upto)
        .Text("hash", RequestHash({order.uid, paid, multi, upto}));
    if (!order.payment.empty()) query.Text("pay", order.payment);
    return query.Query();
}

TrophyCodeAnswer ReadTrophyCodeReply(std::string_view reply) {
    const std::string lines = HelperFunctions::ReplaceBRwithNewline(reply);
    for (const ReplyFields& record : ReadRecords(lines, '\n')) {
        // A bare "RES:" without a value does not end the search; a later complete record can still
        // answer.
        if (!HasKey(record, "RES:") || record.size() < 2) continue;
        const std::string detail = record.size() > 2 ? std::string(record[2]) : "";
        // Only the exact text "1" grants; any other value is a refusal that carries the third
        // field as its reason.
        return {record[1] == "1", detail};
    }
    return {};
}
