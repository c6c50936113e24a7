// The template "Prefabs/TCInfoPopUp": the details of a custom tournament in groups of rows, which
// TCInfoPopUpManager fills. The first group ("s0") stands at the top beside the trophy; the others
// ("s1" to "s7") scroll under it. A row is a "Text" label, with a right-aligned "Value" where it
// shows money.
#pragma once

#include <glm/glm.hpp>

class GameObject;

namespace TCInfoPopUpTemplate {

constexpr const char* Path = "Prefabs/TCInfoPopUp";
constexpr const char* GroupsPath = "Scroll View/Viewport/Content/";
constexpr float Width = 960;
constexpr float RowHeight = 64;

// The pop-up made `height` tall (the window's room for it).
GameObject* Build(GameObject* parent, float height);
void Register();

}  // namespace TCInfoPopUpTemplate
