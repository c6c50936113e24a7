/*
 * Reads the world records reply line by line and stores each record as soon as its line has passed
 * the checks, so an error further down undoes nothing.
 */
#include "online/scores/world_records_reply.h"

#include "engine/core/log.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "online/replies/reply_records.h"

#include <optional>
#include <string>

void StoreWorldRecords(std::string_view reply) {
    for (const ReplyFields& line : ReadRecords(reply, '\n')) {
        // An empty line arrives as a single empty field and must be skipped before the count below
        // rejects it.
        if (line.size() == 1 && line[0].empty()) continue;
        if (line.size() < 4) {
            Log::Error("RECORDS ERROR: a world record needs 4 fields: " + std::string(line[0]));
            return;
        }
        const std::optional<int> cid = TextToInt(line[0]);
        const std::optional<int> hid = TextToInt(line[1]);
        const std::optional<float> distance = TextToFloat(line[3]);
        if (!cid || !hid || !distance) {
            Log::Error("RECORDS ERROR: a world record's number does not parse: " + std::string(line[0]));
            return;
        }
        // "3\t1\tAnn\t120.5" stores holder Ann with 120.5 for CID 3, HID 1.
        GlobalVariables::SetHillGlobalRecord(DataModel::HillType::BUILT_IN, *cid, *hid, line[2], *distance);
    }
}
