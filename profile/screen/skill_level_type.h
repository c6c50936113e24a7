// SkillLevelType: marks the parent of a skill row with the skill kind the row shows.
#pragma once

#include "engine/core/component.h"
#include "foundation/player/level.h"

class SkillLevelType : public Component {
public:
    Level type = Level::SKIS;
};
