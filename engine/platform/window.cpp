/*
 * Runs the SDL window and carries what SDL reports into Screen, Application and PlatformEvents.
 * The constructor installs two callbacks that capture this window, the event pump and the
 * orientation handler, and the destructor removes both before it frees anything. Events go from
 * SDL's queue through PollEvents to HandleEvent, which converts them to the game's keys, buttons
 * and bottom-left pixels and pushes them on. In a frame, BeginFrame waits and then polls, and
 * Present swaps the buffers once drawing is done.
 */
#include "engine/platform/window.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/platform_events.h"
#include "engine/platform/screen.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

namespace {

// A steady clock, so changes to the system's time of day cannot stretch or skip a wait.
double NowSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and ALPHA0 to ALPHA9 in
// unbroken order: SDLK_d is SDLK_a + 3 and gives A + 3, which is D. Keys not listed give NONE,
// which HandleEvent drops.
KeyCode ToKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::ALPHA0) + (key - SDLK_0));
    switch (key) {
    case SDLK_UP: return KeyCode::UP_ARROW;
    case SDLK_DOWN: return KeyCode::DOWN_ARROW;
    case SDLK_LEFT: return KeyCode::LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::RIGHT_ARROW;
    case SDLK_LSHIFT: return KeyCode::LEFT_SHIFT;
    case SDLK_RSHIFT: return KeyCode::RIGHT_SHIFT;
    case SDLK_LCTRL: return KeyCode::LEFT_CONTROL;
    case SDLK_RCTRL: return KeyCode::RIGHT_CONTROL;
    case SDLK_LALT: return KeyCode::LEFT_ALT;
    case SDLK_RALT: return KeyCode::RIGHT_ALT;
    case SDLK_ESCAPE: return KeyCode::ESCAPE;
    case SDLK_AC_BACK: return KeyCode::ESCAPE;
    case SDLK_RETURN: return KeyCode::RETURN;
    case SDLK_KP_ENTER: return KeyCode::KEYPAD_ENTER;
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_DELETE: return KeyCode::DELETE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_SPACE: return KeyCode::SPACE;
    case SDLK_HOME: return KeyCode::HOME;
    case SDLK_END: return KeyCode::END;
    default: return KeyCode::NONE;
    }
}

}  // namespace

// Each failure logs and returns early, leaving `context` null, which is what IsOpen tests. The
// former screen size is read before anything here can change it.
Window::Window(WindowOptions options) : formerWidth(Screen::Width()), formerHeight(Screen::Height()) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("CANNOT START SDL VIDEO: ") + SDL_GetError());
        return;
    }
    // Keeps SDL from making touches out of the mouse and mouse events out of touches, so one press
    // does not arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window) {
        Log::Error(std::string("CANNOT CREATE WINDOW: ") + SDL_GetError());
        return;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("CANNOT CREATE GLES 3 CONTEXT: ") + SDL_GetError());
        return;
    }
    SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context));
    float dpi = 0;
    if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) Screen::SetDpi(dpi);
    RefreshScreenSize();
    SDL_StartTextInput();
    Application::SetPointerVisible(Application::PointerVisible());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) Screen::SetRefreshRate(mode.refresh_rate);
    // Reached only with a working context. Both lambdas hold `this`, which stays valid because the
    // class cannot be copied and the destructor uninstalls them.
    PlatformEvents::SetPump([this] { PollEvents(); });
    Screen::SetOrientationHandler([this](ScreenOrientation o) { Turn(static_cast<int>(o)); });
    lastFrameStart = NowSeconds();
}

// `value` is a ScreenOrientation cast to int, as the constructor's handler passes it.
void Window::Turn(int value) {
    auto wanted = static_cast<ScreenOrientation>(value);
    std::string_view platform = SDL_GetPlatform();
    if (platform == "Android" || platform == "iOS") {
        const char* allowed = wanted == ScreenOrientation::PORTRAIT ? "Portrait"
                              : wanted == ScreenOrientation::LANDSCAPE_LEFT
                                  ? "LandscapeLeft"
                                  : "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight";
        // On phones only the permitted orientations change here; the new size comes later as a
        // window event, which refreshes Screen.
        SDL_SetHint(SDL_HINT_ORIENTATIONS, allowed);
        return;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    bool portrait = width <= height;
    if ((wanted == ScreenOrientation::PORTRAIT && !portrait) ||
        (wanted == ScreenOrientation::LANDSCAPE_LEFT && portrait)) {
        // Width and height trade places: a 540 x 960 window asked for LANDSCAPE_LEFT becomes 960 x
        // 540. Screen is refreshed at once instead of waiting for the resize event to be polled.
        SDL_SetWindowSize(window, height, width);
        RefreshScreenSize();
    }
}

// The callbacks go first because they point at this object, and the context goes before the window
// it was made for. Also runs after a failed start, hence the null checks.
Window::~Window() {
    PlatformEvents::SetPump(nullptr);
    Screen::SetOrientationHandler(nullptr);
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    Screen::SetSize(formerWidth, formerHeight);
}

// Takes the drawable size in pixels, which on high-density displays is larger than the window size
// in points.
void Window::RefreshScreenSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    Screen::SetSize(width, height);
}

