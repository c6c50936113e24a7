// The built-in hills as the scores and records scripts judge them: each hill's size (HS, m), taken
// from the game's hill data (data/Complexes) and kept here as a table, since the server links none
// of the game; a test of the game's side compares the two. A record is believable up to 1.3 times
// its hill's size, and a score, the sum of a player's records, up to the sum of those bounds.
#pragma once

#include <optional>
#include <span>

namespace LocalServer {

struct BuiltInHill {
    int cid = 0;
    int hid = 0;
    float hillSize = 0;
};

constexpr double RecordBoundFactor = 1.3;

std::span<const BuiltInHill> BuiltInHills();
// The longest believable record of a built-in hill; nothing for any other hill.
std::optional<double> RecordBound(int cid, int hid);
// The sum of every built-in hill's record bound.
double ScoreBound();

}  // namespace LocalServer
