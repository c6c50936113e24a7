// ScoresGenerator: draws the computer competitors' jumps: a distance from the hill's
// range for the game's wind and the competitor's form and stability, a landing, the flight
// stability and the judges' notes, then the score. One per process, on the scores manager object;
// it also starts a game's field. The draws come from `draw` (the process-wide source unless a test
// scripts it).
#pragma once

#include "competition/match/competitor_member.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/jumper_types.h"

#include <array>

struct HillData;
class MatchModel;

class ScoresGenerator : public Component {
public:
    static inline Ref<ScoresGenerator> instance;
    static inline RangeDraw draw;

    void Awake() override;

    // The match's field: the competitor quantity by mode, then OpponentsData.GenerateOpponents.
    static void GenerateOpponents(int hills_count);
    // The competitor's jump where the match stands, unless it is the local player.
    static void GenerateAhtlete(CompetitorMember& cm, bool refreshResultsAfter);
    static void Generator(const MatchIterator& at, CompetitorMember& athlete);
    // Every competitor of the starting order back to NONE for the next series.
    static void NewSeries(MatchModel& match);
    // Nobody of the full starting order is still to jump or jumping.
    static bool CheckIfGenerationCompleted();
    static LandingType RandomizeLandingType();
    // {weak, strong} of the played hill for the game's wind, and whether it came from stored data.
    static std::array<float, 2> HillRange(const HillData& hill, bool* fromStoredData = nullptr);
    static float Draw(float a, float b);

    static void Reset();
};
