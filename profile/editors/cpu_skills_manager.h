// Area profile/editors: the profile field editors: numeric fields of a profile found by name, the stepping editor over their rows, and the silhouette, posture, settings and computer-skill tables.
// CpuSkillsManager: a computer competitor's three form and three stability values as sliders
// from 0 to 1, on the profile screen's computer-skills section.
#pragma once

#include "profile/editors/profile_editor_component.h"

class CpuSkillsManager : public ProfileEditorComponent {
public:
    static PlayerProfilePropertyManager::Table Table();

protected:
    PlayerProfilePropertyManager::Table BuildTable() const override { return Table(); }
    bool SliderForm() const override { return true; }
};
