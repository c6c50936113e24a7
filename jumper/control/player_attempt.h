// PlayerAttempt: joins the player's jumper control in the play scene to the competition loop. The
// loop's jumper reset, attempt start and athlete's profile reach the control, and so does the
// wallet's confirmation of the jump's training attempt; the take-off counts a jump on the hill;
// the landing goes into the jump statistics and to the competition's rating
// (CompetitionHooks::rateJump), and a landing stood is checked for a new hill record
// (HillProperties::CheckForRecord); the ended jump marks the athlete done with the series; the
// tap on the ended jump hands the turn back. In a network match the jumper's states go to the
// match server (MatchHooks::clientCallStateChange).
#pragma once

#include "jumper/control/jump_report.h"

class MovementControl;
struct JumpHill;

class PlayerAttempt {
public:
    static void Connect(MovementControl& control, const JumpHill& hill);
};
