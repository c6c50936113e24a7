/*
 * Follows a finger from its landing on the touch area to its release and turns the jumper by the
 * horizontal distance between frames. Start looks up the area and the object to turn; Update then
 * handles landing, dragging and release in that order. touchPosition carries the last point from
 * one frame to the next, and trackTouch says whether the drag began on the area.
 */
#include "profile/preview/touch_detector.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

#include <glm/gtc/quaternion.hpp>

void TouchDetector::Start() {
    const auto& children = GetTransform().Children();
    if (!children.empty()) window = &children.front()->Owner();
    // The parent of \"Skin\" is turned, not the model itself. The lookup happens once, so the
    // jumper must stand before this component starts.
    if (GameObject* skin = GameObject::Find("Skin"))
        if (Transform* parent = skin->transform.Parent()) toRotate = &parent->Owner();
}

void TouchDetector::Update() {
    if (GetTouchDown(0)) {
        touchPosition = GetTouchPosition(0);
        if (HitsWindow(touchPosition)) trackTouch = true;
    }
    // A frame without a finger has nothing to follow.
    if (trackTouch && Input::TouchCount() > 0) {
        // The check of the touch count matters here: with no finger this would return NoTouch, and
        // the jump to -1000 would spin the jumper.
        const glm::vec2 p = GetLastTouchPosition();
        const glm::vec2 delta = touchPosition - p;
        touchPosition = p;
        Rotate(delta);
    }
    if (GetTouchUp(0)) {
        touchPosition = GetTouchPosition(0);
        trackTouch = false;
    }
}

bool TouchDetector::HitsWindow(glm::vec2 point) const {
    const GameObject* area = window.Get();
    if (!area) return false;
    // Any hit on the area counts, not just the first, so a graphic lying over it does not block
    // the drag.
    for (const RaycastResult& hit : EventSystem::Current().RaycastAll(point))
        if (hit.gameObject == area) return true;
    return false;
}

glm::vec2 TouchDetector::GetTouchPosition(int index) {
    if (index < 0 || index >= Input::TouchCount()) return NoTouch;
    return Input::GetTouch(index).position;
}

bool TouchDetector::GetTouchDown(int index) {
    return index >= 0 && index < Input::TouchCount() && Input::GetTouch(index).phase == TouchPhase::BEGAN;
}

bool TouchDetector::GetTouchUp(int index) {
    if (index < 0 || index >= Input::TouchCount()) return false;
    const TouchPhase phase = Input::GetTouch(index).phase;
    return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELED;
}

// Gives -1 without a touch, which GetTouchPosition answers with NoTouch.
int TouchDetector::GetLastTouchIndex() { return Input::TouchCount() - 1; }

void TouchDetector::Rotate(glm::vec2 delta) {
    GameObject* target = toRotate.Get();
    if (!target) return;
    // The delta is old minus new: a drag from x 300 to 340 gives -40, so -20 degrees. The vertical
    // part is ignored.
    const float radians = glm::radians(delta.x * DegreesPerPixel);
    target->transform.SetLocalRotation(target->transform.LocalRotation() * glm::angleAxis(radians, glm::vec3(0, 1, 0)));
}
