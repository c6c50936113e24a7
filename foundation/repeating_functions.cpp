/*
 * Has the screen orientation setting refreshed on a repeating timer.
 */
#include "foundation/repeating_functions.h"

#include "foundation/global_variables.h"

void RepeatingFunctions::Start() {
    InvokeRepeating("RefreshOrientation", 1, 3, [] { GlobalVariables::RefreshSettings(SettingsType::SCREEN_ORIENTATION); });
}
