/*
 * One start-up registration does all the work; the component itself keeps no state.
 */
#include "foundation/startup/repeating_functions.h"

#include "foundation/settings/global_variables.h"

void RepeatingFunctions::Start() {
    InvokeRepeating("RefreshOrientation", 1, 3,
                    [] { GlobalVariables::RefreshSettings(SettingsType::SCREEN_ORIENTATION); });
}
