// MatchModel: one competition of the current game: its hills, the position in it (which hill,
// which series), its state and its competitors. The game modes create it with the game and the
// competition loop moves it forward.
#pragma once

#include "competition/match/competitors_manager.h"
#include "hill/records/hill_pick.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MatchState {
    enum class State {
        CREATING = 0,
        BEFORESERIES1 = 1,
        SERIES1 = 2,
        AFTERSERIES1 = 3,
        SERIES2 = 4,
        AFTERSERIES2 = 5,
        RESULTS = 6,
        END = 7
    };
    static const char* Name(State state);
};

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

// Which hill and which series of it: without qualification the series are 0 and 1.
class MatchIterator {
public:
    uint16_t HillIterator = 0;
    uint16_t SeriesIterator = 0;
    bool WithQualifications = false;
    uint16_t HillSeriesCount = 2;

    bool IsFirstSeries() const { return SeriesIterator == (WithQualifications ? 1 : 0); }
    int GetCurrentHillIterator() const { return HillIterator; }
    int GetCurrentSeriesOverall() const { return HillSeriesCount * HillIterator + SeriesIterator; }
    void ResetSeriesIterator() { SeriesIterator = 0; }
    // The next series, or the next hill's first series after the last series of a hill; the last
    // series of the last hill stays.
    void AdvanceSeries(int hillCount);
};

// The state of the competition; it moves only forward unless the match server says otherwise.
class MatchStateManager {
public:
    MatchState::State GetMatchState() const { return currentMatchState; }
    void ResetMatchState() { currentMatchState = MatchState::State::CREATING; }
    // False (and no change) for a state that is not after the current one, unless the server sent it.
    bool SetMatchState(MatchState::State state, bool isServerInput);

private:
    MatchState::State currentMatchState = MatchState::State::CREATING;
};

class MatchModel {
public:
    enum class MatchType { DUEL = 0, WORLD_CUP = 1, OTHER = 2 };

    explicit MatchModel(uint16_t id);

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
    MatchState::State GetMatchState() const { return StateManager.GetMatchState(); }
    int GetSeriesMaxIndex() const { return GetHillsCount() * (Iterator.WithQualifications ? 3 : 2) - 1; }
    // The last series of the last hill has been reached.
    bool IsFinished() const { return Iterator.GetCurrentSeriesOverall() >= GetSeriesMaxIndex(); }
    void AdvanceSeries() { Iterator.AdvanceSeries(GetHillsCount()); }
};
