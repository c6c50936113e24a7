#include "engine/platform/screen.h"

#include <algorithm>

namespace {
int width = 1080;
int height = 1920;
float dpi = 160.0f;
} // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
bool Screen::IsPortrait() { return width <= height; }
float Screen::Dpi() { return dpi; }

void Screen::SetSize(int newWidth, int newHeight) {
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
