// CompetitorsManager: the competitors of a match in the order they were added. It adds and finds
// them, gives the starting order of a series, sorts by the hill total, the overall score, the
// league points or the starting number with fixed tie-breaks, and hands out places.
#pragma once

#include "competition/match/competitor_member.h"

#include <memory>
#include <string>
#include <vector>

class MatchModel;

enum class SortingOrder { SCORE = 0, SCORES_ALL = 1, POINTS = 2, STARTING_NUMBER = 3 };
enum class Sorting { DESC = 0, ASC = 1 };

class CompetitorsManager {
public:
    // The results table in its cup mode gives every row its own place (the results screens set it).
    static inline bool cupTableMode = false;

    explicit CompetitorsManager(MatchModel* match) : MM(match) {}
    CompetitorsManager(const CompetitorsManager&) = delete;
    CompetitorsManager& operator=(const CompetitorsManager&) = delete;

    // Sets the competitor's kind (online: PLAYER for the own client id, ENEMY for any other;
    // offline CPU and PLAYER stay, any other kind becomes ENEMY), gives it one fresh result per
    // hill of the match and appends it. The competitor lives as long as it is in the list.
    CompetitorMember* Add(CompetitorMember competitor);
    void Remove(const CompetitorMember* competitor);
    int Count() const { return static_cast<int>(players.size()); }
    void ClearList() { players.clear(); }
    // The own network client id in a network game (0 while no match server is connected); 0 in
    // any other game.
    static uint16_t MyID();

    // In list order, other humans left out when asked. Sorting the copy leaves the list alone.
    std::vector<CompetitorMember*> GetAllPlayersList(bool ignoreEnemies) const;
    // The first series by starting number; any other series by the hill total ascending, the
    // leader last. Everyone of the first series jumps in the second.
    std::vector<CompetitorMember*> GetStartingOrder(bool ignoreEnemies) const;
    // Sorts the list (all competitors when none) in place with a strict weak ordering: the value,
    // then the starting number as the tie-break, then the client id; a value that is not a
    // number goes last.
    std::vector<CompetitorMember*> SortBy(SortingOrder order, Sorting sorting,
                                          std::vector<CompetitorMember*>* list = nullptr) const;
    // Whether a before b.
    bool Before(const CompetitorMember& a, const CompetitorMember& b, SortingOrder order, Sorting sorting) const;

    bool HasPlayerOfID(uint16_t id) const;
    bool HasPlayerOfUID(const std::string& uid) const;
    // The single competitor with that client id; none when there is none or more than one.
    CompetitorMember* GetPlayerOfID(uint16_t id) const;
    // The local player's competitor, or none: online the one of the own client id; offline the
    // first human played on this device, whose client id is its list slot (a list's slot 0 may be
    // a computer whose id equals the own client id).
    CompetitorMember* GetPlayer() const;

    // Places by the order, best first: equal values share a place and the next value gets its
    // index + 1; in the cup table mode everyone gets its own. SCORE writes the places on the
    // current hill (and its league points), SCORES_ALL and POINTS the cup position.
    void RozdajPozycje(SortingOrder order);
    // New starting numbers 0 .. by the standings ascending: the weakest first, the leader last.
    void UpdateStartingNumbers(SortingOrder order);
    // The value the places are handed out by.
    float ValueOf(const CompetitorMember& c, SortingOrder order) const;

    void Print(const std::vector<CompetitorMember*>& list) const;

    static void Reset() { cupTableMode = false; }

private:
    int CurrentHill() const;
    bool IsFirstSeries() const;

    std::vector<std::unique_ptr<CompetitorMember>> players;
    MatchModel* MM = nullptr;
};
