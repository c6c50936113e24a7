/*
 * Turns touches and the mouse into enter, exit, down, up, click and drag calls on game objects.
 * ProcessInput feeds each pointer to ProcessPointer, which raycasts, compares the held state with
 * the previous one and calls UpdateHover, Press, Move or Release. Each pointer's entry in the map
 * carries its press, click and drag targets and its hovered objects from one call to the next.
 * RaycastAll decides what lies under a point, topmost first, and only its first hit receives
 * events.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/physics2d_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>

EventSystem& EventSystem::Current() { return UiModule::Get().Events(); }

// Canvases are walked from last drawn to first, and the hits within each are reversed too, so the
// front of the list is the topmost graphic.
std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    UiModule* module = UiModule::Find();
    if (!module) return hits;
    std::vector<Canvas*> order = module->RootCanvases();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Canvas* canvas = *it;
        // A world canvas is hit along its camera's ray through the point.
        const bool world = canvas->renderMode == RenderMode::WORLD_SPACE;
        const Camera* camera = world ? (canvas->worldCamera ? canvas->worldCamera : Camera::Main()) : nullptr;
        // A world canvas needs a camera to turn the point into a ray; without one it cannot be
        // hit.
        if (world && !camera) continue;
        const Ray ray = world ? camera->ScreenPointToRay(screenPoint) : Ray{};
        std::vector<RaycastResult> inCanvas;
        WalkCanvas(*canvas, [&](const UiVisit& v) {
            Graphic& g = *v.graphic;
            if (!g.raycastTarget || !v.blocksRaycasts) return;
            if (!world && v.clip && !v.clip->Contains(screenPoint)) return;
            const auto local = world ? RayToLocal(g.GetGameObject(), ray.origin, ray.direction)
                                     : ScreenToLocal(g.GetGameObject(), screenPoint);
            if (!local || !g.Rect().Rect().Contains(*local)) return;
            inCanvas.push_back({&g.GetGameObject(), &g, canvas, screenPoint});
        });
        // Drawn later means on top.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    // Physics hits come after all canvas hits, so any raycast graphic under the point wins over
    // them.
    for (const Physics2DRaycaster* raycaster : Physics2DRaycaster::All())
        for (const Physics2DRaycaster::Hit& hit : raycaster->Raycast(screenPoint))
            hits.push_back({hit.object, nullptr, nullptr, screenPoint});
    return hits;
}

// A pointer already tracked is tested where it was last processed; an untracked mouse (-1) at its
// current position. Hits from the 2D physics raycasters count as well.
bool EventSystem::IsPointerOverUI(int pointerId) const {
    if (auto it = pointers.find(pointerId); it != pointers.end()) return !RaycastAll(it->second.data.position).empty();
    if (pointerId == -1 && Input::MousePresent()) return !RaycastAll(Input::MousePosition()).empty();
    return false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) { selected = object; }
InputField* EventSystem::FocusedField() const { return focusedField.Get(); }
void EventSystem::SetFocusedField(InputField* field) { focusedField = field; }

// The hovered set is the target and all its ancestors. Moving between two buttons of one panel
// exits the first and enters the second, while the panel stays hovered and gets neither call. A
// null target exits everything.
void EventSystem::UpdateHover(Pointer& p, GameObject* target) {
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = target; o; o = o->Parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const Ref<GameObject>& r) { return r.Get() == o; });
    };
    for (const Ref<GameObject>& old : p.hovered)
        if (GameObject* o = old.Get(); o && !contains(now, o))
            for (auto* h : Handlers<PointerExitHandler>(o)) h->OnPointerExit(p.data);
    // Entered from the outermost object in, as a pointer crosses the edges.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (GameObject* o = it->Get(); o && !contains(p.hovered, o))
            for (auto* h : Handlers<PointerEnterHandler>(o)) h->OnPointerEnter(p.data);
    p.hovered = std::move(now);
}

// Fixes the targets of the whole gesture: later moves and the release go to the objects found
// here, whatever is then under the pointer.
void EventSystem::Press(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    d.pressPosition = d.position;
    d.delta = glm::vec2(0);
    d.dragging = false;
    d.rawPointerPress = hit;
    GameObject* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(d); });
    GameObject* click = GetEventHandler<PointerClickHandler>(hit);
    // When nothing takes the down event, the click handler stands in as the pressed object, so
    // Release still has a press to finish.
    if (!press) press = click;
    p.press = press;
    p.clickHandler = click;
    d.pointerPress = press;
    p.drag = GetEventHandler<DragHandler>(hit);
    if (!p.drag) p.drag = GetEventHandler<BeginDragHandler>(hit);
    d.pointerDrag = p.drag.Get();
    p.eligibleForClick = true;
    // A press that finds neither a down nor a click handler clears the selection.
    if (selected.Get() != press) selected = press;
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    GameObject* drag = p.drag.Get();
    if (!drag) return;
    // Distance is measured from the press, not the last step: with a threshold of 10, three moves
    // of 4 in one direction start the drag on the third. OnDrag follows in the same call, with a
    // delta of only that last step. If the pressed object is also the drag target, its press stays
    // alive and can still end in a click.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        for (auto* h : Handlers<BeginDragHandler>(drag)) h->OnBeginDrag(d);
        d.dragging = true;
        // The drag belongs to something else (a list under a button): the press is over.
        if (GameObject* press = p.press.Get(); press && press != drag) {
            for (auto* h : Handlers<PointerUpHandler>(press)) h->OnPointerUp(d);
            p.press = nullptr;
            d.pointerPress = nullptr;
            p.eligibleForClick = false;
        }
    }
    if (d.dragging && d.delta != glm::vec2(0))
        for (auto* h : Handlers<DragHandler>(drag)) h->OnDrag(d);
}

// Calls come in the order up, click, end of drag. If a drag has taken over, the press is already
// null, so it gets no second up event and no click.
void EventSystem::Release(Pointer& p, GameObject* hit) {
    PointerEventData& d = p.data;
    if (GameObject* press = p.press.Get()) {
        for (auto* h : Handlers<PointerUpHandler>(press)) h->OnPointerUp(d);
        GameObject* upClick = GetEventHandler<PointerClickHandler>(hit);
        // A click needs the same click handler under the pointer at press and at release; sliding
        // off a button before letting go cancels it.
        if (p.eligibleForClick && upClick && upClick == p.clickHandler.Get()) {
            ++d.clickCount;
            for (auto* h : Handlers<PointerClickHandler>(upClick)) h->OnPointerClick(d);
        }
    }
    if (GameObject* drag = p.drag.Get(); drag && d.dragging)
        for (auto* h : Handlers<EndDragHandler>(drag)) h->OnEndDrag(d);
    p.press = nullptr;
    p.clickHandler = nullptr;
    p.drag = nullptr;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    p.eligibleForClick = false;
}

void EventSystem::ProcessPointer(int pointerId, glm::vec2 position, bool held, bool hoverWithoutPress) {
    Pointer& p = pointers[pointerId];
    PointerEventData& d = p.data;
    d.pointerId = pointerId;
    d.delta = position - d.position;
    // A pointer that goes down may have been last seen elsewhere, or never, so the jump to its
    // first position must not count as movement.
    if (!p.held && held) d.delta = glm::vec2(0);
    d.position = position;
    const auto hits = RaycastAll(position);
    GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject;
    d.pointerEnter = hit;

    const bool pressed = held && !p.held;
    const bool released = !held && p.held;
    // A finger hovers only while it touches; the mouse hovers whenever it is over something.
    if (pressed || held || hoverWithoutPress) UpdateHover(p, hit);
    if (pressed) Press(p, hit);
    if (held && !pressed) Move(p);
    if (released) {
        Release(p, hit);
        // A lifted finger is over nothing, so everything it hovered gets its exit after the
        // release.
        if (!hoverWithoutPress) UpdateHover(p, nullptr);
    }
    p.held = held;
    // Has to come last: p and d refer into the map entry that this removes.
    if (!held && !hoverWithoutPress) pointers.erase(pointerId);
}

// Ends every gesture without an object under the pointer: held presses get their up, running drags
// their end, and hovered objects their exit. Entries are cleared after the loop, since erasing
// inside it would break the iteration.
void EventSystem::ResetPointers() {
    for (auto& [id, p] : pointers) {
        if (p.held) Release(p, nullptr);
        UpdateHover(p, nullptr);
    }
    pointers.clear();
}

void EventSystem::ProcessInput() {
    const auto& touches = Input::Touches();
    std::vector<int> seen;
    for (const Touch& t : touches) {
        const bool held = t.phase != TouchPhase::ENDED && t.phase != TouchPhase::CANCELED;
        ProcessPointer(t.fingerId, t.position, held);
        seen.push_back(t.fingerId);
    }
    // A finger that vanished without an end phase is released where it was last seen.
    std::vector<int> stale;
    // Ids are collected first because ProcessPointer erases released pointers from this map. Ids
    // below 0 are left out, as the mouse is -1 and has no touch.
    for (auto& [id, p] : pointers)
        if (id >= 0 && std::find(seen.begin(), seen.end(), id) == seen.end()) stale.push_back(id);
    for (int id : stale) ProcessPointer(id, pointers[id].data.position, false);
    if (touches.empty() && Input::MousePresent()) {
        // The mouse is passed as not held, so this call only updates hover; presses come in as
        // touches.
        ProcessPointer(-1, Input::MousePosition(), false, true);
    } else if (auto mouse = pointers.find(-1); mouse != pointers.end()) {
        // On a desktop the mouse's buttons arrive as touches, whose release ends their hover; the
        // mouse enters again afterwards.
        mouse->second.hovered.clear();
    }

    if (Input::GetKeyDown(KeyCode::ESCAPE)) backKeyPressed.Invoke();
}

// Delivers a click directly, without a press or the eligibility check in Release, and tells
// whether a handler took it.
bool EventSystem::ForwardClick(GameObject* object, PointerEventData& data) {
    return ExecuteHierarchy<PointerClickHandler>(object, [&](PointerClickHandler& h) { h.OnPointerClick(data); }) !=
           nullptr;
}
