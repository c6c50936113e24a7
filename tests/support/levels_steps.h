// The steps of a player's hand on the training screen: a tap on one of its parts by its path, a
// finger that scrolls the hill grid until a hill is in sight, and the grid's item of a hill.
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"
#include "hill/records/hill_pick.h"
#include "tests/support/touch_steps.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/grid/levels_screen.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

inline UiNode LevelsNode() { return UiNode(GameObject::Find(LevelsScreen::CanvasName)); }

inline TouchStep TapLevelsPath(std::string path) {
    return TapAt([path] { return CentreOf(LevelsNode().Find(path)); });
}

// Whether the whole of `item` lies inside the scroll view's viewport.
inline bool InSight(UiNode viewport, UiNode item) {
    if (!item.Valid()) return true;
    const auto view = viewport.Rect().GetWorldCorners();
    const auto rect = item.Rect().GetWorldCorners();
    return rect[0].y >= view[0].y && rect[2].y <= view[2].y;
}

// The finger drags the content until the item is in sight.
inline TouchStep ScrollIntoSight(std::function<UiNode()> viewport, std::function<UiNode()> item) {
    return RepeatWhile(
        [=] { return !InSight(viewport(), item()); },
        [=] {
            const auto view = viewport().Rect().GetWorldCorners();
            const glm::vec2 centre = (glm::vec2(view[0]) + glm::vec2(view[2])) * 0.5f;
            const auto rect = item().Rect().GetWorldCorners();
            // Screen y grows upwards: an item below the view comes up with the finger.
            const float toCentre = centre.y - (rect[0].y + rect[2].y) / 2;
            // A slow finger, which the content follows a third farther as it glides on.
            const float travel =
                std::clamp(toCentre, -0.8f * (view[2].y - view[0].y), 0.8f * (view[2].y - view[0].y)) / 1.5f;
            return DragBetween(centre - glm::vec2(0, travel / 2), centre + glm::vec2(0, travel / 2), 60, 60);
        });
}

// The training screen's grid item of `hill`; none while the screen or the item is not there.
inline UiNode GridItemOf(const HillPick& hill) {
    UiNode grid = LevelsNode().Find(LevelsScreen::GridPath);
    if (!grid.Valid()) return UiNode(nullptr);
    for (Transform* child : grid.Object()->transform.Children())
        if (const auto* data = child->Owner().GetComponent<HillPickerData>(); data && data->data.pick == hill)
            return UiNode(&child->Owner());
    return UiNode(nullptr);
}

// Scrolls the grid to `hill` and taps it.
inline std::deque<TouchStep> PickHill(HillPick hill) {
    return {WaitFor([] { return LevelsNode().Valid(); }),
            ScrollIntoSight([] { return LevelsNode().Find("Hills/Viewport"); }, [hill] { return GridItemOf(hill); }),
            TapAt([hill] { return CentreOf(GridItemOf(hill)); }, 2)};
}
