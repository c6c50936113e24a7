#include "server/tournaments/tournament_conditions.h"

namespace LocalServer {

namespace {

// SplitMix64: a fixed mix, so that the draw never depends on the standard library's engines.
uint64_t Mix(uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

CompetitionConditions ConditionsOf(const TournamentRow& row, int64_t cid) {
    const uint64_t tournamentSeed = Mix(static_cast<uint64_t>(row.tid) ^ Mix(static_cast<uint64_t>(row.createdAt)));
    const uint64_t draw = Mix(tournamentSeed + static_cast<uint64_t>(cid));
    return {static_cast<int64_t>(draw & 0x7FFFFFFF), static_cast<double>((draw >> 32) % 360),
            static_cast<double>((draw >> 48) % 31) / 10.0};
}

}  // namespace LocalServer
