// CameraPanel: the play scene's camera panel and the button that opens it, as scene content.
// The canvas "CameraController" gets the backdrop "TURNOFF" and the closed panel "All" with its groups ("PRESETS",
// "RESET", "ZOOM", "FLEXIBILITY", "PIXELATION", "REVERSED", "TLIT", "ARROWS"); the canvas
// "CanvasHill" gets "CameraButton". HillCameraControllerGameplay fills the preset grid and wires
// the controls; CameraSwitch opens and closes the panel.
#pragma once

#include "engine/ui/ui_node.h"

#include <string>

namespace CameraPanel {
inline constexpr const char* HudCanvasName = "CanvasHill";
// The backdrop behind the open panel; its click is wired by its name.
inline constexpr const char* TurnOffName = "TURNOFF";

// The canvas "CameraController" with the closed panel; the caller adds the preset service.
UiNode Build();
// "CanvasHill" with the camera button.
UiNode BuildHud();
// One button of the preset grid, "PRESET " + index with its "Title".
UiNode PresetButton(UiNode presets, int index, const std::string& title);
// A switched-on box takes the accent fill, a switched-off one the neutral.
void SetLit(UiNode button, bool lit);
}  // namespace CameraPanel
