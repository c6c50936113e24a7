// Area competition/control: the competition's control on the persistent scores manager object
// "ScoresManager": its field, the rating of the player's jump, the coins, and the computer jumps.
// OpponentsData fills a new match with its competitors (the enabled and selected profiles of the
// competitor list in a tournament or season, else the player alone), keeps track of the current
// and the next athlete of a series, renumbers the starting order after a hill and finds the
// leader; at start-up it writes the built-in default competitor list.
#pragma once

#include "competition/match/match_model.h"
#include "engine/core/component.h"
#include "foundation/player/ski_jumper_profile.h"
#include "hill/records/color_s.h"

#include <utility>
#include <vector>

class OpponentsData : public Component {
public:
    static constexpr const char* DefaultProfileResource = "Players/default";
    static constexpr const char* DefaultListResource = "ListPlayers/default";

    static inline const ColorS red{1, 0, 0, 1};
    static inline const ColorS green{0, 1, 0, 1};
    static inline const ColorS blue{0, 0, 1, 1};
    static inline const ColorS yellow{1, 0.8901961f, 0, 1};

    CompetitorMember* currentAthlete = nullptr;
    CompetitorMember* nextAthlete = nullptr;
    int allCompetitors = 0;

    // Selects the default list when no enabled list is selected.
    static void CheckIfHasAnyListSelected();
    // "Players/default" as a profile; a new empty one when it cannot be read.
    static SkiJumperProfile GetDefaultProfile();
    // Stores "ListPlayers/default" as list 0 (its slot 0, the player's own, skipped once any list
    // exists), enables it and makes the list count at least 1.
    static void CreateDefaultList();
    static std::vector<ColorS> GetColorSet();
    // Entries 0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6 of the seven colours.
    static std::vector<ColorS> ConvertColorSet(const std::vector<ColorS>& set);

    // The match's competitors for its hills (the numbers have no effect).
    static void GenerateOpponents(int hillCount, int quantity);
    static void CreateDefaultPlayer(int hillCount);

    // The local player's competitor (CompetitorsManager::GetPlayer); none when the lookup fails.
    static CompetitorMember* GetPlayer();
    static int GetPlayerCupPosition();
    static std::vector<CompetitorMember*> GetAllPlayersList(bool ignoreEnemies);
    static std::vector<CompetitorMember*> GetStartingOrder(bool ignoreEnemies);

    // The first competitor of the starting order (other humans left out) that has not ENDED or
    // LEFT, and the next such one.
    void UpdateCurrentAndNextAthlete();
    static std::pair<CompetitorMember*, CompetitorMember*> FindCurrentAndNext(int* orderCount = nullptr);
    CompetitorMember* GetCurrentAthlete() const { return currentAthlete; }
    CompetitorMember* GetNextAthlete() const { return nextAthlete; }
    int GetStartingOrderCount() const { return allCompetitors; }
    // After a hill, when nobody is left to jump: new starting numbers by the standings, weakest
    // first (the overall score in a tournament, the league points otherwise).
    void UpdateStartingNumbers();
    static CompetitorMember* GetCurrentLeader();
    // Scores the jump where the match stands and hands out the places on the hill.
    static float SetPlayerScore(CompetitorMember& competitor, float distance, const Notes& notes,
                                const MatchIterator& at, int kPoint, bool disqualified);
    static void SetScoreDirectly(uint16_t clientId, const CompetitorResult& result);
    static void Print(const std::vector<CompetitorMember*>& list);

    static MatchModel* Match();
};
