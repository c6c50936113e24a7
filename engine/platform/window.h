// Window: the engine module that owns the SDL window and its OpenGL ES 3 context. It keeps Screen
// in step with the drawable size, turns the system's events (quit, resize, touches, mouse, keys,
// text) into PlatformEvents for the input module, paces frames to the target frame rate and
// presents what the renderer drew. Under SDL's "offscreen" video driver it needs no display.
// Add it before the input module and the renderer.
#pragma once

#include "engine/core/engine.h"

#include <string>

struct WindowOptions {
    std::string title = "Ski Jump";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool hidden = false;
};

class Window : public EngineModule {
public:
    explicit Window(WindowOptions options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False when SDL could not give a window with a GLES 3 context (logged).
    bool IsOpen() const { return context != nullptr; }
    void BeginFrame() override;
    // Shows the frame drawn into the default framebuffer, with the vertical sync asked for.
    void Present();
    void PollEvents();

private:
    void HandleEvent(const void* event);
    void RefreshScreenSize();
    void Turn(int orientation);

    struct SDL_Window* window = nullptr;
    void* context = nullptr;
    int appliedSwapInterval = -1;
    // The screen size from before the window, given back when it closes (tests run several).
    int formerWidth = 0;
    int formerHeight = 0;
    double lastFrameStart = 0;
};
