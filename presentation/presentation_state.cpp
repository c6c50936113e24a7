#include "presentation/presentation_state.h"

#include "presentation/themes/theme_controller.h"

void ResetPresentationState() { ThemeController::Reset(); }
