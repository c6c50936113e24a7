// Input: what the player touched, clicked and typed, read by game code each frame (static, as the
// game expects). Screen positions are pixels with (0, 0) at the bottom-left.
//
// Touches are the game's pointer. On a desktop the mouse stands in for them while no real touch is
// down: the left button is finger 0 and the RIGHT button is finger 1 at the pointer, so holding the
// left button and then pressing the right one makes the two-finger gesture of the take-off.
//
// Events (from the window or injected by tests) take effect at the next frame's input phase, when
// the InputModule applies them; a press and a release of the same finger, button or key that
// arrive within one frame are spread over two frames so that neither edge is lost. When the
// window loses the focus, touches are CANCELED and held keys and buttons are released.
#pragma once

#include "engine/core/engine.h"
#include "engine/platform/key_code.h"
#include "engine/platform/platform_events.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    TouchPhase phase = TouchPhase::BEGAN;
    // Seconds since this touch last changed.
    float deltaTime = 0;
    // 2 for the second tap in quick succession at the same place, and so on.
    int tapCount = 1;
};

// Queries take a touch index below TouchCount(), a mouse button 0..2 and a real key (not NONE or
// COUNT).
class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& Touches();

    static glm::vec2 MousePosition();
    // True once the mouse has been moved, pressed or its wheel turned (desktops), so pointer hover
    // can be shown.
    static bool MousePresent();
    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 MouseScrollDelta();

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    static const std::string& InputString();

    // Test injection: queued like real events.
    static void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position);
    static void InjectMouseMove(glm::vec2 position);
    static void InjectMouseButton(int button, bool down, glm::vec2 position);
    static void InjectMouseScroll(glm::vec2 delta);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string text);

    // Nothing held, nothing tapped before.
    static void Reset();
};

// Applies the queued events at the start of each frame. Add it after the window.
class InputModule : public EngineModule {
public:
    InputModule();
    ~InputModule() override;
    void BeginFrame() override;
};
