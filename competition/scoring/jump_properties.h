// JumpProperties: how a jump went, as the judges see it: pro mode, take-off quality and the flight
// stability reached. Built by the landing report and the computer jump generator for each jump.
#pragma once

struct JumpProperties {
    bool pro_mode = true;
    float take_off_perc = 1;
    float min_stab = 1;
    float max_stab = 1;
    float avg_stab = 1;

    JumpProperties() = default;
    JumpProperties(bool proMode, float takeOffPerc, float minStab, float maxStab, float avgStab)
        : pro_mode(proMode), take_off_perc(takeOffPerc), min_stab(minStab), max_stab(maxStab), avg_stab(avgStab) {}
};
