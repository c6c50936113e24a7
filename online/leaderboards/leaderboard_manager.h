// LeaderboardManager: the statistics scene's selector of the leaderboard's type and page, with
// its title; the leaderboards client reads them before each page request.
#pragma once

#include "engine/core/component.h"

#include <string>

class LeaderboardManager : public Component {
public:
    static constexpr const char* StoredTypeKey = "LOAD_LEADERBOARDS_TYPE";
    static constexpr int LastPage = 99;
    static constexpr int TypesCount = 4;

    int iterator = 0;  // the page, 0..99
    int type = 0;      // RECORDS 0, RATING 1, COINS 2, JUMPS 3

    // Outside the statistics scene the selector stays idle. It takes the stored type as it is made,
    // so that a request of the scene's schedule before its first frame asks for that type.
    void Awake() override;
    void Start() override;

    void Refresh();
    int GetLeaderboardPage() const { return iterator; }
    int GetLeaderboardType() const { return type; }
    void SwitchLeaderboard(bool up);
    void SwitchLeaderboardType(bool up);
    static std::string GetTitle(int type);

private:
    void Bind(const char* path, bool up, void (LeaderboardManager::*step)(bool));
};
