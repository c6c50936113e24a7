// DistanceToBeat: how far the athlete about to jump must land to take the lead on the current
// hill, assuming a good telemark: the style notes that a jump of that length would get change the
// needed length, so it is refined twice with the judges' notes.
#pragma once

namespace DistanceToBeat {

// 0 when there is no match, no leader or athlete, or the leader has no score yet.
float ForCurrentAthlete(int kPoint, int hillSize);
float Needed(float scoreToBeat, float myScore, int kPoint, int hillSize);

}  // namespace DistanceToBeat
