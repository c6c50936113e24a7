/*
 * Keeps the records a player uploads and answers the record lists of the hills a request picks. An
 * upload passes the ban check and the parse, then RecordRefusal judges each record before
 * PutRecord stores it with its mark. The two list scripts load the picks through PicksOf and
 * filter the database's rows with Picked, so the reply follows the order of the rows and not that
 * of the payload.
 */
#include "server/scripts/record_scripts.h"

#include "server/http/reply.h"
#include "server/http/script_request.h"
#include "server/scripts/record_payloads.h"
#include "server/tables/account_rows.h"
#include "server/tables/built_in_hills.h"
#include "server/tables/record_rows.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace LocalServer {

namespace {

using HillPicks = std::set<std::pair<int64_t, int64_t>>;

// The status stays 200 and the body empty; the reason goes into the verdict alone.
ScriptAnswer Refusal(std::string_view reason) { return {200, "", Verdict::Refused(reason)}; }

// Why a record is not believed, or nothing when it is.
std::optional<std::string_view> RecordRefusal(const RecordRow& record) {
    // A hill without a bound is one that is not known. A distance equal to the bound still passes.
    const std::optional<double> bound = RecordBound(static_cast<int>(record.cid), static_cast<int>(record.hid));
    if (!bound) return "unknown-hill";
    if (record.distance > *bound) return "distance";
    return std::nullopt;
}

std::optional<HillPicks> PicksOf(const ScriptContext& context) {
    const auto picks = ReadHillPicksPayload(context.request.PayloadField("hill_picks"));
    if (!picks) return std::nullopt;
    // The set makes Picked a quick lookup, and a hill picked twice counts once.
    return HillPicks(picks->begin(), picks->end());
}

bool Picked(const HillPicks& picks, const RecordRow& record) { return picks.contains({record.cid, record.hid}); }

// The records must all be of one hill and not empty, since front() supplies the header's ids.
// GetTopRecords ensures this by pushing a record right after it opens a group.
std::string TopOfHill(const std::vector<RecordRow>& records) {
    std::string newest;
    // Dates are compared as text, character by character.
    for (const RecordRow& record : records) newest = std::max(newest, record.date);
    std::vector<Reply::Record> lines = {
        {std::to_string(records.front().cid), std::to_string(records.front().hid), newest}};
    for (const RecordRow& record : records)
        lines.push_back({record.name, NumberText(record.distance) + " m", NumberText(record.windStrength) + " m/s",
                         record.uid, record.date, record.version});
    return Reply::Lines(lines);
}

}  // namespace

ScriptAnswer UploadRecords(const ScriptContext& context) {
    const std::string uid = context.request.Param("uid");
    const std::optional<AccountRow> account = FindAccount(context.db, uid);
    if (account && account->banRival) return Refusal("banned");
    std::optional<std::vector<RecordRow>> records = ReadRecordsPayload(context.request.PayloadField("recordsData"));
    if (!records) return Refusal("bad-payload");

    std::optional<std::string_view> firstRefusal;
    for (RecordRow& record : *records) {
        if (record.cid < 0 || record.distance <= 0) continue;
        // The payload's rows carry no uid, so the request's is set before the row is stored.
        record.uid = uid;
        const std::optional<std::string_view> refusal = RecordRefusal(record);
        record.refused = refusal.has_value();
        // The loop goes on after a refusal: if the second and fourth of five records are refused,
        // all five are stored and the second's reason becomes the verdict.
        if (refusal && !firstRefusal) firstRefusal = refusal;
        PutRecord(context.db, record);
    }
    if (firstRefusal) return Refusal(*firstRefusal);
    return {};
}

ScriptAnswer GetWorldRecords(const ScriptContext& context) {
    const std::optional<HillPicks> picks = PicksOf(context);
    if (!picks) return Refusal("bad-payload");
    std::vector<Reply::Record> lines;
    for (const RecordRow& record : WorldRecords(context.db))
        if (Picked(*picks, record))
            lines.push_back(
                {std::to_string(record.cid), std::to_string(record.hid), record.name, NumberText(record.distance)});
    return {.body = Reply::Lines(lines)};
}

ScriptAnswer GetTopRecords(const ScriptContext& context) {
    const std::optional<HillPicks> picks = PicksOf(context);
    if (!picks) return Refusal("bad-payload");
    // Ordered by hill, so that each hill's records come together.
    std::vector<std::vector<RecordRow>> hills;
    for (const RecordRow& record : TopRecords(context.db)) {
        if (!Picked(*picks, record)) continue;
        // A new group opens when the hill differs from that of the last group: rows of hills
        // (1,2), (1,2), (1,3) give a group of two and one of one. Rows not ordered by hill would
        // split a hill over several groups.
        if (hills.empty() || hills.back().front().cid != record.cid || hills.back().front().hid != record.hid)
            hills.emplace_back();
        hills.back().push_back(record);
    }
    std::vector<Reply::Record> texts;
    for (const std::vector<RecordRow>& hill : hills) texts.push_back({TopOfHill(hill)});
    return {.body = Reply::Records(Reply::Nul, texts)};
}

}  // namespace LocalServer
