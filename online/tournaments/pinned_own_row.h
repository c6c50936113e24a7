// PinnedOwnRow: the player's own row that the results table pins under a tournament's results page
// when the page does not hold the player. The printer only points at it, so it is kept here for as
// long as it is pinned.
#pragma once

#include "competition/match/competitor_member.h"

#include <optional>

class PinnedOwnRow {
public:
    static void Pin(CompetitorMember row);
    // Nothing pinned any more.
    static void Clear();
    static const CompetitorMember* Pinned() { return row ? &*row : nullptr; }
    // The process-state reset calls it.
    static void Reset();

private:
    static inline std::optional<CompetitorMember> row;
};
