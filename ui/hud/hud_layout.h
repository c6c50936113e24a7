// HudLayout: the play scene's "HUDPanels" as scene content: the top row (distance to beat, gate
// countdown) under the canvas's top buttons and the bottom row (take-off speed, record), each
// panel hidden until its animator shows it, and the "ResultPanels" holder where the score panel
// joins. The canvas around the jump, "CanvasHill", gets its frame: home and back buttons, the
// hill's name, the wind, the attempts counter with its advert for more, and the 250-coin advert.
#pragma once

#include "engine/ui/ui_node.h"

namespace HudLayout {
// The top row's anchored height: under the canvas's buttons and wind line.
inline constexpr float TopRowY = -(48 + 120 + 24 + 120 + 24);
// "HUDPanels" with its HUDManager.
UiNode BuildHud();
// Adds the frame's elements to "CanvasHill" (made with its camera button) and its CanvasManager.
void BuildCanvas(UiNode canvasHill);
}  // namespace HudLayout
