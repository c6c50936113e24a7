// The query of the player's result in a tournament competition: who sends it, the stored best
// result as it is, and the signature over the name, the score and the two ids.
#pragma once

#include "competition/tournament/tc_result_data.h"

#include <string>

struct TCResultSender {
    std::string name;
    std::string uid;
    std::string did;
    int level = 0;
    int rating = 0;
    std::string system;
};

// What follows the "?" of the script's address; the ids are those the result was asked for.
std::string TCResultQuery(const TCResultSender& sender, const TCResultData& result, int tid, int cid);
