/*
 * Writes a result to the info log as one line; attempts and build_index are left out.
 */
#include "competition/tournament/tc_result_data.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"

void TCResultData::Print() const {
    Log::Info("TCResultData: " + FormatFloat(m1) + " : " + FormatFloat(m2) + " : " + FormatFloat(score) + " : " +
              std::to_string(tid) + " : " + std::to_string(cid) + " : " + hill_uid);
}
