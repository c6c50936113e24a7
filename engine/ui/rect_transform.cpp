/*
 * Translates between anchored layout values and the local position held by the Transform. Sync
 * reads the transform back when something else has moved the node, while WritePosition goes the
 * other way and records what it wrote, which is how Sync tells the two apart. Setters therefore
 * read the anchored position before they write. Rect and ParentRect climb the parents up to a
 * root, so ApplyLayout has to reach a parent before its children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"

namespace {
// Anchors are fractions of the parent's rectangle.
bool InParent(glm::vec2 anchor) { return anchor.x >= 0 && anchor.y >= 0 && anchor.x <= 1 && anchor.y <= 1; }
}  // namespace

void RectTransform::OnAttached() { GetTransform().WatchWith(&LayoutChanges::Told); }

UiRect RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (parent)
        if (auto* rect = parent->Owner().GetComponent<RectTransform>()) return rect->Rect();
    // Without a parent rectangle the anchors collapse onto the parent's origin, and the size is
    // sizeDelta alone.
    return UiRect{};
}

glm::vec2 RectTransform::AnchorReference(const UiRect& parent) const {
    // The pivot picks the point between the two anchors. With a parent from x -400, 800 wide,
    // anchors 0 and 0.5 and pivot 0.5, low is -400, high is 0 and the reference is -200.
    const glm::vec2 low = parent.min + anchorMin * parent.size;
    const glm::vec2 high = parent.min + anchorMax * parent.size;
    return low + (high - low) * pivot;
}

void RectTransform::Sync() const {
    const Transform& t = GetTransform();
    if (synced && t.Parent() == writtenParent && t.LocalPosition() == writtenLocal) return;
    // Moved under a new parent, or first seen: the anchored position follows from where the node is.
    const UiRect parent = (synced && t.Parent() == writtenParent) ? writtenParentRect : ParentRect();
    // After an outside move the rectangle of the last write applies, or a parent's resize would
    // pass for part of the move. A node written at 350 against a right edge at 400 and then moved
    // to 340 gets -60, even if that edge is at 500 by now.
    anchoredPosition = glm::vec2(t.LocalPosition()) - AnchorReference(parent);
    writtenLocal = t.LocalPosition();
    writtenParentRect = parent;
    writtenParent = t.Parent();
    synced = true;
}

// Replaces the anchored position without a Sync, so a caller that wants to keep an outside move
// must read AnchoredPosition first.
void RectTransform::WritePosition(glm::vec2 anchored) {
    Transform& t = GetTransform();
    const UiRect parent = ParentRect();
    // A node's first placing counts; moving it later is itself the whole of its layout, and a move
    // that a layout group would undo is counted when the transform tells of it.
    if (!synced) LayoutChanges::Note();
    anchoredPosition = anchored;
    const glm::vec2 local = AnchorReference(parent) + anchored;
    const glm::vec3 position{local, t.LocalPosition().z};
    if (position != t.LocalPosition()) t.SetLocalPosition(position);
    writtenLocal = position;
    writtenParentRect = parent;
    writtenParent = t.Parent();
    synced = true;
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) { WritePosition(value); }

void RectTransform::SetAnchorMin(glm::vec2 value) {
    // Checks the range but not the order against anchorMax; SetAnchors checks both.
    SKIJUMP_ASSERT(InParent(value));
    KeepingAnchoredPosition([&] { anchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    SKIJUMP_ASSERT(InParent(value));
    KeepingAnchoredPosition([&] { anchorMax = value; });
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SKIJUMP_ASSERT(InParent(min) && InParent(max));
    SKIJUMP_ASSERT(min.x <= max.x && min.y <= max.y);
    KeepingAnchoredPosition([&] {
        anchorMin = min;
        anchorMax = max;
    });
}

void RectTransform::SetPivot(glm::vec2 value) {
    // With coinciding anchors the pivot point stays and the rectangle shifts around it: at width
    // 100, going from pivot 0.5 to 0 turns a span of -50..50 into 0..100.
    KeepingAnchoredPosition([&] { pivot = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    KeepingAnchoredPosition([&] { sizeDelta = value; });
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (glm::vec2(1) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The opposite corner stays put. With pivot 0.5, size 100 and position 0, setting -30 gives
    // offset 20, size 80 and position 10, so the edges are -30 and 50.
    const glm::vec2 offset = value - OffsetMin();
    const glm::vec2 position = AnchoredPosition();
    if (offset != glm::vec2(0)) LayoutChanges::Note();
    sizeDelta -= offset;
    WritePosition(position + offset * (glm::vec2(1) - pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    const glm::vec2 position = AnchoredPosition();
    if (offset != glm::vec2(0)) LayoutChanges::Note();
    sizeDelta += offset;
    WritePosition(position + offset * pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
    const UiRect parent = ParentRect();
    // Anchors spanning a parent 800 wide need a sizeDelta of -500 for a width of 300. The result
    // holds for the parent's present size and changes with it.
    SetSizeDelta(size - (anchorMax - anchorMin) * parent.size);
}

void RectTransform::Stretch(glm::vec2 insetMin, glm::vec2 insetMax) {
    if (anchorMin != glm::vec2(0) || anchorMax != glm::vec2(1) || sizeDelta != -(insetMin + insetMax))
        LayoutChanges::Note();
    anchorMin = glm::vec2(0);
    anchorMax = glm::vec2(1);
    sizeDelta = -(insetMin + insetMax);
    // Makes OffsetMin equal insetMin and OffsetMax equal -insetMax for any pivot. Insets 10 and 30
    // with pivot 0.5 give sizeDelta -40 and position -10.
    WritePosition(insetMin * (glm::vec2(1) - pivot) - insetMax * pivot);
}

UiRect RectTransform::Rect() const {
    if (isRoot) return rootRect;
    const UiRect parent = ParentRect();
    const glm::vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
    return UiRect{-pivot * size, size};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const UiRect r = Rect();
    const glm::mat4 m = GetTransform().LocalToWorldMatrix();
    const glm::vec2 lo = r.min, hi = r.Max();
    return {glm::vec3(m * glm::vec4(lo.x, lo.y, 0, 1)), glm::vec3(m * glm::vec4(lo.x, hi.y, 0, 1)),
            glm::vec3(m * glm::vec4(hi.x, hi.y, 0, 1)), glm::vec3(m * glm::vec4(hi.x, lo.y, 0, 1))};
}

void RectTransform::SetRootRect(UiRect rect) {
    // Setting the same rectangle again notes no layout change.
    if (!isRoot || rect.min != rootRect.min || rect.size != rootRect.size) LayoutChanges::Note();
    isRoot = true;
    rootRect = rect;
}

void RectTransform::ApplyLayout() {
    if (!isRoot) WritePosition(AnchoredPosition());
    const glm::vec2 size = Rect().size;
    if (size != lastSize) {
        const bool first = lastSize.x < 0;
        // Stored before the event, so a listener that runs the layout again does not get the same
        // size twice. The first pass only records the size.
        lastSize = size;
        if (!first) sizeChanged.Invoke(size);
    }
}
