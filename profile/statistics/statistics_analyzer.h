// StatisticsAnalyzer: the background statistics of play, on "ManagerHelper": the seconds spent in
// the game (5 more every 5 s while it is there), the notification dots that tell the player which
// skill level-ups the coins already pay for, and the countdown of the home scene's easy-mode check.
#pragma once

#include "engine/core/component.h"
#include "foundation/player/level.h"

class StatisticsAnalyzer : public Component {
public:
    static constexpr const char* timespendpref = "IN-GAME_TIME_SPENT";
    static constexpr const char* EasyPromptKey = "CountDownEasyPrompt";
    static constexpr float TimeStep = 5;

    static StatisticsAnalyzer* Find();

    void Start() override;

    void RunOnHome();
    void RefreshStatsCall();
    void CheckLevelStats();
    static bool CheckIfCanUpgradeLevel(Level kind);
    void CheckStatsEasyMode();
    void TimeSpentCalculation();
};
