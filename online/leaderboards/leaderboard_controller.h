// LeaderboardController: the leaderboard table of the statistics scene ("Leaderboard"): ten rows
// filled from a page reply, and the player's own place and score.
#pragma once

#include "engine/core/component.h"

#include <string>

class LeaderboardController : public Component {
public:
    static constexpr const char* ObjectName = "Leaderboard";
    int fieldsQuantity = 10;

    void RefreshMyScoreText(int type);
    void ClearTable(int page);
    void UpdateTable(const std::string& message, int page, int type);
    void UpdateMyScore(int type);
    void SetButtonActive();
    void TaskOnClick() {}
};
