// PlayerSkillsProperties: the skill levels a jumper uses, each at most the level the player owns.
#pragma once

#include "engine/serial/json.h"
#include "foundation/player/level.h"

struct PlayerSkillsProperties {
    int skis = 0;
    int suit = 0;
    int equi = 0;
    int stab = 0;

    // Starts at the owned levels.
    PlayerSkillsProperties();
    // Takes the values as given (the simulated jumpers build their profiles so).
    PlayerSkillsProperties(int skis, int suit, int equi, int stab) : skis(skis), suit(suit), equi(equi), stab(stab) {}

    // The four skills, their sum for OVERALL, 0 for anything else.
    int Get(Level type) const;
    // One level up or down, kept within 0..the owned level.
    void Change(Level type, bool isUp);
    void ChangeToMaxAvailable(Level type);

    Json ToJson() const;
    static PlayerSkillsProperties FromJson(const Json& json);
};
