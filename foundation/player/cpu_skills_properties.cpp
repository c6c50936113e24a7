/*
 * Draws a style bonus for each new record and converts the six skill values to and from JSON
 * through one shared member list.
 */
#include "foundation/player/cpu_skills_properties.h"

#include "foundation/helpers/common_functions.h"
#include "foundation/player/profile_json.h"

CpuSkillsProperties::CpuSkillsProperties() : additionalStylebonus(CommonFunctions::RandomRange(-0.6f, 0.6f)) {}

// Each name also becomes the JSON key, so renaming a member changes the stored format.
#define CPU_MEMBERS(X) X(form1) X(stability1) X(form2) X(stability2) X(form3) X(stability3)

Json CpuSkillsProperties::ToJson() const {
    Json json = Json::object();
#define WRITE(m) json[#m] = m;
    CPU_MEMBERS(WRITE)
#undef WRITE
    return json;
}

CpuSkillsProperties CpuSkillsProperties::FromJson(const Json& json) {
    // The constructor draws a new bonus on each read.
    CpuSkillsProperties cpu;
#define READ(m) ReadMember(json, #m, cpu.m);
    CPU_MEMBERS(READ)
#undef READ
    return cpu;
}
