// ButtonManagerv5: the button of a leaderboard row; a tap opens the info window of the user whose
// id the row's label "UID" holds.
#pragma once

#include "engine/core/component.h"

class ButtonManagerv5 : public Component {
public:
    void Start() override;
    void OpenUserStatsWindow();
};
