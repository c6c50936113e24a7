/*
 * Keeps the screen's size, density, refresh rate and orientation as plain process-wide values. An
 * orientation request goes to the installed handler or, without one, to a swap of width and
 * height, which passes through SetSize and so reaches the listeners.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace {
constexpr int StartWidth = 1080;
constexpr int StartHeight = 1920;
constexpr float StartDpi = 160.0f;
constexpr int StartRefreshRate = 60;

int width = StartWidth;
int height = StartHeight;
float dpi = StartDpi;
int refreshRate = StartRefreshRate;
ScreenOrientation orientation = ScreenOrientation::PORTRAIT;

std::function<void(ScreenOrientation)>& OrientationHandler() {
    static std::function<void(ScreenOrientation)> handler;
    return handler;
}

// Swaps only when the shape disagrees: 1080 x 1920 asked for LANDSCAPE_LEFT becomes 1920 x 1080,
// and asking again changes nothing. AUTO_ROTATION matches neither case.
void TurnHeadless(ScreenOrientation wanted) {
    bool portrait = Screen::IsPortrait();
    if ((wanted == ScreenOrientation::PORTRAIT && !portrait) ||
        (wanted == ScreenOrientation::LANDSCAPE_LEFT && portrait))
        Screen::SetSize(Screen::Height(), Screen::Width());
}
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
bool Screen::IsPortrait() { return width <= height; }
float Screen::Dpi() { return dpi; }
int Screen::RefreshRate() { return refreshRate; }

void Screen::SetRefreshRate(int hertz) {
    if (hertz > 0) refreshRate = hertz;
}

void Screen::SetOrientation(ScreenOrientation wanted) {
    // Stored before the turn, so a SizeChanged listener that asks for the orientation reads the
    // new one.
    orientation = wanted;
    if (OrientationHandler())
        OrientationHandler()(wanted);
    else
        TurnHeadless(wanted);
}

ScreenOrientation Screen::Orientation() { return orientation; }

std::optional<bool> Screen::AutoRotationSetting() { return std::nullopt; }

void Screen::SetOrientationHandler(std::function<void(ScreenOrientation)> handler) {
    OrientationHandler() = std::move(handler);
}

void Screen::SetSize(int newWidth, int newHeight) {
    // At least one pixel each way, since callers divide by these sizes.
    newWidth = std::max(1, newWidth);
    newHeight = std::max(1, newHeight);
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;
    SizeChanged().Invoke(width, height);
}

void Screen::SetDpi(float newDpi) {
    if (newDpi > 0) dpi = newDpi;
}

Event<int, int>& Screen::SizeChanged() {
    static Event<int, int> event;
    return event;
}

// Writes the values directly, so SizeChanged is not raised.
void Screen::Reset() {
    width = StartWidth;
    height = StartHeight;
    dpi = StartDpi;
    refreshRate = StartRefreshRate;
    orientation = ScreenOrientation::PORTRAIT;
    OrientationHandler() = nullptr;
    SizeChanged() = {};
}
