// Animator: plays an AnimatorController on a game object: one current state per layer (and, while
// cross-fading, the next one), its transitions driven by the parameters, the clips' transform
// tracks written onto the object and its children each Update, and the clips' animation events
// sent as named operations to the object's components. Higher layers blend over lower ones by
// their weight. Switched off, it leaves the pose as it is and keeps its states.
#pragma once

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

struct AnimatorStateInfo {
    std::string name;          // empty when there is no such state (no controller, or not in transition)
    float normalizedTime = 0;  // 0 at the start, 1 at the end of the clip; keeps growing past it
    float length = 0;          // seconds of the clip
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller.get(); }

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    // Whether clips' animation events are sent.
    bool FireEvents() const { return fireEvents; }
    void SetFireEvents(bool value) { fireEvents = value; }

    // Switches `layer` (-1: the first layer that has the state) to the state at once, cancelling a
    // cross-fade. Without `normalizedTime` a state already playing goes on where it is and any
    // other starts from 0. The pose follows at the next evaluation.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    // Fades from the current state to `state` over `seconds` (0: at once), the new state starting
    // `fixedTimeOffset` seconds in.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1, float fixedTimeOffset = 0);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Layers count from 0. Asked about a layer the controller lacks (or with no controller), the
    // queries answer as for an empty layer; a weight is set only on a layer there is.
    int LayerCount() const { return static_cast<int>(layers.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    std::string CurrentStateName(int layer) const { return GetCurrentAnimatorStateInfo(layer).name; }
    float NormalizedTime(int layer) const { return GetCurrentAnimatorStateInfo(layer).normalizedTime; }
    bool IsInTransition(int layer) const;
    bool HasState(int layer, std::string_view state) const;

    // Inverse kinematics, solved after the clips each evaluation, in the order added: a
    // two-bone chain (upper arm, forearm, hand; paths below the animated object) bends so that its
    // end reaches the target (or points at it when out of reach); a look-at turns a bone's local
    // `forward` axis towards its target. Weights blend from the animated pose (0) to the solved one
    // (1). Each needs a target and returns its index for SetIKWeight.
    int AddTwoBoneIK(std::string upper, std::string lower, std::string end, GameObject* target, float weight = 1);
    int AddLookAtIK(std::string bone, GameObject* target, glm::vec3 forward = {0, 0, 1}, float weight = 1);
    void SetIKWeight(int index, float weight);
    void ClearIK();

    // Runs `seconds` of animation now: transitions, time, pose, events. Update calls it with the
    // frame time.
    void Evaluate(float seconds);

    void Update() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float time = 0;  // seconds into the state's clip, unwrapped
    };
    struct LayerRun {
        Playing current;
        std::optional<Playing> next;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
    };
    struct PartialPose {
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
        std::optional<glm::vec3> scale;
    };
    // By bone path, viewing the clips' own track paths: a pose is made afresh at every evaluation,
    // and the controller that holds the clips outlives it.
    using Pose = std::map<std::string_view, PartialPose>;
    struct IKGoal {
        bool lookAt;
        std::string upper, lower, end;  // a look-at uses `upper` only
        Ref<GameObject> target;
        glm::vec3 forward;
        float weight;
    };

    int LayerOf(std::string_view state, int layer) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void StartTransitions(LayerRun& run, const AnimatorLayer& layer);
    void Sample(const Playing& playing, Pose& pose) const;
    void Blend(Pose& base, const Pose& over, float weight);
    Transform* Bind(std::string_view path);
    void CollectEvents(const Playing& playing, float before, std::vector<std::string>& out) const;
    void SolveIK();

    std::shared_ptr<const AnimatorController> controller;
    std::vector<LayerRun> layers;
    std::map<std::string, float, std::less<>> values;  // parameter values; bools and triggers as 0/1
    float speed = 1;
    bool fireEvents = true;
    std::map<std::string, Ref<GameObject>, std::less<>> bindings;
    std::vector<IKGoal> goals;
};
