// Area foundation/games: game modes, the current game and its conditions, the competition loop and its hooks.
// AdditionalGameData: the extra identity of a cup or custom-tournament attempt (tournament,
// competition, hill uid); the results store the player's best counted result under it.
#pragma once

#include <string>

struct AdditionalGameData {
    int tid = -1;
    int cid = -1;
    std::string huid;

    AdditionalGameData() = default;
    AdditionalGameData(int _tid, int _cid, std::string _huid) : tid(_tid), cid(_cid), huid(std::move(_huid)) {}
};
