// EventSystem: turns touches and the mouse into pointer events for the UI. Hits are found over every
// root canvas, topmost first (higher sorting order, then later in the hierarchy); only graphics that
// are raycast targets count, and a node at scale 0, or turned edge-on to the screen, is not hit (nor
// is anything below it). A world canvas is hit along its camera's ray (the main camera's when it
// names none). Below every canvas come the 2D colliders a camera with a Physics2DRaycaster sees,
// nearest first (such a hit has no graphic and no canvas). Each event goes to the first handler at or above the hit object. A drag
// that starts on something else than the pressed object cancels the press, so dragging a list does
// not click the button under the finger. The back key (Escape) is raised as an event for screens.
#pragma once

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/pointer_handlers.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

class Canvas;
class Graphic;
class InputField;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 screenPosition{0};
};

class EventSystem {
public:
    // Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10;

    static EventSystem& Current();

    // Every hit at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screenPoint) const;
    // Whether the pointer (a touch id, or -1 for the mouse) is over a raycast target.
    bool IsPointerOverUI(int pointerId = -1) const;

    // One frame of one pointer: its position and whether it is held. The UI module feeds touches and
    // the mouse through this each frame; tests may call it directly.
    void ProcessPointer(int pointerId, glm::vec2 position, bool held, bool hoverWithoutPress = false);
    // Ends every press and hover, as when a scene is left.
    void ResetPointers();
    // Reads this frame's touches, mouse and keys.
    void ProcessInput();

    GameObject* CurrentSelected() const { return selected.Get(); }
    void SetSelectedGameObject(GameObject* object);
    // The input field taking the keyboard, if any.
    InputField* FocusedField() const;
    void SetFocusedField(InputField* field);

    Event<>& BackKeyPressed() { return backKeyPressed; }

    // The first object at or above `object` with an active and enabled component implementing H.
    template <typename H>
    static GameObject* GetEventHandler(GameObject* object) {
        for (GameObject* o = object; o; o = o->Parent())
            if (!Handlers<H>(o).empty()) return o;
        return nullptr;
    }
    template <typename H>
    static std::vector<H*> Handlers(GameObject* object) {
        std::vector<H*> result;
        if (!object || !object->ActiveInHierarchy()) return result;
        for (auto& c : object->Components())
            if (!c->IsDestroyRequested() && c->Enabled())
                if (auto* h = dynamic_cast<H*>(c.get())) result.push_back(h);
        return result;
    }
    // Runs the event on every handler of the first object at or above `object` that has one; returns
    // that object (null when there was none).
    template <typename H, typename F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& call) {
        GameObject* target = GetEventHandler<H>(object);
        if (target)
            for (H* h : Handlers<H>(target)) call(*h);
        return target;
    }
    // Hands a click to the click handler at or above `object` (a button then applies its own rules:
    // a non-interactable button ignores it). Returns whether a handler took it.
    static bool ForwardClick(GameObject* object, PointerEventData& data);

private:
    struct Pointer {
        PointerEventData data;
        bool held = false;
        std::vector<Ref<GameObject>> hovered;
        Ref<GameObject> press;
        Ref<GameObject> clickHandler;
        Ref<GameObject> drag;
        bool eligibleForClick = false;
    };
    void UpdateHover(Pointer& p, GameObject* target);
    void Press(Pointer& p, GameObject* hit);
    void Release(Pointer& p, GameObject* hit);
    void Move(Pointer& p);

    std::map<int, Pointer> pointers;
    Ref<GameObject> selected;
    Ref<InputField> focusedField;
    Event<> backKeyPressed;
};
