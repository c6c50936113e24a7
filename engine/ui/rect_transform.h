// RectTransform: the rectangle of a UI node, placed in its parent's rectangle by anchors (as
// fractions of the parent), a pivot (the point the node turns and scales about, as a fraction of
// itself), the anchored position (the pivot's offset from its anchor point) and the size delta (what
// the node adds to the span of its anchors). The game object's Transform still carries the local
// position, rotation and scale; writing the local position moves the anchored position with it.
// Units: canvas units; a root canvas maps them to screen pixels.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/layout_changes.h"

#include <glm/glm.hpp>

#include <array>

struct UiRect {
    glm::vec2 min{0};
    glm::vec2 size{0};
    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class RectTransform : public Component {
public:
    // Its node's changes count as layout changes from now on, even while the node waits inactive.
    void OnAttached() override;

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 AnchoredPosition() const;
    glm::vec2 SizeDelta() const { return sizeDelta; }
    // Anchors lie in 0..1; set together, the lower-left one is below and left of the other.
    void SetAnchorMin(glm::vec2 value);
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 value);
    void SetAnchoredPosition(glm::vec2 value);
    void SetSizeDelta(glm::vec2 value);
    // Edges relative to the anchors: offsetMin is the lower-left corner's distance from the lower-left
    // anchor, offsetMax the upper-right corner's from the upper-right anchor.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);
    // Sets the size along the anchors' span (sizeDelta plus the anchored span).
    void SetSizeWithCurrentAnchors(glm::vec2 size);
    // Anchors to the parent's corners with the given insets (left, bottom) and (right, top).
    void Stretch(glm::vec2 insetMin = glm::vec2(0), glm::vec2 insetMax = glm::vec2(0));

    // The node's rectangle in its own local space (the pivot at the origin).
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().size; }
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // A point of the parent's rectangle space, where the anchor reference of this node lies.
    UiRect ParentRect() const;

    // Raised by the layout pass when the rectangle's size has changed since the last pass.
    Event<glm::vec2>& SizeChanged() { return sizeChanged; }
    // Re-applies the anchored position against the parent's current rectangle; the layout pass calls
    // it top-down, so nodes follow their anchors when a parent changes size.
    void ApplyLayout();

    // For a root canvas: its rectangle is the screen, not a parent's.
    void SetRootRect(UiRect rect);
    bool IsRoot() const { return isRoot; }

private:
    glm::vec2 AnchorReference(const UiRect& parent) const;
    void Sync() const;
    void WritePosition(glm::vec2 anchored);
    // Anchors, pivot and size change the layout around an anchored position that stays put.
    template <typename F>
    void KeepingAnchoredPosition(F&& change) {
        const glm::vec2 kept = AnchoredPosition();
        const std::array<glm::vec2, 4> before{anchorMin, anchorMax, pivot, sizeDelta};
        change();
        if (before != std::array<glm::vec2, 4>{anchorMin, anchorMax, pivot, sizeDelta}) LayoutChanges::Note();
        WritePosition(kept);
    }

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};
    // The anchored position and what it last wrote into the transform: a local position that differs
    // was written by someone else and moves the anchored position.
    mutable glm::vec2 anchoredPosition{0};
    mutable glm::vec3 writtenLocal{0};
    mutable UiRect writtenParentRect;
    mutable const Transform* writtenParent = nullptr;
    mutable bool synced = false;
    bool isRoot = false;
    UiRect rootRect;
    glm::vec2 lastSize{-1};
    Event<glm::vec2> sizeChanged;
};
