#include "competition/match/match_model.h"

#include "engine/core/log.h"
#include "foundation/helpers/common_functions.h"

const char* MatchState::Name(State state) {
    static const char* names[] = {"CREATING", "BEFORESERIES1", "SERIES1", "AFTERSERIES1",
                                  "SERIES2",  "AFTERSERIES2",  "RESULTS", "END"};
    return names[static_cast<int>(state)];
}

SnowConditions::SnowConditions()
    : intensity(CommonFunctions::RandomRange(0.0f, 1.0f)),
      size(CommonFunctions::RandomRange(0.1f, 1.0f)),
      weight(CommonFunctions::RandomRange(0.1f, 1.0f)) {}

void MatchIterator::AdvanceSeries(int hillCount) {
    uint16_t lastSeries = WithQualifications ? 2 : 1;
    if (SeriesIterator < lastSeries) {
        ++SeriesIterator;
    } else if (HillIterator < hillCount - 1) {
        ++HillIterator;
        SeriesIterator = 0;
    }
    Log::Info("ADVANCE SERIES: " + std::to_string(SeriesIterator) + " : HILL : " + std::to_string(HillIterator));
}

bool MatchStateManager::SetMatchState(MatchState::State state, bool isServerInput) {
    if (!isServerInput && state <= currentMatchState) return false;
    currentMatchState = state;
    return true;
}

MatchModel::MatchModel(uint16_t id) : ID(id) { Log::Info("NEW MATCH MODEL of id: " + std::to_string(id)); }
