// The look every tab bar shares: pages shown and hidden by scale, the open tab's button in the
// palette's green and the others in the theme's text colour, and the click sound of a tab.
#pragma once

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

}  // namespace TabLook
