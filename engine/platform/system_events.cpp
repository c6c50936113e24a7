/*
 * Builds SDL events by hand and pushes them into SDL's queue, where the window's next poll finds
 * them. Both functions need an open window, whose id they stamp on each event.
 */
#include "engine/platform/system_events.h"

#include <SDL2/SDL.h>

namespace SystemEvents {
namespace {

// The one touch device a scripted hand stands for.
constexpr SDL_TouchID ScriptedTouch = 1;

// Finds the window through the OpenGL context current on the calling thread, so without a current
// context the answer is null.
SDL_Window* OpenWindow() { return SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr; }

}  // namespace

bool PushFinger(FingerAction action, int fingerId, float x, float y) {
    if (!OpenWindow()) return false;
    SDL_Event event{};
    event.type = action == FingerAction::DOWN ? SDL_FINGERDOWN
                 : action == FingerAction::UP ? SDL_FINGERUP
                                              : SDL_FINGERMOTION;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = ScriptedTouch;
    event.tfinger.fingerId = fingerId;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = action == FingerAction::UP ? 0.0f : 1.0f;
    event.tfinger.windowID = SDL_GetWindowID(OpenWindow());
    return SDL_PushEvent(&event) == 1;
}

bool PushMouseButton(bool down, float x, float y) {
    SDL_Window* window = OpenWindow();
    if (!window) return false;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // SDL gives mouse positions in window points, not shares: x = 0.5 in a window 540 wide becomes
    // 270.
    const int pixelX = static_cast<int>(x * static_cast<float>(width));
    const int pixelY = static_cast<int>(y * static_cast<float>(height));
    // The zeroed `which` differs from SDL_TOUCH_MOUSEID, so Window::HandleEvent does not drop
    // these as touch echoes.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.timestamp = SDL_GetTicks();
    move.motion.windowID = SDL_GetWindowID(window);
    move.motion.x = pixelX;
    move.motion.y = pixelY;
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.timestamp = SDL_GetTicks();
    button.button.windowID = move.motion.windowID;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    button.button.clicks = 1;
    button.button.x = pixelX;
    button.button.y = pixelY;
    // The move goes in first; if SDL refuses it, the button is not pushed.
    return SDL_PushEvent(&move) == 1 && SDL_PushEvent(&button) == 1;
}

}  // namespace SystemEvents
