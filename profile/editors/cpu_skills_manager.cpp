/*
 * Builds six float rows bounded to 0 and 1; the slider form sets them directly, so their step of 1
 * plays no part.
 */
#include "profile/editors/cpu_skills_manager.h"

PlayerProfilePropertyManager::Table CpuSkillsManager::Table() {
    PlayerProfilePropertyManager::Table table;
    for (const char* name : {"form1", "form2", "form3", "stability1", "stability2", "stability3"})
        table.emplace_back(name, PlayerProfileProperty::Stepped(ProfileRecordType::CPU_SKILLS, 0, 1, 0));
    return table;
}
