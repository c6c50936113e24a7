// AnimatorController: what an Animator plays: parameters (booleans, floats, triggers), and layers
// numbered from 0, each with named states (a clip and a speed), a default state, a weight and
// transitions. A transition leaves a state (or any state) for another once its conditions hold
// and, when it has one, the current state's normalised time has reached its exit time; it
// cross-fades over a fixed number of seconds. Built in code or read from JSON (see Parse).
#pragma once

#include "engine/anim/animation_clip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class AnimatorParameterType { BOOL, FLOAT, TRIGGER };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::BOOL;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { IF, IF_NOT, GREATER, LESS };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::IF;  // IF for a trigger
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state (but never into the state already playing)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalised time of `from`
    float duration = 0;             // seconds of cross-fade
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // may be null: the state holds the pose
    float speed = 1;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;  // the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // {"parameters": [{"name": "HasLanded", "type": "bool", "default": false}, ...],
    //  "layers": [{"name": "Base", "weight": 1, "default": "Still",
    //              "states": [{"name": "Still", "clip": "Animations/Jumper/Still", "speed": 1}],
    //              "transitions": [{"from": "Land", "to": "Telemark", "duration": 0.2, "exitTime": 0.9,
    //                               "conditions": [{"parameter": "HasLanded", "mode": "if"}]}]}]}
    // Clips are loaded by their resource paths. Nothing when the text is not such a controller.
    static std::optional<AnimatorController> Parse(std::string_view json);
    static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);
};
