// The rows of a tournament's results page as competitors of the current match: one row of the
// server's page, the player's own stored best result pinned under the list, and the empty rows
// that pad the list to ten. Each keeps its results in five slots: slot 4 the competition's jumps,
// slot 0 the standings' points (and, in the standings, their score).
#pragma once

#include "competition/match/competitors_manager.h"
#include "competition/tournament/tc_result_data.h"
#include "online/replies/reply_records.h"

#include <string>

struct TCResultsPage {
    static constexpr int RowFields = 19;
    static constexpr int Slots = 5;
    static constexpr int ResultSlot = 4;
    static constexpr int LeastRows = 10;
    static constexpr uint16_t OwnRowNumber = 10098;
};

// Appends the page's row (at least TCResultsPage::RowFields fields) as the `number`-th competitor;
// PLAYER when it is the player's own user id. In the standings the overall score comes from the row.
CompetitorMember* AddResultsRow(CompetitorsManager& list, const ReplyFields& row, int number, bool standings,
                                const std::string& ownUid);
// Appends an empty row, numbered index + 1, which the results table shows as an empty line.
CompetitorMember* AddEmptyResultsRow(CompetitorsManager& list, int index);

struct OwnResultsRow {
    std::string uid;
    std::string name;
    DataModel::Countries nation = DataModel::Countries::UNKNOWN;
    float rating = 0;
    int ranking = 0;
    int level = 0;
};
// The player's own row, of its stored best result, with no place known.
CompetitorMember OwnResultsMember(const OwnResultsRow& who, const TCResultData& best);
