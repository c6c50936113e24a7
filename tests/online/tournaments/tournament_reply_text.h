// Reply texts of the tournament scripts for the tests: records of fields, and the data reply of a
// running tournament whose members and records a test changes one at a time.
#pragma once

#include "engine/serial/json.h"

#include <initializer_list>
#include <string>
#include <vector>

using ReplyRecord = std::vector<std::string>;

// Records joined by NUL, fields by TAB.
inline std::string ReplyOf(std::initializer_list<ReplyRecord> records) {
    std::string reply;
    for (const ReplyRecord& record : records) {
        if (!reply.empty()) reply += '\0';
        for (size_t i = 0; i < record.size(); ++i) reply += (i ? "\t" : "") + record[i];
    }
    return reply;
}

// Every member the tournament needs, of tournament 42 in its competition 1.
inline Json RunningTournamentJson() {
    return Json{{"tid", 42},
                {"name", "Alps"},
                {"season_id", -1},
                {"competitionsCount", 3},
                {"activePlayers", 7},
                {"ctc", "CODE1"},
                {"ticketsFree", 3},
                {"tickets", 10},
                {"status", 1},
                {"stateInternal", 1},
                {"startDate", "2024-03-05 18:30:00"},
                {"singleTimeMins", 60},
                {"attemptsFree", 3},
                {"attemptCost", 100},
                {"attemptPaidQuant", 2},
                {"attemptsPaid", 4},
                {"currentCompetitionID", 1},
                {"trialJumps", 2}};
}

inline std::string DataReply(const Json& tournament, std::initializer_list<ReplyRecord> records = {}) {
    std::string reply = ReplyOf({{"TCJSON:", WriteJson(tournament)}});
    const std::string rest = ReplyOf(records);
    if (!rest.empty()) reply += '\0' + rest;
    return reply;
}
