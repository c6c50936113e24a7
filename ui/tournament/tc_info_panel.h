// TCInfoPanel: the information panel of the cup scene as its TCInfoManager finds it: the
// "Holder" with the title, the lines of the tournament's state in a scroll view, the clock, the
// join, play and buy-attempts buttons between the previous and next tournament, and the details
// button. It stands on a dark backdrop of its own, the trophy's picture or the cup's green, so its
// light texts read the same in both themes.
#pragma once

#include "engine/ui/ui_node.h"

class GameObject;
class TCInfoManager;

namespace TCInfoPanel {

constexpr float PortraitHeight = 700;
constexpr float LineHeight = 52;

// The panel of `size` under `parent`, hidden until data arrives.
TCInfoManager* Build(UiNode parent, glm::vec2 size);
// A line as tall as its text wrapped at its width, at least `least` (one line of the panel).
void FitLine(GameObject* line, float least = LineHeight);

}  // namespace TCInfoPanel
