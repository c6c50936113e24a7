/*
 * Turns the queue of platform events into input state that holds still for a whole frame.
 * InputModule::BeginFrame drives it: StartFrame clears what lasts one frame, events pass through
 * Conflicts and then Apply, and FinishFrame copies the touches for the getters. An event that
 * would hide a press or release already seen this frame waits, with all behind it, for the next
 * one. The Inject functions push into the same queue, so they show at the next BeginFrame at the
 * earliest. The state lives in the one InputState behind State().
 */
#include "engine/input/input.h"

#include "engine/core/assert.h"
#include "engine/core/time.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr int MouseButtons = 3;
constexpr int KeyCount = static_cast<int>(KeyCode::COUNT);
// A tap within this time and distance of the last release of the same finger counts as a repeat.
constexpr double MultiTapSeconds = 0.5;
constexpr float MultiTapPixels = 50.0f;

struct TouchRecord {
    Touch touch;
    double lastChange = 0;
    bool fromMouse = false;
    bool edgeThisFrame = false;  // began or ended in this frame
};

// Outlives the touch's record, which the next StartFrame drops, so that a later press can be
// compared with it.
struct LastTap {
    int fingerId;
    glm::vec2 position;
    double time;
    int count;
};

struct InputState {
    std::vector<TouchRecord> touches;
    // Copy of the touches made by FinishFrame; the touch getters read this, not the live records.
    std::vector<Touch> visible;
    std::vector<LastTap> lastTaps;
    glm::vec2 mousePosition{0.0f};
    bool mouseSeen = false;
    // buttons and keys hold what is down now and last across frames; the Down and Up arrays mark
    // changes and are cleared by StartFrame.
    std::array<bool, MouseButtons> buttons{};
    std::array<bool, MouseButtons> buttonsDown{};
    std::array<bool, MouseButtons> buttonsUp{};
    glm::vec2 scroll{0.0f};
    std::array<bool, KeyCount> keys{};
    std::array<bool, KeyCount> keysDown{};
    std::array<bool, KeyCount> keysUp{};
    bool anyKeyDown = false;
    std::string text;
    // Events held back by BeginFrame, oldest first; they go ahead of newly queued ones.
    std::vector<PlatformEvent> deferred;
};

InputState& State() {
    static InputState state;
    return state;
}

double Now() { return Time::UnscaledTime(); }

// Finds only a finger still down: an ended record stays in the list until the next StartFrame but
// takes no more events.
TouchRecord* FindTouch(int fingerId) {
    for (auto& record : State().touches)
        if (record.touch.fingerId == fingerId && record.touch.phase != TouchPhase::ENDED &&
            record.touch.phase != TouchPhase::CANCELED)
            return &record;
    return nullptr;
}

// A real touch that ended this frame still counts until StartFrame removes it.
bool HasRealTouch() {
    for (auto& record : State().touches)
        if (!record.fromMouse) return true;
    return false;
}

// Would applying this event overwrite an edge already seen this frame?
bool Conflicts(const PlatformEvent& event) {
    InputState& s = State();
    switch (event.kind) {
    case PlatformEvent::Kind::TOUCH:
        for (auto& record : s.touches)
            if (record.touch.fingerId == event.id && record.edgeThisFrame) return true;
        return false;
    case PlatformEvent::Kind::MOUSE_BUTTON:
        if (event.id < 0 || event.id >= MouseButtons) return false;
        return s.buttonsDown[event.id] || s.buttonsUp[event.id];
    case PlatformEvent::Kind::KEY: {
        int k = static_cast<int>(event.key);
        return k > 0 && k < KeyCount && (s.keysDown[k] || s.keysUp[k]);
    }
    // Other kinds are not held back on their own account, only behind an event that is.
    default: return false;
    }
}

void ApplyTouch(int fingerId, TouchPhase phase, glm::vec2 position, bool fromMouse) {
    InputState& s = State();
    TouchRecord* record = FindTouch(fingerId);
    double now = Now();
    if (phase == TouchPhase::BEGAN) {
        // A second BEGAN for a finger already down is ignored.
        if (record) return;
        TouchRecord fresh;
        fresh.touch.fingerId = fingerId;
        fresh.touch.position = position;
        fresh.touch.phase = TouchPhase::BEGAN;
        fresh.lastChange = now;
        fresh.fromMouse = fromMouse;
        fresh.edgeThisFrame = true;
        // A release recorded with count 1 at 10.0 s and a press of the same finger at 10.3 s, 20
        // pixels away, give 2; a press at 10.6 s keeps the default count.
        for (auto& tap : s.lastTaps)
            if (tap.fingerId == fingerId && now - tap.time <= MultiTapSeconds &&
                glm::distance(tap.position, position) <= MultiTapPixels)
                fresh.touch.tapCount = tap.count + 1;
        s.touches.push_back(fresh);
        return;
    }
    // Events for a finger that is not down are dropped; STATIONARY is set by StartFrame, not by
    // events.
    if (!record || phase == TouchPhase::STATIONARY) return;
    Touch& touch = record->touch;
    // Moves add up within a frame: from x 100 to 104 and then 110 gives 10. StartFrame zeroes the
    // sum.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
    touch.deltaTime = static_cast<float>(now - record->lastChange);
    record->lastChange = now;
    if (phase == TouchPhase::MOVED) {
        // An emulated finger can move in the frame it began; the phase stays BEGAN so that the
        // press is not lost.
        if (touch.phase != TouchPhase::BEGAN) touch.phase = TouchPhase::MOVED;
        return;
    }
    touch.phase = phase;
    record->edgeThisFrame = true;
    // One entry per finger, so the loop for BEGAN finds at most one.
    std::erase_if(s.lastTaps, [fingerId](const LastTap& tap) { return tap.fingerId == fingerId; });
    s.lastTaps.push_back({fingerId, position, now, touch.tapCount});
}

