// CustomTournamentConditions: what a jump of the custom tournament the player has open needs of
// it: the wind and seed of its current competition, with which the scene controller starts a
// cup jump, and the tournament, competition and trial jumps allowed, which the jumper's reset
// checks before a trial jump. The online services hold that tournament and install
// CurrentCustomTournament::conditions; until they do, the answer is that of a tournament that
// knows only its id (no wind read yet, seed 0, no trial jumps).
#pragma once

#include <functional>
#include <string>

struct CustomTournamentConditions {
    float windAngle = -1;
    float windStr = -1;
    int seed = 0;
    int tid = -1;
    int cid = -1;
    int trialJumps = 0;
    // What a cup jump starts from: the competition's hill and the attempts it allows.
    int hid = 0;
    std::string huid{};
    int attemptsFree = 0;
    int attemptsPaid = 0;
};

class CurrentCustomTournament {
public:
    static inline std::function<CustomTournamentConditions()> conditions = [] { return CustomTournamentConditions{}; };
    // The default answer again; the process-state reset calls it.
    static void Reset() {
        conditions = [] { return CustomTournamentConditions{}; };
    }
};
