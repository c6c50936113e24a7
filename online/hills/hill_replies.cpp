/*
 * Turns the text replies about online hills into small result values, using the shared record
 * helpers for the answers and the hill file reader for a downloaded hill.
 */
#include "online/hills/hill_replies.h"

#include "foundation/helpers/helper_functions.h"
#include "online/replies/reply_checks.h"
#include "online/replies/reply_records.h"

namespace {

constexpr std::string_view ResKey = "RES:";

}  // namespace

HillAnswer ReadHillAnswer(std::string_view reply) {
    const std::string lines = HelperFunctions::ReplaceBRwithNewline(reply);
    // The first RES record with a second field decides. "RES:\t0\tfull" gives {false, "full"}, and
    // a value other than "1" counts as a refusal.
    for (const ReplyFields& record : ReadRecords(lines, '\n')) {
        if (!HasKey(record, ResKey) || record.size() < 2) continue;
        const std::string reason = record.size() > 2 && record[1] != "1" ? std::string(record[2]) : "";
        return {record[1] == "1", reason};
    }
    return {};
}

HillDownload ReadHillDownload(std::string_view reply) {
    // For a RES reply `read` stays empty, so look at `refusal` first.
    if (reply.starts_with(ResKey)) return {ReadHillAnswer(reply), {}};
    return {std::nullopt, HillSerialization::Deserialize(reply, true)};
}

std::string RefusalText(const HillAnswer& answer, std::string_view withoutReason) {
    if (answer.reason.empty()) return std::string(withoutReason);
    return "ERROR: " + answer.reason;
}

std::optional<int> ReadHillVote(std::string_view reply) { return ReadInt(reply); }
