// A player's hand for end-to-end runs: steps of a few frames of injected touches, each saying when
// it is done, played one after another from inside the game's frame callback. A tap presses on its
// first frame and lifts on the next, then waits a calm third of a second.
#pragma once

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

#include <glm/glm.hpp>

#include <deque>
#include <functional>
#include <memory>

// One step: called with its own frame count from 0; true when it is done.
using TouchStep = std::function<bool(int frame)>;

inline glm::vec2 CentreOf(const GameObject* object) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return glm::vec2(0);
    const auto corners = rect->GetWorldCorners();
    return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
}

inline glm::vec2 CentreOf(UiNode node) { return CentreOf(node.Object()); }

// A short tap where `where` says when the step begins (so it may find what the steps before
// opened), then time for the screen to answer.
inline TouchStep TapAt(std::function<glm::vec2()> where, int settleFrames = 20) {
    auto at = std::make_shared<glm::vec2>();
    return [where, at, settleFrames](int frame) {
        if (frame == 0) {
            *at = where();
            Input::InjectTouch(0, TouchPhase::BEGAN, *at);
        } else if (frame == 1) {
            Input::InjectTouch(0, TouchPhase::ENDED, *at);
        }
        return frame >= settleFrames;
    };
}

// A finger drawn steadily from one point to another, then time for the screen to come to rest.
inline TouchStep DragBetween(glm::vec2 from, glm::vec2 to, int moves = 30, int settleFrames = 90) {
    return [from, to, moves, settleFrames](int frame) {
        if (frame == 0) Input::InjectTouch(0, TouchPhase::BEGAN, from);
        if (frame > 0 && frame <= moves)
            Input::InjectTouch(0, TouchPhase::MOVED, glm::mix(from, to, float(frame) / float(moves)));
        if (frame == moves + 1) Input::InjectTouch(0, TouchPhase::ENDED, to);
        return frame >= moves + settleFrames;
    };
}

// Waits (without touching) until the condition holds.
inline TouchStep WaitFor(std::function<bool()> condition) {
    return [condition](int) { return condition(); };
}

// Plays its steps in order, one frame of the current step per call; true while steps remain.
class TouchScript {
public:
    explicit TouchScript(std::deque<TouchStep> steps) : steps(std::move(steps)) {}
    bool Frame() {
        if (steps.empty()) return false;
        if (steps.front()(frame++)) {
            steps.pop_front();
            frame = 0;
        }
        return !steps.empty();
    }
    size_t Remaining() const { return steps.size(); }

private:
    std::deque<TouchStep> steps;
    int frame = 0;
};
