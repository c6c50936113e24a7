// SimulationProfile: the four skill levels of a test jumper (skis, suit, equipment, stability),
// the strong one at 3, 3, 3, 3 and the weak one at 0, 0, 0, 0. Carried in its ControlParameters;
// the run that creates the test jumper turns it into the body's skill factors.
#pragma once

#include "foundation/player/player_skills_properties.h"

struct SimulationProfile {
    PlayerSkillsProperties props{3, 3, 3, 3};

    SimulationProfile() = default;
    SimulationProfile(int skis, int suit, int equipment, int stability) : props(skis, suit, equipment, stability) {}
};
