// ScreenPalette: the colours a menu screen draws itself in, taken from the current theme when it is
// made: the backdrop, the cards that stand off it (white on the light grey, the dark elements'
// grey on black), the text, the secondary grey, and the accent with the ink that reads on it.
#pragma once

#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

#include <glm/glm.hpp>

struct ScreenPalette {
    glm::vec4 background = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    glm::vec4 card = ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                               : ColorsLibrary::white);
    glm::vec4 text = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    glm::vec4 secondary = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    glm::vec4 accent = ColorsLibrary::FromPacked(ThemeController::GetGreenColor());
    glm::vec4 onAccent = ColorsLibrary::FromPacked(ThemeController::black);
};
