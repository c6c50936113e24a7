/*
 * Matches a stored hill against the current competition and fills the reward maps from the fixed
 * prize tables.
 */
#include "competition/tournament/tcx.h"

#include "competition/match/competitor_member.h"

#include <cstddef>

namespace {

// Index 0 goes to place 1. Places already in the map are overwritten; places beyond the table
// stay.
template <size_t N>
void AddByPlace(std::map<int, int>& rewards, const std::array<int, N>& byPosition) {
    for (size_t i = 0; i < N; ++i) rewards[static_cast<int>(i) + 1] = byPosition[i];
}

}  // namespace

bool TCx::AreTheSame(int otherTid, int otherCid, const std::string& otherHuid) const {
    return tid == otherTid && cid == otherCid && huid == otherHuid;
}

void TCx::ConvertTournamentAwards() {
    AddByPlace(coinsRewardsonEach, PrizeValues::coinsForPosition);
    AddByPlace(coinsRewardsonEnd, PrizeValues::coinsForFinalResult);
}

// Leaves coinsRewardsonEnd as it was.
void TCx::ConvertSeasonAwards() {
    AddByPlace(pointsRewardsonEach, PrizeValues::pointsForPosition);
    AddByPlace(coinsRewardsonEach, PrizeValues::coinsForPosition);
}
