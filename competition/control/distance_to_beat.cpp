/*
 * Finds a target distance in two layers: one function takes the leader's and the athlete's scores
 * from the running match, the other solves distance and style notes together by repeated
 * estimates.
 */
#include "competition/control/distance_to_beat.h"

#include "competition/control/opponents_data.h"
#include "competition/match/competitor_member.h"
#include "competition/scoring/judges.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"

#include <array>

namespace DistanceToBeat {

float ForCurrentAthlete(int kPoint, int hillSize) {
    const GameModel* game = GameModeManager::GameModel.get();
    const MatchModel* match = game ? game->match.get() : nullptr;
    if (!match) return 0;
    const CompetitorMember* leader = OpponentsData::GetCurrentLeader();
    const CompetitorMember* athlete = OpponentsData::FindCurrentAndNext().first;
    if (!leader || !athlete) return 0;
    const int hill = match->Iterator.HillIterator;
    const float scoreToBeat = leader->GetResult(hill).OverallScore;
    // The sorted list has a front even before anybody has scored, so a leader can exist without
    // points; this check turns that case into 0.
    if (scoreToBeat <= 0) return 0;
    return Needed(scoreToBeat, athlete->GetResult(hill).OverallScore, kPoint, hillSize);
}

float Needed(float scoreToBeat, float myScore, int kPoint, int hillSize) {
    const float stability = PlayerProperties::GetAbilitiesModifier(Level::STABILITY, nullptr, PlayerType::DIRECT);
    const JumpProperties goodJump(true, 1.0f, 0.96f, stability, 0.99f);
    // Notes and distance depend on each other, so the first estimate starts from five equal notes
    // of 19.
    Notes notes({19, 19, 19, 19, 19});
    notes.SettleNotes();
    float distance = CompetitorMember::GetDistanceToBeatFunction(scoreToBeat, myScore, kPoint, notes);
    for (int refinement = 0; refinement < 2; ++refinement) {
        // Each pass judges the last distance and solves again with those notes, so the result is
        // an estimate after two passes.
        notes = Judges::GetNotes(LandingType::TELEMARK, distance, goodJump, kPoint, hillSize, 0, false);
        distance = CompetitorMember::GetDistanceToBeatFunction(scoreToBeat, myScore, kPoint, notes);
    }
    return distance;
}

}  // namespace DistanceToBeat
