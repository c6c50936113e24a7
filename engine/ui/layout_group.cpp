/*
 * Gives layout groups their shared steps and lays out a single row or column. A pass collects the
 * children, optionally fits the node to them, then walks a pen along the main axis. Positions are
 * worked out from the upper left with y downwards, and PlaceChild turns them into anchored
 * positions. An enabled group is watched by the UI module.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"

#include <algorithm>

void LayoutGroup::OnEnable() { UiModule::Get().Watch(*this); }

void LayoutGroup::OnDisable() {
    // Find may return null, and then there is nothing to unregister from.
    if (UiModule* module = UiModule::Find()) module->Unwatch(*this);
}

// Stores each new reading, so one change is reported once. Settings are compared as a flat list of
// floats, and a subclass has to append its own or changes to them go unseen.
bool LayoutGroup::SettingsChangedSinceLastLook() {
    std::vector<float> settings;
    AddSettings(settings);
    if (settings == lookedAt) return false;
    lookedAt = std::move(settings);
    return true;
}

void LayoutGroup::AddSettings(std::vector<float>& settings) const {
    settings.insert(settings.end(), {padding.left, padding.right, padding.top, padding.bottom, float(childAlignment),
                                     float(fitContent)});
}

void HorizontalOrVerticalLayoutGroup::AddSettings(std::vector<float>& settings) const {
    LayoutGroup::AddSettings(settings);
    settings.insert(settings.end(), {spacing, float(childControlCrossSize), float(vertical)});
}

// Children that are switched off, marked for destruction or without a rectangle take no space.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> result;
    for (Transform* child : GetTransform().Children())
        if (child->Owner().ActiveSelf() && !child->Owner().IsDestroyRequested())
            if (auto* rect = child->Owner().GetComponent<RectTransform>()) result.push_back(rect);
    return result;
}

RectTransform& LayoutGroup::OwnRect() const {
    if (auto* rect = GetGameObject().GetComponent<RectTransform>()) return *rect;
    return *GetGameObject().AddComponent<RectTransform>();
}

void LayoutGroup::PlaceChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    const glm::vec2 corner{0, 1};
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    const glm::vec2 pivot = child.Pivot();
    // Moves from the upper left corner to the pivot: topLeft (10, 20), size (100, 50) and a
    // centred pivot give (60, -45).
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

glm::vec2 LayoutGroup::AlignmentFactor() const {
    const int a = int(childAlignment);
    // Alignments count row by row in threes, so 5 gives (1, 0.5): right edge, middle height.
    return {float(a % 3) * 0.5f, float(a / 3) * 0.5f};
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform& own = OwnRect();
    const auto children = LayoutChildren();
    const int main = vertical ? 1 : 0;
    const int cross = 1 - main;

    float total = 0;
    for (RectTransform* child : children) total += child->Size()[main];
    // There is one gap fewer than children; the max keeps the unsigned subtraction from wrapping
    // when there are none.
    total += spacing * float(std::max<size_t>(children.size(), 1) - 1);
    const float leading = vertical ? padding.top : padding.left;
    const float trailing = vertical ? padding.bottom : padding.right;
    if (fitContent) {
        glm::vec2 size = own.Size();
        size[main] = total + leading + trailing;
        own.SetSizeWithCurrentAnchors(size);
    }

    // Read after fitting, so the alignment below uses the new size.
    const glm::vec2 area = own.Size();
    const glm::vec2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    const glm::vec2 align = AlignmentFactor();
    // With 300 of room, a total of 200 and factor 0.5 the pen starts at 50; children that overflow
    // start at the padding.
    float pen = std::max(0.0f, inner[main] - total) * align[main];
    for (RectTransform* child : children) {
        glm::vec2 size = child->Size();
        if (childControlCrossSize) size[cross] = inner[cross];
        glm::vec2 topLeft{padding.left, padding.top};
        topLeft[main] += pen;
        topLeft[cross] += std::max(0.0f, inner[cross] - size[cross]) * align[cross];
        PlaceChild(*child, topLeft, size);
        pen += size[main] + spacing;
    }
}
