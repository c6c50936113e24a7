// A real renderer on SDL's offscreen driver for the screen pictures: a window of the look's size,
// the GL renderer on it, the UI toolkit and a main camera clearing to the theme's background.
// The theme (light or dark) is set before, so that the camera takes its colour.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/ui_module.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/screen_looks.h"

#include <cstdlib>

// Null when the window or the renderer could not start.
inline GlRenderer* OpenOffscreenScreen(Engine& engine, const ScreenLook& look, const char* title) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window* window = engine.AddModule<Window>(WindowOptions{title, look.size.x, look.size.y, false, true});
    if (!window->IsOpen()) return nullptr;
    GlRenderer* renderer = engine.AddModule<GlRenderer>(*window);
    if (!renderer->Ready()) return nullptr;
    UiModule::Get();
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
        ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    return renderer;
}
