// JumpReport: what the player's jump hands to the rating when it ends: the measured distance, the
// landing, how the jump went (none for a crash or a disqualification) and whether it is
// disqualified. The match's rating (ResultManager.RateJump) takes it from the player's control.
#pragma once

#include "competition/scoring/jump_properties.h"
#include "jumper/states/jumper_types.h"

#include <optional>

struct JumpReport {
    float distance = 0;
    LandingType landing = LandingType::NULL_;
    std::optional<JumpProperties> properties;
    bool disqualified = false;
};
