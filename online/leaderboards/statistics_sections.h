// StatisticsSections: the two sections of the statistics screen that the game's server fills, the
// leaderboards (the selector of type and page, the table of ten rows and the player's own rank) and
// the top records of the built-in hills, built into the screen's holders; and the screen's swipe
// field turning the leaderboard's pages and the records' hills.
#pragma once

#include "engine/ui/ui_node.h"

namespace StatisticsSections {

// The screen must be built (StatisticsScreen::Build with online set); laid out for the current
// screen's orientation.
void Build();

void BuildLeaderboards(UiNode holder, bool landscape);
void BuildRecords(UiNode holder, bool landscape);

}  // namespace StatisticsSections
