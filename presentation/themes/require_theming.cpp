/*
 * Applies the theme controller's rule to the element as it starts.
 */
#include "presentation/themes/require_theming.h"

#include "presentation/themes/theme_controller.h"

void RequireTheming::Start() { ThemeController::RefreshRequireThemingObject(*this); }
