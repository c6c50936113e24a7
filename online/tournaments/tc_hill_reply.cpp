/*
 * Walks the hill reply record by record, keeping the latest ids and uid, and offers a hill file to
 * the caller's function only while they match the current competition.
 */
#include "online/tournaments/tc_hill_reply.h"

#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/invariant_text.h"
#include "online/replies/reply_records.h"

#include <string>

bool WalkTCHillReply(std::string_view reply, const TCx& current, const std::function<bool(std::string_view)>& store) {
    const std::string lines = HelperFunctions::ReplaceBRwithNewline(reply);
    int tid = -1;
    int cid = -1;
    std::string huid;
    bool stored = false;
    for (const ReplyFields& record : ReadRecords(lines, '\0')) {
        if (record.size() < 2) continue;
        if (HasKey(record, "T_ID:")) {
            // A number that does not read becomes 0, while -1 means that no such record has come
            // yet.
            tid = TextToInt(record[1]).value_or(0);
        } else if (HasKey(record, "HILL_ID:")) {
            cid = TextToInt(record[1]).value_or(0);
        } else if (HasKey(record, "HILL_UID:")) {
            huid = std::string(record[1]);
        } else if (HasKey(record, "HILL_DATA:")) {
            // Returns what was stored so far, so a refused second file does not undo the success
            // of the first.
            if (!current.AreTheSame(tid, cid, huid) || !store(record[1])) return stored;
            stored = true;
        }
    }
    return stored;
}
