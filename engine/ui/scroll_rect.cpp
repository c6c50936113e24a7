/*
 * Moves the content inside the viewport by drag, by velocity and by code. Measuring is done in the
 * viewport's local space: ContentBounds brings the content's corners there, and CalculateOffset
 * tells how far a tried move would have to be corrected to cover the view again. OnBeginDrag
 * stores the starting points and OnDrag places the content from them. Step, run from LateUpdate,
 * springs, glides or clamps while nothing is dragged, and measures the velocity during a drag.
 * These moves end in SetContentPosition, which holds a disabled axis still and raises
 * onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Critically damped spring toward a target, as smooth following needs.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True once the output has reached or passed the target from either side; it then rests there
    // without speed.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

}  // namespace

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches viewSize but never reaches it, and keeps the sign of the pull.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::Content() const { return content.Get(); }
void ScrollRect::SetContent(RectTransform* rect) { content = rect; }
void ScrollRect::SetViewport(RectTransform* rect) { viewport = rect; }

RectTransform* ScrollRect::Viewport() const {
    // Without a viewport the object's own rectangle serves; that may be missing too, so callers
    // check for null.
    if (RectTransform* v = viewport.Get()) return v;
    return GetGameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) return {};
    const UiRect r = view->Rect();
    return {r.min, r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* view = Viewport();
    if (!c || !view) return {};
    const auto corners = c->GetWorldCorners();
    // Starts inside out, so that the first corner sets both ends.
    Bounds b{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p{view->GetTransform().InverseTransformPoint(corner)};
        b.min = glm::min(b.min, p);
        b.max = glm::max(b.max, p);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Bounds v = ViewBounds();
    const glm::vec2 excess = v.Size() - b.Size();
    const glm::vec2 pivot = c->Pivot();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // A content 60 high in a view of 100 with pivot 1 has an excess of 40: min drops by 40
            // and max stays, which keeps it at the top instead of centring it.
            b.min[axis] -= excess[axis] * pivot[axis];
            b.max[axis] += excess[axis] * (1 - pivot[axis]);
        }
    return b;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0};
    if (movementType == MovementType::UNRESTRICTED) return offset;
    const Bounds v = ViewBounds();
    Bounds c = ContentBounds();
    // The delta is added unconverted, so the content's parent and the viewport need the same scale
    // and orientation.
    c.min += delta;
    c.max += delta;
    if (horizontal) {
        // The bounds were widened to at least the view's size, so a gap can open at one end of an
        // axis but not at both.
        if (c.min.x > v.min.x)
            offset.x = v.min.x - c.min.x;
        else if (c.max.x < v.max.x)
            offset.x = v.max.x - c.max.x;
    }
    if (vertical) {
        if (c.max.y < v.max.y)
            offset.y = v.max.y - c.max.y;
        else if (c.min.y > v.min.y)
            offset.y = v.min.y - c.min.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const glm::vec2 current = c->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Listeners hear of real moves only, after the content is in its new place.
    if (position != current) {
        c->SetAnchoredPosition(position);
        onValueChanged.Invoke(NormalizedPosition());
    }
}

bool ScrollRect::LocalCursor(glm::vec2 screen, glm::vec2& local) const {
    RectTransform* view = Viewport();
    if (!view) return false;
    const auto point = ScreenToLocal(view->GetGameObject(), screen);
    if (!point) return false;
    local = *point;
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    if (!LocalCursor(data.position, pointerStart)) return;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging || !IsActiveAndEnabled() || !content) return;
    glm::vec2 cursor;
    if (!LocalCursor(data.position, cursor)) return;
    // Measured from the start of the drag, not summed up frame by frame, so a cursor returning to
    // its start brings the content back exactly.
    glm::vec2 position = contentStart + (cursor - pointerStart);
    const glm::vec2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType == MovementType::ELASTIC) {
        const glm::vec2 view = ViewBounds().Size();
        // The offset has already put the content back on the edge; this lets part of the pull
        // through. Pulled 100 past the edge of a view of 500, offset is -100, RubberDelta gives
        // about -49.5, and the content shows 49.5 past the edge.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
    }
    SetContentPosition(position);
}

// The velocity is left alone, so Step carries the content on from here.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnDisable() {
    // Otherwise a list disabled in mid-drag would still count as dragged when enabled again, and
    // Step would not move it.
    dragging = false;
    velocity = glm::vec2(0);
}

void ScrollRect::LateUpdate() { Step(Time::UnscaledDeltaTime()); }

void ScrollRect::Step(float deltaTime) {
    RectTransform* c = content.Get();
    // A zero step would divide by zero in the velocity below.
    if (!c || deltaTime <= 0) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = c->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The axes are handled apart: one may spring back while the other still glides. The
            // spring works without inertia too.
            if (movementType == MovementType::ELASTIC && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, deltaTime);
                if (std::abs(speed) < 1) speed = 0;
                velocity[axis] = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: two steps of 0.5 s
                // keep about 0.367 each, together the 0.135 of one full second.
                velocity[axis] *= std::pow(decelerationRate, deltaTime);
                // Decay alone never reaches zero, so speeds under one unit per second are cut off.
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * deltaTime;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::CLAMPED) {
            const glm::vec2 clamp = CalculateOffset(position - c->AnchoredPosition());
            position += clamp;
            // Stopped by an edge: no speed is left in that direction.
            for (int axis = 0; axis < 2; ++axis)
                if (clamp[axis] != 0) velocity[axis] = 0;
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && hasPrevious) {
        const glm::vec2 newVelocity = (c->AnchoredPosition() - previousPosition) / deltaTime;
        // Blends over several frames to even out jerky input: a 0.02 s step takes 20% of the new
        // speed, 0.1 s or more takes all of it. Holding still before release lets the velocity die
        // away.
        velocity = glm::mix(velocity, newVelocity, std::min(deltaTime * 10, 1.0f));
    }
    // Recorded after the move and also outside drags, so the first frame of a drag is measured
    // from where the content really was.
    previousPosition = c->AnchoredPosition();
    hasPrevious = true;
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    const Bounds v = ViewBounds();
    const Bounds c = ContentBounds();
    glm::vec2 result{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = c.Size()[axis] - v.Size()[axis];
        // Nothing to scroll, and the division would fail; the answer is 1 if the content starts
        // below or left of the view, otherwise 0.
        if (room <= 0.001f)
            result[axis] = v.min[axis] > c.min[axis] + 0.001f ? 1.0f : 0.0f;
        else
            result[axis] = (v.min[axis] - c.min[axis]) / room;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SKIJUMP_ASSERT(content);
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds v = ViewBounds();
    const Bounds b = ContentBounds();
    glm::vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = b.Size()[axis] - v.Size()[axis];
        // The inverse of NormalizedPosition: with v.min -50, room 200 and value 0.5 the content
        // must start at -150. Values outside 0..1 are not clamped and scroll past the edge.
        const float wantedMin = v.min[axis] - value[axis] * room;
        position[axis] += wantedMin - b.min[axis];
    }
    SetContentPosition(position);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    // The other axis gets back its present value, which keeps its place as long as it has room to
    // scroll.
    SetNormalizedPosition({value, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition({NormalizedPosition().x, value}); }
