#include "jumper/jumper_state.h"

#include "jumper/model/animation_control.h"

void ResetJumperState() { AnimationControl::Reset(); }
