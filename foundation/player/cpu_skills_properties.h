// CpuSkillsProperties: a computer competitor's three form and three stability values, and its
// style-note bonus drawn when the record is made.
#pragma once

#include "engine/serial/json.h"

struct CpuSkillsProperties {
    float form1 = 1;
    float stability1 = 1;
    float form2 = 1;
    float stability2 = 1;
    float form3 = 1;
    float stability3 = 1;

    // Not stored.
    float additionalStylebonus = 0;
    float difficulty = 0;

    CpuSkillsProperties();

    Json ToJson() const;
    static CpuSkillsProperties FromJson(const Json& json);
};
