// ColorPickerHelper: opens the colour-picker window and hands the colour shown when it closes, by
// any path (close button, a tap outside, the back key), to the caller's action; there is no cancel.
// Each window keeps its own caller, so a second picker opened before the first closed cannot take
// the first one's colour.
#pragma once

#include <glm/glm.hpp>

#include <functional>

class GameObject;

class ColorPickerHelper {
public:
    // The window's root, or null without the template.
    static GameObject* OpenPicker(glm::vec4 starting_color, std::function<void(glm::vec4)> onEndSelecting);
};
