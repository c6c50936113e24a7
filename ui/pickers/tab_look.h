// The look every tab bar shares: pages shown and hidden by scale, the open tab's button in the
// palette's green and the others in the theme's text colour, and the click sound of a tab.
#pragma once

#include "engine/ui/ui_node.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

class Button;
class GameObject;

namespace TabLook {

// Only the normal colour of each button's colour set changes.
void ColourButtons(const std::vector<Button*>& buttons, int open);
// `hidden` is the scale of a hidden page: (0, 1, 1) for the generic bar, all zero for the others.
void Turn(GameObject* page, bool isOn, glm::vec3 hidden = {0, 1, 1});
// A listener that opens the tab and one that plays the tab's click sound.
void WireTab(Button& button, std::function<void()> open);

// A row (or a column) of tabs of one size, each a card with its bold label and, along its top, the
// line that the tab's colour set tints (green on the open tab). The caller places the bar and puts
// its tab bar component on it.
UiNode BuildBar(UiNode parent, const std::vector<const char*>& labels, glm::vec2 tabSize, float gap, glm::vec4 card,
                glm::vec4 text, bool vertical = false);

}  // namespace TabLook
