// PlayerAttempt: joins the player's jumper control in the play scene to the competition loop. The
// loop's jumper reset and attempt start reach the control; the ended jump is judged and written
// into the player's result for the series; the tap on the ended jump hands the turn back.
#pragma once

#include "jumper/control/jump_report.h"

class MovementControl;
struct JumpHill;

class PlayerAttempt {
public:
    static void Connect(MovementControl& control, const JumpHill& hill);
    // The points of a jump: the judges' counted notes and the distance against K.
    static float Score(const JumpReport& report, int kPoint, int hillSize);
};
