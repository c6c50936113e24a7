// TCInfoManager: the cup scene's information panel of the current custom tournament: its state,
// timer and the join, play, buy-attempts, previous and next buttons. The online services hand it
// every tournament they have read (SetData) and tell it when the competition's hill is stored
// (ShowStartButton). Its statics name the tournament, competition and results page the results
// requests ask for.
#pragma once

#include "competition/tournament/custom_tournament_config.h"
#include "engine/core/component.h"

class TCInfoManager : public Component {
public:
    static inline CustomTournamentConfig t;
    static inline int cid = 0;
    static inline int page = 0;
    static constexpr int results_on_one_page = 10;

    // Shows tournament `shown`.
    void SetData(const CustomTournamentConfig& shown);
    void RefreshData() { SetData(t); }
    // The play button or the button that buys attempts, as the attempts left decide; the delay is
    // not used.
    void ShowStartButton(float delay);
};
