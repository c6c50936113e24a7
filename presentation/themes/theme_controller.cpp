/*
 * Picks each colour by the stored setting, which IsDarkModeOn reads again on every call and leaves
 * in DarkModeOn for GetColorFast. OnChangedScene also copies the text, secondary and background
 * colours into the cached fields, which stay as they are until the next scene change or Reset.
 */
#include "presentation/themes/theme_controller.h"

#include "foundation/settings/global_variables.h"

void ThemeController::RefreshState() { DarkModeOn = GlobalVariables::GetSettings(SettingsType::DARK_MODE) == 1; }

bool ThemeController::IsDarkModeOn() {
    RefreshState();
    return DarkModeOn;
}

uint32_t ThemeController::GetTextColor() { return IsDarkModeOn() ? textDark : textLight; }
uint32_t ThemeController::GetSecondaryColor() { return IsDarkModeOn() ? secondaryDark : secondaryLight; }
uint32_t ThemeController::GetBackgroundColor() { return IsDarkModeOn() ? black : white; }
uint32_t ThemeController::GetTextColorFader() { return IsDarkModeOn() ? textDark : textLightFader; }

uint32_t ThemeController::GetTextColorReversed() {
    RefreshState();
    return black;
}

void ThemeController::OnChangedScene() {
    RefreshState();
    textColorCurrent = GetTextColor();
    secColorCurrent = GetSecondaryColor();
    bckColorCurrent = GetBackgroundColor();
}

// Does not read the setting, so the next getter that does may turn the dark theme on again.
void ThemeController::Reset() {
    DarkModeOn = false;
    textColorCurrent = textLight;
    secColorCurrent = secondaryLight;
    bckColorCurrent = white;
}
