// TutorialLayout: the play scene's tutorial as scene content: the canvas "TutorialManagerHolder"
// with the instruction card "Objects" (its text "Desc" and the animator of the instructions) under
// the heads-up display's top row, and the flight tip "Tips" above the middle of the screen, where
// the camera keeps the jumper. Both stay hidden until the tutorial shows them.
#pragma once

#include "engine/ui/ui_node.h"

namespace TutorialLayout {
// The canvas with its TutorialManager and the flight tip's TipControllerFlight.
UiNode Build();
}  // namespace TutorialLayout
