// Area ui/tournament: the cup scene's panels of a custom tournament: the information panel, its
// details pop-up, the results tab bar and the small labels fed from the server's data.
// TCInfoTexts: what the information panel shows for a tournament record, worked out from the
// record alone: the title, the lines of its state with the clock they run, the join question and
// the requirements a player falls short of. TCInfoManager writes them onto its objects.
#pragma once

#include "competition/tournament/custom_tournament_config.h"

#include <optional>
#include <string>

namespace TCInfoTexts {

// A line of the panel: its text, or none when the line is inactive.
using Line = std::optional<std::string>;

struct StateView {
    std::string title;
    Line tit, status, hill, creator, duration, winner;
    // The creator's line opens the hill creator's user info; the winner's line the winner's.
    bool creatorOpensUser = false;
    bool winnerOpensUser = false;
    bool timerShown = false;
    std::string timerLabel;
    // The clock counts these seconds down; at zero and every 5 s after, it fetches the tournament
    // again when `refreshes`.
    int clockSeconds = 0;
    bool refreshes = false;
};

StateView ForState(const CustomTournamentConfig& t);
// "DO WANT TO JOIN TOURNAMENT ALPS FOR 50 COINS?", without the coins when joining is free.
std::string JoinQuestion(const CustomTournamentConfig& t);
// The tournament's requirements, each that it sets: "REQUIRED LEVEL: 5 - 10, REQUIRED RATING: ...".
std::string RequirementText(const CustomTournamentConfig& t);
// A money value in a rich-text label: the coin sprite and the number.
std::string Money(int value);

}  // namespace TCInfoTexts
