// The shaper view's panel and wiring: the brush rows (step and radius, each with "Value-",
// "Value+" and a typed field) and the sheet's buttons inside the canvases' "ShaperPanel", and the
// shaper's companions on "ManagerHelper" with the handler of the sheet buttons.
#pragma once

#include <string_view>

class GameObject;

namespace ShaperPanel {

inline constexpr const char* ClearQuestion = "DO YOU WANT TO CLEAR TERRAIN MODIFICATION?";

// Fills an empty panel; its MRMToolManager wires the rows when it starts.
void Build(GameObject& panel);
// The brush sphere, the height sheet and the creator's mouse input on the creator's helper object
// (beside its MouseInputManager), and the sheet buttons.
void BuildTools(GameObject& helper);
// "SaveTerrain", "DeleteTerrain" and "ShowHideSheet", by name.
void PressSheetButton(std::string_view name);

}  // namespace ShaperPanel
