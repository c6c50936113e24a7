// TCResultData: the player's best result in one competition of a custom tournament, as the
// player's stored progression keeps it (PlayerProperties::GetTCResult) and the results request
// posts it. A value record: every holder has its own copy.
#pragma once

#include <string>
#include <utility>

struct TCResultData {
    float m1;
    float m2;
    float score;
    // Counted attempts used, free and paid together.
    int attempts;
    int tid;
    int cid;
    std::string hill_uid;
    // The game build that made the result.
    int build_index;

    TCResultData(float m1, float m2, float score, int attempts, int tid, int cid, std::string hill_uid, int build_index)
        : m1(m1),
          m2(m2),
          score(score),
          attempts(attempts),
          tid(tid),
          cid(cid),
          hill_uid(std::move(hill_uid)),
          build_index(build_index) {}

    // Breaks a tie of scores: of two results with the same score, the longer one is kept.
    float totalDistance() const { return m1 + m2; }
    void Print() const;
};