void Apply(const PlatformEvent& event) {
    InputState& s = State();
    switch (event.kind) {
    case PlatformEvent::Kind::TOUCH: ApplyTouch(event.id, event.phase, event.position, false); break;
    case PlatformEvent::Kind::MOUSE_MOVE:
        s.mousePosition = event.position;
        s.mouseSeen = true;
        // MOVED adds nothing to touches, so the list can be walked while ApplyTouch changes its
        // records.
        for (auto& record : s.touches)
            if (record.fromMouse) ApplyTouch(record.touch.fingerId, TouchPhase::MOVED, event.position, true);
        break;
    case PlatformEvent::Kind::MOUSE_BUTTON: {
        if (event.id < 0 || event.id >= MouseButtons) break;
        s.mousePosition = event.position;
        s.mouseSeen = true;
        if (s.buttons[event.id] == event.down) break;
        s.buttons[event.id] = event.down;
        (event.down ? s.buttonsDown : s.buttonsUp)[event.id] = true;
        // Left and right buttons stand in for fingers 0 and 1 while no real finger is down.
        if (event.id <= 1) {
            // A release ends only a touch the mouse began, so a real finger with the same id stays
            // down.
            TouchRecord* emulated = FindTouch(event.id);
            if (event.down && !HasRealTouch())
                ApplyTouch(event.id, TouchPhase::BEGAN, event.position, true);
            else if (!event.down && emulated && emulated->fromMouse)
                ApplyTouch(event.id, TouchPhase::ENDED, event.position, true);
        }
        break;
    }
    case PlatformEvent::Kind::MOUSE_WHEEL:
        s.scroll += event.delta;
        // Only a mouse has a wheel, so a turn of it shows the mouse as surely as a move does.
        s.mouseSeen = true;
        break;
    case PlatformEvent::Kind::KEY: {
        int k = static_cast<int>(event.key);
        // A held key that reports down again changes nothing, so keysDown marks one edge per
        // press.
        if (k <= 0 || k >= KeyCount || s.keys[k] == event.down) break;
        s.keys[k] = event.down;
        (event.down ? s.keysDown : s.keysUp)[k] = true;
        if (event.down) s.anyKeyDown = true;
        break;
    }
    case PlatformEvent::Kind::TEXT: s.text += event.text; break;
    case PlatformEvent::Kind::FOCUS_LOST:
        for (auto& record : s.touches)
            if (record.touch.phase != TouchPhase::ENDED && record.touch.phase != TouchPhase::CANCELED)
                ApplyTouch(record.touch.fingerId, TouchPhase::CANCELED, record.touch.position, record.fromMouse);
        // The releases may not arrive once focus is gone, so everything held is let go here with
        // an up edge; a late release then matches the cleared state and is ignored.
        for (int b = 0; b < MouseButtons; ++b)
            if (s.buttons[b]) {
                s.buttons[b] = false;
                s.buttonsUp[b] = true;
            }
        for (int k = 0; k < KeyCount; ++k)
            if (s.keys[k]) {
                s.keys[k] = false;
                s.keysUp[k] = true;
            }
        break;
    }
}

// A button the game numbers (0 left, 1 right, 2 middle), as a caller asks about it.
bool ButtonState(const std::array<bool, MouseButtons>& states, int button) {
    SKIJUMP_ASSERT(button >= 0 && button < MouseButtons);
    // The range is tested again beside the assertion, so a bad number reads as not pressed instead
    // of reaching past the array.
    return button >= 0 && button < MouseButtons && states[button];
}

// A real key, neither NONE nor COUNT, as a caller asks about it.
bool KeyState(const std::array<bool, KeyCount>& states, KeyCode key) {
    const int k = static_cast<int>(key);
    SKIJUMP_ASSERT(k > 0 && k < KeyCount);
    return k > 0 && k < KeyCount && states[k];
}

