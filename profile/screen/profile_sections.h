// ProfileSections: the builders of the profile screen's six sections, each filling its section
// object with the rows its components look up by name and child order.
#pragma once

#include "engine/ui/ui_node.h"

namespace ProfileSectionsBuild {

void Skills(UiNode section);
void Skin(UiNode section);
void Silhouette(UiNode section);
void Posture(UiNode section);
void Identity(UiNode section);
void CpuSkills(UiNode section);

}  // namespace ProfileSectionsBuild
