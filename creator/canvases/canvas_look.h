// The look the creator's canvases share: the theme's colours, the header with its title and
// buttons, and the card, accent and small round buttons, at the sizes the touch targets need.
#pragma once

#include "engine/ui/ui_node.h"

#include <string>

namespace CanvasLook {

inline constexpr float Margin = 48;
inline constexpr float HeaderHeight = 140;
inline constexpr float Gap = 24;
inline constexpr float ButtonHeight = 120;
// Titles never shrink below the smallest size a player reads easily.
inline constexpr float SmallestTitleSize = 40;

glm::vec4 Background();
glm::vec4 Card();
glm::vec4 Ink();
glm::vec4 Accent();
// Text on the accent colour.
glm::vec4 AccentInk();

// A full-screen canvas for the reference shape of the screen.
UiNode CreatorCanvas(const char* name, bool landscape, bool withBackground);
// The bar along the top inside the safe margin.
UiNode Header(UiNode canvas, const std::string& title);
UiNode CardButton(UiNode parent, std::string name, std::string label, float width, float fontSize = 40);
UiNode AccentButton(UiNode parent, std::string name, std::string label, float width, float fontSize = 44);
UiNode RoundButton(UiNode parent, std::string name, std::string label);
UiNode Title(UiNode parent, std::string name, std::string text, float fontSize);
// Lays the header's title in the room its buttons leave, `left` and `right` wide at its ends, in
// a header `width` wide; a long title shrinks to fit on one line rather than run under them.
void FitTitle(UiNode header, float width, float left, float right);

}  // namespace CanvasLook
