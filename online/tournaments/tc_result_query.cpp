/*
 * Builds the query that reports a stored tournament result, putting the sender, the result and a
 * hash into one parameter list.
 */
#include "online/tournaments/tc_result_query.h"

#include "foundation/helpers/invariant_text.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"

std::string TCResultQuery(const TCResultSender& sender, const TCResultData& result, int tid, int cid) {
    // Score and ids are made text once, because the hash and the parameters must carry identical
    // characters. For tid 7 and cid 3, "7" and "3" are hashed after the name and the score, then
    // sent as tid and hill_id.
    const std::string score = FloatToText(result.score);
    const std::string tidText = IntToText(tid);
    const std::string cidText = IntToText(cid);
    return RequestParameters()
        .Text("name", sender.name)
        .Text("uid", sender.uid)
        .Text("did", sender.did)
        .Int("level", sender.level)
        .Int("rating", sender.rating)
        .Text("score", score)
        .Float("length1", result.m1)
        .Float("length2", result.m2)
        .Int("attempts", result.attempts)
        .Int("bi", result.build_index)
        .Text("sys", sender.system)
        .Text("hash", RequestHash({sender.name, score, tidText, cidText}))
        .Text("tid", tidText)
        .Text("hill_id", cidText)
        .Text("hill_uid", result.hill_uid)
        .Query();
}
