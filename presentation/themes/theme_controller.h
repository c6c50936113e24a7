// ThemeController: the light and dark theme's colours as packed RGBA (red in the lowest byte,
// alpha in the highest), chosen by the stored DARK_MODE setting. Screens and the fader ask it
// when they draw; the scene history refreshes it after every scene load. SwitchTheme recolours
// the open scene when the theme changes (the settings screen, the hill creator and the gameplay
// camera rig call it).
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

class RequireTheming;

class ThemeController {
public:
    static constexpr uint32_t white = 0xFFDDDDDDu;
    static constexpr uint32_t black = 0xFF000000u;
    static constexpr uint32_t elementsDark = 0xFF272727u;
    static constexpr uint32_t secondaryDark = 0xFF111111u;
    static constexpr uint32_t secondaryLight = 0xFFC4C4C4u;
    static constexpr uint32_t greenShade = 0xFFA1FF00u;
    static constexpr uint32_t text = 0xFFADAEAFu;
    static constexpr uint32_t textLightFader = 0xFFADAEAFu;
    static constexpr uint32_t textDark = 0xFFFFFFFFu;
    static constexpr uint32_t textLight = 0xFF515459u;
    static constexpr uint32_t greyStandard = 0xFF515459u;

    static inline bool DarkModeOn = false;
    // The colours of the last scene change, for readers that want them without asking again.
    static inline uint32_t textColorCurrent = textLight;
    static inline uint32_t secColorCurrent = secondaryLight;
    static inline uint32_t bckColorCurrent = white;

    // These read the setting first, so a theme switched on the settings screen shows at once.
    static uint32_t GetTextColor();
    static uint32_t GetSecondaryColor();
    static uint32_t GetBackgroundColor();
    static uint32_t GetColor() { return GetBackgroundColor(); }
    static uint32_t GetTextColorFader();
    static uint32_t GetTextColorReversed();
    // The background colour of the last known theme, without reading the setting.
    static uint32_t GetColorFast() { return DarkModeOn ? black : white; }
    static uint32_t GetGreenColor() { return greenShade; }
    static bool IsDarkModeOn();

    static void RefreshState();
    // After every scene load: the theme state and the cached colours.
    static void OnChangedScene();

    // A marked element's colour for the current theme.
    static void RefreshRequireThemingObject(RequireTheming& element);
    static void RefreshRequireThemingObjects();
    // Every label and button of the open scene, then every marked element.
    static void Colorize();
    static void SwitchTheme();

    // The light theme with nothing cached, as at program start; the process-state reset calls it.
    static void Reset();
};
