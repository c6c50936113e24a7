// The parts the two server-fed sections of the statistics screen share: the card colours of the
// theme, a stepper (a card with its label and the arrow buttons at either end) and a row's cell
// laid by its share of the row's width.
#pragma once

#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"

#include <glm/glm.hpp>

namespace SectionParts {

constexpr float Gap = 24;
constexpr float StepperHeight = 120;
constexpr float ArrowWidth = 120;
constexpr float Inset = 16;

glm::vec4 Card();
glm::vec4 Ink();
glm::vec4 Backdrop();
glm::vec4 Accent();
glm::vec4 OnAccent();

// A card `height` high at `y` from the top of `parent` (at its left `width` wide, or across it when
// 0), and over it the label `name` whose children are the arrow buttons `minus` and `plus`.
UiNode Stepper(UiNode parent, const char* name, const std::string& text, const char* minus, const char* plus, float y,
               float height = StepperHeight, float width = 0);
// A label over the share [from, to] of the row's width.
UiNode Cell(UiNode row, const char* name, float from, float to, float fontSize,
            TextAnchor alignment = TextAnchor::MIDDLE_RIGHT);

}  // namespace SectionParts
