// Screen: the size of what the game draws into, in pixels, and its orientation. The window keeps
// it in step with the real drawable; headless runs set it themselves (default 1080 x 1920, the
// portrait phone the layouts are made for). The UI and the cameras listen to SizeChanged.
#pragma once

#include "engine/core/event.h"

#include <functional>
#include <optional>

enum class ScreenOrientation { PORTRAIT, LANDSCAPE_LEFT, AUTO_ROTATION };

class Screen {
public:
    static int Width();
    static int Height();
    // Portrait when width / height <= 1 (a square screen counts as portrait).
    static bool IsPortrait();
    static float Dpi();
    // Refresh rate of the display in Hz (60 where it cannot be read).
    static int RefreshRate();

    // Phones turn the picture; a desktop window turns its shape (its width and height swap); a
    // headless screen swaps its size. AUTO_ROTATION leaves the shape to the device.
    static void SetOrientation(ScreenOrientation orientation);
    static ScreenOrientation Orientation();
    // The device's own automatic-rotation switch; empty where it cannot be read (desktops).
    static std::optional<bool> AutoRotationSetting();
    // The window installs how it turns; null restores the headless behaviour.
    static void SetOrientationHandler(std::function<void(ScreenOrientation)> handler);

    // Raises SizeChanged when the size differs from the current one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetRefreshRate(int hertz);
    static Event<int, int>& SizeChanged();

    // The headless portrait phone of start-up, with no handler and no listeners.
    static void Reset();
};
