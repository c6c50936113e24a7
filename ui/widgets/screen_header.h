// ScreenHeader: the frame of a full screen of its own: a canvas in the screen's orientation on the
// theme's background, drawn in its own colours, and the header with the named "BackButton" (the
// way back of the named-button table) and the screen's bold title.
#pragma once

#include "engine/ui/ui_node.h"

#include <string>

namespace ScreenHeader {

constexpr float Margin = 48;
constexpr float Height = 140;
constexpr float Gap = 24;

// The cards' colour of the current theme: white on the light grey, dark grey on black.
glm::vec4 CardColour();
glm::vec4 TextColour();
UiNode Canvas(std::string name, bool landscape);
UiNode Build(UiNode canvas, const std::string& title);

}  // namespace ScreenHeader
