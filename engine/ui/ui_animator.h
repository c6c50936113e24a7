// UiAnimator: named states of a UI node ("ShowDialog", "HideDialog", "MessageShow") as keyframed
// tweens of the anchored position, scale, z rotation and alpha of the node or of nodes below it
// (by path). Playing a state starts it from its beginning; the current state is reported on layer
// 0 (the only layer); when a non-looping state reaches its end the node stays on its last frame and
// the state-ended event fires once. Runs on scaled time unless told otherwise.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

enum class UiAnimatedProperty { ANCHORED_POSITION, SCALE, ROTATION, ALPHA };

struct UiKeyframe {
    float time = 0;
    glm::vec3 value{0};  // position (x, y), scale (x, y, z), rotation (z in x), alpha (x)
};

struct UiAnimationTrack {
    std::string path;  // below the animator's node; empty for the node itself
    UiAnimatedProperty property = UiAnimatedProperty::ANCHORED_POSITION;
    std::vector<UiKeyframe> keys;  // by time
};

struct UiAnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<UiAnimationTrack> tracks;
};

class UiAnimator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false;
    // Played when the component starts, when set.
    std::string entryState;
    Event<const std::string&> stateEnded;

    void AddState(UiAnimationState state);
    bool HasState(std::string_view name) const;
    // From the start; false (nothing changes) for an unknown name.
    bool Play(std::string_view name);
    std::string GetCurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    // Time in the state over its length (past 1 once a non-looping state has ended).
    float NormalizedTime() const;

    void Start() override;
    void Update() override;
    // Advances by `seconds` and applies; Update calls it with the frame's time.
    void Advance(float seconds);

private:
    const UiAnimationState* Current() const;
    void Apply(float time);

    std::vector<UiAnimationState> states;
    int current = -1;
    float time = 0;
    bool ended = false;
};
