// Area jumper/states: the jumper's state machine and who the jumper is.
// The small enumerations the jump shares with judging, the test jumpers and the network code:
// how a jump landed, who drives a jumper (PlayerType, kept with the skill factors that depend on
// it), how much of the aerodynamics acts and which flying angle is asked for.
// LandingType::NULL_ is the landing "NULL" (a name C++ keeps for itself).
#pragma once

#include "foundation/player/player_properties.h"

enum class LandingType { NULL_ = 0, TELEMARK = 1, STANDARD = 2, TOUCH = 3, FALL = 4, DSQ = 5 };

enum class AerodynamicsType { PARTIAL = 0, FULL = 1 };

enum class AngleType { INPUT_FOR_ANIM = 0, OUTPUT = 1, OUTPUT_RAW_FOR_TIPS = 2 };
