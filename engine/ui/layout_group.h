// Layout groups: place the active children of a node in a column, a row or a grid, in sibling
// order. A child hidden by scale 0 keeps its cell, so a list does not jump when an entry is hidden.
// With `fitContent` the group's own node grows or shrinks along its main axis to hold them all,
// which is what a scroll view's content needs.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <vector>

class RectTransform;

enum class TextAnchor {
    UPPER_LEFT,
    UPPER_CENTER,
    UPPER_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    LOWER_LEFT,
    LOWER_CENTER,
    LOWER_RIGHT
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UPPER_LEFT;
    bool fitContent = false;

    // Places the children now; the canvas layout pass calls it whenever the canvas has changed.
    virtual void SetLayout() = 0;

    void OnEnable() override;
    void OnDisable() override;
    // Whether the settings (public, so set without a word to anyone) differ from those at the last
    // look; the UI module looks each frame, so a changed setting lays its canvas out again.
    bool SettingsChangedSinceLastLook();

protected:
    // Every setting the layout reads, as numbers.
    virtual void AddSettings(std::vector<float>& settings) const;

    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& OwnRect() const;
    // Places a child by its top-left corner, measured from the group's top-left corner (y down).
    static void PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size);
    // 0, 0.5 or 1: where spare room goes along x and y.
    glm::vec2 AlignmentFactor() const;

private:
    std::vector<float> lookedAt;
};

// A column (vertical) or a row (horizontal).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    // Stretch every child across the group (its width in a column, its height in a row).
    bool childControlCrossSize = true;

    void SetLayout() override;

protected:
    void AddSettings(std::vector<float>& settings) const override;
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}

private:
    bool vertical;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};
