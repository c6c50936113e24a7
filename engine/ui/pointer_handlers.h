// Pointer handlers: the interfaces a component implements to receive the event system's pointer
// and drag events (a component may implement several). PointerEventData describes one event of one
// pointer (a touch or the mouse) in screen pixels, (0,0) at the bottom-left.
#pragma once

#include <glm/glm.hpp>

class GameObject;

struct PointerEventData {
    int pointerId = -1;  // -1 the mouse's left button, otherwise a touch id
    glm::vec2 position{0};
    glm::vec2 pressPosition{0};
    glm::vec2 delta{0};
    int clickCount = 0;
    bool dragging = false;
    GameObject* pointerEnter = nullptr;     // the topmost hit under the pointer now
    GameObject* pointerPress = nullptr;     // the object that took the press
    GameObject* rawPointerPress = nullptr;  // the topmost hit at the press
    GameObject* pointerDrag = nullptr;      // the object that takes the drags
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