void Window::BeginFrame() {
    // Pacing happens before the frame so that the time spent drawing counts toward it.
    int target = Application::TargetFrameRate();
    bool headless = Engine::Exists() && Engine::Current().Headless();
    if (target > 0 && !headless) {
        // At a target of 50 a frame lasts 20 ms: if the last one started at 1.000 s and it is now
        // 1.012 s, this sleeps 8 ms and records 1.020 s.
        double due = lastFrameStart + 1.0 / target;
        double now = NowSeconds();
        if (due > now) std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
        // Recording the due time, not the waking time, keeps a late wake-up from adding to later
        // frames. After a long stall at most one frame of delay is made up: with 1.020 s due and
        // 1.100 s now, 1.080 s is kept, so the next frame is due at 1.100 s.
        lastFrameStart = std::max(due, now - 1.0 / target);
    } else {
        lastFrameStart = NowSeconds();
    }
    PollEvents();
}

void Window::Present() {
    if (!context) return;
    int interval = Application::VSyncCount();
    // The swap interval is set only when it changes; the initial -1 makes the first Present apply
    // a count of 0 or more.
    if (interval != appliedSwapInterval) {
        SDL_GL_SetSwapInterval(interval);
        appliedSwapInterval = interval;
    }
    SDL_GL_SwapWindow(window);
}

// Called by BeginFrame and again by the pump when the input module takes its events; a second call
// finds only what has arrived since.
void Window::PollEvents() {
    if (!window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(&event);
}

void Window::HandleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    int windowWidth = 1, windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Window points to drawable pixels, with y turned to count from the bottom.
    float scaleX = static_cast<float>(Screen::Width()) / windowWidth;
    float scaleY = static_cast<float>(Screen::Height()) / windowHeight;
    // For a 540 x 960 window with a 1080 x 1920 drawable both scales are 2, so the point (100,
    // 200) becomes (200, 1520).
    auto toScreen = [&](float x, float y) { return glm::vec2(x * scaleX, Screen::Height() - y * scaleY); };

    PlatformEvent out;
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); return;
    case SDL_WINDOWEVENT:
        // SDL can report one resize under both names; Screen::SetSize ignores the repeat, so
        // listeners hear of it once.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED)
            RefreshScreenSize();
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        out.kind = PlatformEvent::Kind::FOCUS_LOST;
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        out.kind = PlatformEvent::Kind::TOUCH;
        out.id = static_cast<int>(event.tfinger.fingerId);
        out.phase = event.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                    : event.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                 : TouchPhase::MOVED;
        // SDL gives fingers as shares of the window, so they are multiplied by the pixel size
        // without the point scale: (0.25, 0.25) on 1080 x 1920 is (270, 1440).
        out.position = glm::vec2(event.tfinger.x * Screen::Width(), (1.0f - event.tfinger.y) * Screen::Height());
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        out.kind = PlatformEvent::Kind::MOUSE_MOVE;
        out.position = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) return;
        out.kind = PlatformEvent::Kind::MOUSE_BUTTON;
        // SDL numbers left, middle, right as 1, 2, 3; the game as 0, 2, 1.
        out.id = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        out.down = event.type == SDL_MOUSEBUTTONDOWN;
        out.position = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        out.kind = PlatformEvent::Kind::MOUSE_WHEEL;
        out.delta = glm::vec2(event.wheel.preciseX, event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key counts as one press; the system's auto-repeat is left out.
        if (event.key.repeat) return;
        KeyCode key = ToKeyCode(event.key.keysym.sym);
        // PlatformEvents::Push asserts that a key event has a real key, so unmapped keys must stop
        // here.
        if (key == KeyCode::NONE) return;
        out.kind = PlatformEvent::Kind::KEY;
        out.key = key;
        out.down = event.type == SDL_KEYDOWN;
        break;
    }
    case SDL_TEXTINPUT:
        out.kind = PlatformEvent::Kind::TEXT;
        out.text = event.text.text;
        break;
    default: return;
    }
    PlatformEvents::Push(std::move(out));
}
