// TCInfoPopUpManager: the details pop-up of a custom tournament, opened from the information
// panel's "TCINFO": every setting a player weighs before joining (times, competitions, attempts,
// requirements, rewards), the player's own attempts in its current competition, and the earnings
// its founder alone sees.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/component.h"

class GameObject;

class TCInfoPopUpManager : public Component {
public:
    // The window's height for the pop-up, where the screen is tall enough.
    static constexpr float WindowHeight = 1450;

    // A pop-up made from the template, filled for `ct`, in a clean window.
    static void Open(const CustomTournamentConfig& ct);
    // The tournament's whole duration: its competitions and the breaks between them.
    static int TotalDurationSeconds(const CustomTournamentConfig& ct);

    void FillPopUp(const CustomTournamentConfig& ct);
    // Once in its window, the rows whose texts wrap grow to hold them.
    void Start() override;
};
