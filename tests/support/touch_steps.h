// A player's hand for end-to-end runs: steps of a few frames of injected touches, mouse and key
// events, each saying when it is done, played one after another from inside the game's frame
// callback. A tap presses on its first frame and lifts on the next, then waits a calm third of a
// second.
#pragma once

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_node.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// A tap on what `find` names once it exists and has stood for 20 frames, pressed where it
// stood then: a button that appears only after a reply or an animation.
inline TouchStep TapWhenShown(std::function<GameObject*()> find) {
    auto at = std::make_shared<std::optional<glm::vec2>>();
    return [find, at](int frame) {
        if (!*at) {
            GameObject* target = find();
            if (!target || frame < 20) return false;
            *at = CentreOf(target);
            Input::InjectTouch(0, TouchPhase::BEGAN, **at);
            return false;
        }
        Input::InjectTouch(0, TouchPhase::ENDED, **at);
        return true;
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

// The mouse's left button held at a point found when the step begins: the pointer moves there,
// the button goes down, stays down `heldFrames` frames (the creator's mouse acts on the frames a
// press is held, not on its first) and comes up again, then the screen has time to answer.
inline TouchStep MouseHoldAt(std::function<glm::vec2()> where, int heldFrames = 3, int settleFrames = 13) {
    constexpr int LeftButton = 0;
    auto at = std::make_shared<glm::vec2>();
    return [where, at, heldFrames, settleFrames](int frame) {
        if (frame == 0) {
            *at = where();
            Input::InjectMouseMove(*at);
        } else if (frame == 1) {
            Input::InjectMouseButton(LeftButton, true, *at);
        } else if (frame == 1 + heldFrames) {
            Input::InjectMouseButton(LeftButton, false, *at);
        }
        return frame >= 1 + heldFrames + settleFrames;
    };
}

inline TouchStep MouseTapAt(std::function<glm::vec2()> where) { return MouseHoldAt(std::move(where)); }

// The mouse drawn with its left button down from one point to the other, both found when the
// step begins.
inline TouchStep MouseDrag(std::function<std::pair<glm::vec2, glm::vec2>()> fromTo, int moves = 20) {
    constexpr int LeftButton = 0;
    auto path = std::make_shared<std::pair<glm::vec2, glm::vec2>>();
    return [fromTo, path, moves](int frame) {
        if (frame == 0) {
            *path = fromTo();
            Input::InjectMouseMove(path->first);
        } else if (frame == 1) {
            Input::InjectMouseButton(LeftButton, true, path->first);
        } else if (frame >= 4 && frame < 4 + moves) {
            Input::InjectMouseMove(glm::mix(path->first, path->second, float(frame - 3) / float(moves)));
        } else if (frame == 4 + moves) {
            Input::InjectMouseButton(LeftButton, false, path->second);
        }
        return frame >= 4 + moves + 13;
    };
}

// A key pressed and let go.
inline TouchStep PressKey(KeyCode key, int settleFrames = 5) {
    return [key, settleFrames](int frame) {
        if (frame == 0) Input::InjectKey(key, true);
        if (frame == 1) Input::InjectKey(key, false);
        return frame >= 1 + settleFrames;
    };
}

// Clears the focused field with the backspace key, types `text` and ends with the return key.
inline std::deque<TouchStep> TypeIntoFocused(const std::string& text) {
    std::deque<TouchStep> steps;
    for (int i = 0; i < 8; ++i) steps.push_back(PressKey(KeyCode::BACKSPACE, 0));
    steps.push_back([text](int frame) {
        if (frame == 0) Input::InjectText(text);
        return frame >= 2;
    });
    steps.push_back(PressKey(KeyCode::RETURN));
    return steps;
}

// Plays a step made by `make` again and again while `again` holds when one ends, `most` times at
// most: a finger that scrolls a list until what it looks for is in sight.
inline TouchStep RepeatWhile(std::function<bool()> again, std::function<TouchStep()> make, int most = 30) {
    struct Round {
        TouchStep step;
        int frame = 0;
        int played = 0;
    };
    auto round = std::make_shared<Round>();
    return [again, make, most, round](int) {
        if (!round->step) {
            if (round->played >= most || !again()) return true;
            round->step = make();
            round->frame = 0;
            ++round->played;
        }
        if (round->step(round->frame++)) round->step = nullptr;
        return false;
    };
}

// The screen as it stands drawn to `file`, two frames on, so that what the step before opened is
// laid out (a run with a screenshot file has a renderer).
inline TouchStep Picture(std::filesystem::path file) {
    return [file](int frame) {
        if (frame < 2) return false;
        EXPECT_TRUE(Renderer::Current()->Screenshot(file.string())) << file;
        return true;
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