void StartFrame() {
    InputState& s = State();
    // An ended touch has been visible for one frame and goes now; held buttons, held keys and the
    // mouse position carry over.
    std::erase_if(s.touches, [](const TouchRecord& r) {
        return r.touch.phase == TouchPhase::ENDED || r.touch.phase == TouchPhase::CANCELED;
    });
    for (auto& record : s.touches) {
        record.touch.phase = TouchPhase::STATIONARY;
        record.touch.deltaPosition = glm::vec2(0.0f);
        record.edgeThisFrame = false;
    }
    s.buttonsDown.fill(false);
    s.buttonsUp.fill(false);
    s.keysDown.fill(false);
    s.keysUp.fill(false);
    s.anyKeyDown = false;
    s.scroll = glm::vec2(0.0f);
    s.text.clear();
}

void FinishFrame() {
    InputState& s = State();
    s.visible.clear();
    double now = Now();
    for (auto& record : s.touches) {
        // A resting finger's deltaTime grows from its last change, while a touch that changed
        // keeps the span ApplyTouch measured.
        if (record.touch.phase == TouchPhase::STATIONARY)
            record.touch.deltaTime = static_cast<float>(now - record.lastChange);
        s.visible.push_back(record.touch);
    }
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(State().visible.size()); }

Touch Input::GetTouch(int index) {
    const auto& visible = State().visible;
    SKIJUMP_ASSERT(index >= 0 && index < static_cast<int>(visible.size()));
    if (index < 0 || index >= static_cast<int>(visible.size())) return Touch{};
    return visible[index];
}

// The next BeginFrame rewrites the list behind this reference; copy it to keep a frame's touches.
const std::vector<Touch>& Input::Touches() { return State().visible; }

glm::vec2 Input::MousePosition() { return State().mousePosition; }
bool Input::MousePresent() { return State().mouseSeen; }

bool Input::GetMouseButton(int b) { return ButtonState(State().buttons, b); }
bool Input::GetMouseButtonDown(int b) { return ButtonState(State().buttonsDown, b); }
bool Input::GetMouseButtonUp(int b) { return ButtonState(State().buttonsUp, b); }
glm::vec2 Input::MouseScrollDelta() { return State().scroll; }

bool Input::GetKey(KeyCode key) { return KeyState(State().keys, key); }
bool Input::GetKeyDown(KeyCode key) { return KeyState(State().keysDown, key); }
bool Input::GetKeyUp(KeyCode key) { return KeyState(State().keysUp, key); }
bool Input::AnyKeyDown() {
    const InputState& s = State();
    return s.anyKeyDown || std::any_of(s.buttonsDown.begin(), s.buttonsDown.end(), [](bool b) { return b; });
}
const std::string& Input::InputString() { return State().text; }

void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::TOUCH;
    event.id = fingerId;
    event.phase = phase;
    event.position = position;
    PlatformEvents::Push(std::move(event));
}

void Input::InjectMouseMove(glm::vec2 position) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::MOUSE_MOVE;
    event.position = position;
    PlatformEvents::Push(std::move(event));
}

void Input::InjectMouseButton(int button, bool down, glm::vec2 position) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::MOUSE_BUTTON;
    event.id = button;
    event.down = down;
    event.position = position;
    PlatformEvents::Push(std::move(event));
}

void Input::InjectMouseScroll(glm::vec2 delta) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::MOUSE_WHEEL;
    event.delta = delta;
    PlatformEvents::Push(std::move(event));
}

void Input::InjectKey(KeyCode key, bool down) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::KEY;
    event.key = key;
    event.down = down;
    PlatformEvents::Push(std::move(event));
}

void Input::InjectText(std::string text) {
    PlatformEvent event;
    event.kind = PlatformEvent::Kind::TEXT;
    event.text = std::move(text);
    PlatformEvents::Push(std::move(event));
}

InputModule::InputModule() {
    State() = InputState{};
    // Events queued before the module existed are taken and thrown away, so they cannot act in its
    // first frame.
    PlatformEvents::Take();
}

InputModule::~InputModule() { State() = InputState{}; }

void InputModule::BeginFrame() {
    InputState& s = State();
    StartFrame();
    std::vector<PlatformEvent> events = std::move(s.deferred);
    s.deferred.clear();
    for (auto& event : PlatformEvents::Take()) events.push_back(std::move(event));
    for (size_t i = 0; i < events.size(); ++i) {
        // Everything behind a conflict waits too, which keeps the order: a press and release in
        // one batch show as down in this frame and up in the next. StartFrame has cleared the
        // edges, so the first event applies in any case and the backlog moves on.
        if (Conflicts(events[i])) {
            s.deferred.assign(std::make_move_iterator(events.begin() + static_cast<long>(i)),
                              std::make_move_iterator(events.end()));
            break;
        }
        Apply(events[i]);
    }
    FinishFrame();
}

// Drops the held-back events too, but those still in the platform queue stay there for the next
// BeginFrame.
void Input::Reset() { State() = InputState(); }
