// ScrollRect: a scroll view. Its content moves inside its viewport when dragged, horizontally and/or
// vertically; released, it keeps the drag's velocity and slows down (inertia), and past the edges it
// either springs back (elastic) or stops (clamped). The normalised position runs from (0,0) at the
// bottom-left of the content to (1,1) at the top-right. The drag handlers are public so that a swipe
// field lying over the list can hand its drags on.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/ui_event.h"

#include <glm/glm.hpp>

class RectTransform;

enum class MovementType { UNRESTRICTED, ELASTIC, CLAMPED };

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::ELASTIC;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<glm::vec2> onValueChanged;

    RectTransform* Content() const;
    RectTransform* Viewport() const;
    void SetContent(RectTransform* rect);
    void SetViewport(RectTransform* rect);

    // Viewport units per second.
    glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = glm::vec2(0); }
    bool Dragging() const { return dragging; }

    glm::vec2 NormalizedPosition() const;
    // Scrolling by code needs the content set.
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;
    void OnDisable() override;

    // The steps of one frame, for code that runs the list by hand.
    void Step(float deltaTime);

private:
    struct Bounds {
        glm::vec2 min{0};
        glm::vec2 max{0};
        glm::vec2 Size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);
    bool LocalCursor(glm::vec2 screen, glm::vec2& local) const;

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    glm::vec2 velocity{0};
    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 previousPosition{0};
    bool hasPrevious = false;
};

// How far content follows a pull past its edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize);
