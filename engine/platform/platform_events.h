// PlatformEvents: the queue of raw input events between whoever produces them (the window's SDL
// event loop, or a test injecting them) and the input module, which applies them at the start of
// the next frame. Positions are screen pixels with (0, 0) at the bottom-left.
#pragma once

#include "engine/platform/key_code.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

struct PlatformEvent {
    // FOCUS_LOST: the window went to the background; whatever was held is let go.
    enum class Kind { TOUCH, MOUSE_MOVE, MOUSE_BUTTON, MOUSE_WHEEL, KEY, TEXT, FOCUS_LOST };
    Kind kind = Kind::MOUSE_MOVE;
    int id = 0;  // finger id or mouse button (0 left, 1 right, 2 middle)
    KeyCode key = KeyCode::NONE;
    TouchPhase phase = TouchPhase::BEGAN;
    bool down = false;  // buttons and keys
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // wheel
    std::string text;
};

class PlatformEvents {
public:
    // A key event carries a real key (not NONE or COUNT), a button event a button 0..2.
    static void Push(PlatformEvent event);
    // Asks the producer (the window) to read what the system has queued, then hands over every
    // pending event in arrival order.
    static std::vector<PlatformEvent> Take();
    // The window installs its event loop here; null removes it.
    static void SetPump(std::function<void()> pump);
    static void Pump();
    // No pending events and no event loop.
    static void Reset();
};
