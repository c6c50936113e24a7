// MatchModel: one competition of the current game: its hills, the position in it (which hill,
// which series), its state and its competitors, and the conditions a match server sends. The
// game modes create it with the game and the competition loop moves it forward.
#pragma once

#include "competition/match/competitors_manager.h"
#include "hill/records/hill_pick.h"

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

// The snowfall of a game: intensity 0..1, flake size and weight 0.1..1.
struct SnowConditions {
    float intensity = 0;
    float size = 0.1f;
    float weight = 0.1f;

    // Drawn from the shared random source.
    SnowConditions();
    SnowConditions(float intensity, float size, float weight) : intensity(intensity), size(size), weight(weight) {}
};

class MatchModel;

// Which hill and which series of it. Without qualification the series are 0 (first) and 1
// (second); with it 0 is the qualification, 1 the first and 2 the second series.
class MatchIterator {
public:
    uint16_t HillIterator = 0;
    uint16_t SeriesIterator = 0;
    bool WithQualifications = false;
    uint16_t HillSeriesCount = 2;
    MatchModel* MM = nullptr;

    MatchIterator() = default;
    MatchIterator(uint16_t hill, uint16_t series, bool withQualifications, uint16_t seriesPerHill, MatchModel* match)
        : HillIterator(hill),
          SeriesIterator(series),
          WithQualifications(withQualifications),
          HillSeriesCount(seriesPerHill),
          MM(match) {}
    MatchIterator(bool withQualification, MatchModel* match)
        : WithQualifications(withQualification), HillSeriesCount(withQualification ? 3 : 2), MM(match) {}

    // Takes the position a match server reports, when it is one of this match: a hill of the
    // match, a series of the hill, 2 or 3 series per hill. False (and no change) otherwise.
    bool Update(const MatchIterator& server);
    bool IsFirstSeries() const { return SeriesIterator == (WithQualifications ? 1 : 0); }
    // The jump of the series is the hill's second one: the last series of the hill.
    bool IsSecondJumpOfHill() const { return SeriesIterator == (WithQualifications ? 2 : 1); }
    int GetCurrentHillIterator() const { return HillIterator; }
    // False (and no change) for an index outside the match's hills.
    bool OverrideHillIterator(int index);
    void ResetSeriesIterator() { SeriesIterator = 0; }
    int GetCurrentSeriesOverall() const { return HillSeriesCount * HillIterator + SeriesIterator; }
    // The next hill's first series, unless this is the last hill.
    void NewHill(int hillCount);
    // The next series, or the next hill's first series after the last series of a hill; the last
    // series of the last hill stays.
    void AdvanceSeries(int hillCount);
    std::string Print(bool print) const;
};

// The state of the competition; it moves only forward unless the match server says otherwise.
class MatchStateManager {
public:
    MatchState::State GetMatchState() const { return currentMatchState; }
    void ResetMatchState() { currentMatchState = MatchState::State::CREATING; }
    // False (and no change) for a state that is not after the current one, unless the server sent it.
    // In a network game a state taken goes to the match server with the player's own.
    bool SetMatchState(MatchState::State state, bool isServerInput);
    // The server is ahead: opens the loop's step for the state, then takes the state unchecked. At
    // the end a duel disconnects and an online world cup loads its next hill.
    void ForceState(MatchState::State state);
    static const char* MatchSide() { return " | CLIENT SIDE | "; }

private:
    MatchState::State currentMatchState = MatchState::State::CREATING;
};

class MatchModel {
public:
    enum class MatchType { DUEL = 0, WORLD_CUP = 1, OTHER = 2 };

    explicit MatchModel(uint16_t id);
    MatchModel(const MatchModel&) = delete;
    MatchModel& operator=(const MatchModel&) = delete;

    MatchType type = MatchType::OTHER;
    const uint16_t ID;
    MatchStateManager StateManager;
    ::CompetitorsManager CompetitorsManager;
    std::array<float, 2> WindProperties = {0, 0};
    SnowConditions SC;
    int backgroundColors = 0;
    std::vector<HillPick> HillsSelected;
    MatchIterator Iterator;
    bool isTrial = false;

    void SetHillsIDs(std::vector<HillPick> hills) { HillsSelected = std::move(hills); }
    int GetHillsCount() const { return static_cast<int>(HillsSelected.size()); }
    // The pick at the iterator's hill; none past the hills.
    const HillPick* GetCurrentHillID() const;

    // Adds the competitor unless one with its client id is there; 0 either way.
    int AddPlayer(CompetitorMember member);
    CompetitorMember* GetPlayer(uint16_t clientId) const { return CompetitorsManager.GetPlayerOfID(clientId); }
    bool HasPlayerOfID(uint16_t clientId) const { return CompetitorsManager.HasPlayerOfID(clientId); }
    bool HasPlayerOfUID(const std::string& uid) const { return CompetitorsManager.HasPlayerOfUID(uid); }
    std::vector<CompetitorMember*> GetPlayers() const { return CompetitorsManager.GetAllPlayersList(false); }
    int GetPlayersCount() const { return CompetitorsManager.Count(); }
    void RemovePlayer(uint16_t clientId);
    // The first competitor not played on this device: the opponent of a duel; none without one.
    CompetitorMember* GetHis() const;

    void SetSnowProp(const std::array<float, 3>& snow) { SC = SnowConditions(snow[0], snow[1], snow[2]); }
    void SetMatchType(MatchType t) { type = t; }
    MatchType GetMatchType() const { return type; }
    MatchState::State GetMatchState() const { return StateManager.GetMatchState(); }
    int GetSeriesMaxIndex() const { return GetHillsCount() * (Iterator.WithQualifications ? 3 : 2) - 1; }
    // The last series of the last hill has been reached.
    bool IsFinished() const { return Iterator.GetCurrentSeriesOverall() >= GetSeriesMaxIndex(); }
    void AdvanceSeries();
    void PrintHills() const;

    // Host side; no part of the game calls them.
    void SetColors(int colors) { backgroundColors = colors; }
    void SetWind(const std::array<float, 2>& wind) { WindProperties = wind; }
    void RandomizeConditions();
    void RandomizeHills(int quantity, bool doubled);
    // Removes the competitors that have LEFT, and the non-spectators with no jump on the current
    // hill or with nothing on it and on the hill before.
    void RemoveInactiveLeftPlayers();

    static std::mt19937& rnd();
};
