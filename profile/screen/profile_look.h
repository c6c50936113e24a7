// ProfileLook: the profile screen's sizes and its colours in the current theme, shared by the
// builders of its frame and its sections; the same cards, ink and accent as the home menu.
#pragma once

#include "engine/text/rich_text.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/screen_palette.h"

#include <glm/vec4.hpp>

#include <string>

namespace ProfileLook {

constexpr float Inset = 24;
constexpr float RowHeight = 130;
constexpr float ButtonSize = 120;
constexpr float FontSize = 40;
constexpr float Width = 1040 - 2 * Inset;

using Colours = ScreenPalette;
inline Colours Current() { return {}; }
using ::Bold;
// A button whose label keeps the ink given here through the window's theming.
UiNode InkButton(UiNode parent, std::string name, std::string label, glm::vec4 fill, glm::vec4 ink,
                 float fontSize = 44);
// A label that the window's theming recolours with the text colour.
UiNode Caption(UiNode parent, std::string name, std::string text, float fontSize = FontSize);

}  // namespace ProfileLook
