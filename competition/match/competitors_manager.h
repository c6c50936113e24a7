// Area competition/match: one competition's hills, state and competitors.
// CompetitorsManager: the competitors of a match in starting order, with their states and their
// results per hill, and the places handed out from those results.
#pragma once

#include "hill/records/data_model.h"

#include <string>
#include <vector>

struct PlayerState {
    enum class State { NONE = 0, WAITING = 1, START = 2, FLYING = 3, LANDED = 4, ENDED = 5, LEFT = 6 };
    static const char* Name(State state);
};

enum class Participant { CPU = 0, PLAYER = 1, ENEMY = 2 };

// One competitor's result on one hill; a length of -1 means the jump has not happened.
struct CompetitorResult {
    int ResultID = 0;
    float Length1 = -1;
    float Score1 = 0;
    float Length2 = -1;
    float Score2 = 0;
    float OverallScore = 0;
    int Position = 0;
};

struct CompetitorMember {
    std::string UID;
    int ID = 0;       // network client id
    int localID = 0;  // slot in the competitor list
    std::string name;
    DataModel::Countries nation = DataModel::Countries::UNKNOWN;
    Participant participant = Participant::CPU;
    int startingNumber = 0;
    int orderNumber = 0;
    PlayerState::State state = PlayerState::State::NONE;
    int matchState = 0;  // the MatchState::State the competitor is in
    bool isReady = false;
    bool isSpectator = false;
    bool isMine = false;
    std::vector<CompetitorResult> results;

    void UpdateState(PlayerState::State newState) { state = newState; }
};

class CompetitorsManager {
public:
    enum class PlacesBy { SCORES_ALL, POINTS };

    std::vector<CompetitorMember> competitors;

    void AddPlayer(CompetitorMember member) { competitors.push_back(std::move(member)); }
    // The competitors by starting number; other humans (who jump on their own devices) left out
    // when asked.
    std::vector<CompetitorMember*> GetStartingOrder(bool ignoreEnemies);
    CompetitorMember* GetPlayer();
    // Places by the sum of the hill totals, highest first.
    void RozdajPozycje(PlacesBy by);
    // New starting numbers for the next hill, weakest of the standings first, so that the leader
    // jumps last. Everyone is renumbered, other humans too.
    void UpdateStartingNumbers(PlacesBy by);
};
