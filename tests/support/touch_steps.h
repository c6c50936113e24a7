// The player's hand in an end-to-end run, as steps played one after another from the frame
// callback: each step is called with its own frame count and says when it is done. A tap presses on
// its first frame and lifts on the next, then waits a calm third of a second.
#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

#include <functional>
#include <memory>

namespace TouchSteps {

using Step = std::function<bool(int frame)>;

inline glm::vec2 CentreOf(UiNode node) {
    const auto corners = node.Rect().GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

// `where` is asked on the press's frame, so it may find what the steps before opened.
inline Step Tap(std::function<glm::vec2()> where) {
    auto at = std::make_shared<glm::vec2>();
    return [where, at](int frame) {
        if (frame == 0) {
            *at = where();
            Input::InjectTouch(0, TouchPhase::BEGAN, *at);
        } else if (frame == 1) {
            Input::InjectTouch(0, TouchPhase::ENDED, *at);
        }
        return frame >= 20;
    };
}

}  // namespace TouchSteps
