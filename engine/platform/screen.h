// Screen: the size of what the game draws into, in pixels, and its orientation. The window keeps
// it in step with the real drawable; headless runs set it themselves (default 1080 x 1920, the
// portrait phone the layouts are made for). The UI and the cameras listen to SizeChanged.
#pragma once

#include "engine/core/event.h"

class Screen {
public:
    static int Width();
    static int Height();
    // Portrait when width / height <= 1 (a square screen counts as portrait).
    static bool IsPortrait();
    static float Dpi();

    // Raises SizeChanged when the size differs from the current one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static Event<int, int>& SizeChanged();
};
