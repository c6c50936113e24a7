/*
 * Plays an AnimatorController's states on a hierarchy of transforms. Evaluate moves each layer's
 * state times forward, starts transitions, samples the clips into poses keyed by child path,
 * blends the layers in order, writes the result to the transforms, solves the IK goals on top and
 * only then sends the animation events. Layer runs hold plain pointers into the controller's
 * states, so the controller must stay alive and unchanged while they exist; SetController rebuilds
 * both together. State times are kept in seconds and never wrapped, which lets events and exit
 * times count whole passes of a looping clip.
 */
#include "engine/anim/animator.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace {

// A state without a clip counts as one second long, so its normalised time equals its time in
// seconds and divisions stay defined.
float LengthOf(const AnimatorState* state) { return state && state->clip ? state->clip->length : 1.0f; }

// Where in the clip an unwrapped state time falls.
float ClipTime(const AnimatorState* state, float time) {
    float length = LengthOf(state);
    if (state && state->clip && state->clip->loop) {
        // std::fmod keeps the sign of the time, so a state played backwards needs the shift: with
        // length 2, a time of -0.5 falls at 1.5.
        float t = std::fmod(time, length);
        return t < 0 ? t + length : t;
    }
    return std::clamp(time, 0.0f, length);
}

// The shortest turn taking unit vector `from` onto unit vector `to`.
glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
    float d = glm::dot(from, to);
    // For opposite vectors the formula below would give a zero quaternion, which cannot be
    // normalised. Any perpendicular axis serves for the half turn; the second cross product covers
    // a vector lying along x.
    if (d < -0.999999f) {
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), from);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    glm::vec3 c = glm::cross(from, to);
    // Scalar 1 + d with the cross product is the half-angle quaternion before normalising, so no
    // arc cosine is needed. From x to y, d is 0 and c is (0, 0, 1), which gives 90 degrees about
    // z.
    return glm::normalize(glm::quat(1 + d, c.x, c.y, c.z));
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // Parameters, layer states and cached child bindings start over with the new controller. IK
    // goals are kept, since they don't depend on it.
    layers.clear();
    values.clear();
    bindings.clear();
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters) values[p.name] = p.defaultValue;
    for (const AnimatorLayer& layer : controller->layers) {
        LayerRun run;
        run.weight = layer.weight;
        // Without a named default the layer starts in its first state. A layer with no states gets
        // a null state, which the sampling and transition code passes over.
        run.current.state = layer.defaultState.empty() ? (layer.states.empty() ? nullptr : &layer.states.front())
                                                       : layer.FindState(layer.defaultState);
        layers.push_back(run);
    }
}

int Animator::LayerOf(std::string_view state, int layer) const {
    // -1 is the one number that asks for any layer.
    SKIJUMP_ASSERT(layer >= -1);
    if (!controller) return -1;
    // A given layer must hold the state itself; there is no falling back to another. With -1 the
    // lowest layer that has the state wins.
    if (layer >= 0) return layer < LayerCount() && controller->layers[layer].FindState(state) ? layer : -1;
    for (int i = 0; i < LayerCount(); ++i)
        if (controller->layers[i].FindState(state)) return i;
    return -1;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    int index = LayerOf(state, layer);
    if (index < 0) {
        Log::Warning("ANIMATOR STATE NOT FOUND: " + std::string(state));
        return;
    }
    LayerRun& run = layers[index];
    const AnimatorState* target = controller->layers[index].FindState(state);
    // Taken before the fade is dropped. Play without a time leaves a state that is already running
    // undisturbed, but a layer in the middle of a fade restarts the target at 0, even if that is
    // the state it was fading from.
    bool alreadyPlaying = run.current.state == target && !run.next;
    run.next.reset();
    if (!normalizedTime && alreadyPlaying) return;
    run.current = {target, normalizedTime.value_or(0.0f) * LengthOf(target)};
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float fixedTimeOffset) {
    SKIJUMP_ASSERT(seconds >= 0);
    int index = LayerOf(state, layer);
    if (index < 0) {
        Log::Warning("ANIMATOR STATE NOT FOUND: " + std::string(state));
        return;
    }
    const AnimatorState* target = controller->layers[index].FindState(state);
    if (seconds <= 0) {
        // Play takes a normalised time, so the offset is divided by the length and multiplied back
        // there: 0.3 s into a 1.2 s clip is passed as 0.25. As a time is given, the state restarts
        // even if it was already playing.
        Play(state, index, fixedTimeOffset / LengthOf(target));
        return;
    }
    LayerRun& run = layers[index];
    // A fade interrupting another carries on from the state it was heading to.
    if (run.next) run.current = *run.next;
    // The duration is above 0 here, which Evaluate relies on when it divides by it.
    run.next = Playing{target, fixedTimeOffset};
    run.fadeElapsed = 0;
    run.fadeDuration = seconds;
}

// Bools, floats and triggers share one map of floats, where non-zero reads as true. A name never
// set reads as false or 0.
void Animator::SetBool(std::string_view name, bool value) { values[std::string(name)] = value ? 1.0f : 0.0f; }
bool Animator::GetBool(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() && it->second != 0;
}
void Animator::SetFloat(std::string_view name, float value) { values[std::string(name)] = value; }
float Animator::GetFloat(std::string_view name) const {
    auto it = values.find(name);
    return it != values.end() ? it->second : 0.0f;
}
// A trigger is a bool that stays set until ResetTrigger or until a transition conditioned on it is
// taken.
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

float Animator::GetLayerWeight(int layer) const {
    SKIJUMP_ASSERT(layer >= 0);
    return layer >= 0 && layer < LayerCount() ? layers[layer].weight : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    SKIJUMP_ASSERT(layer >= 0 && layer < LayerCount());
    if (layer >= 0 && layer < LayerCount()) layers[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    SKIJUMP_ASSERT(layer >= 0);
    if (layer < 0 || layer >= LayerCount() || !layers[layer].current.state) return {};
    const Playing& p = layers[layer].current;
    // The normalised time is not wrapped: 5 s into a looping 2 s clip is reported as 2.5, meaning
    // two full passes and a half.
    return {p.state->name, p.time / LengthOf(p.state), LengthOf(p.state)};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    SKIJUMP_ASSERT(layer >= 0);
    if (layer < 0 || layer >= LayerCount() || !layers[layer].next) return {};
    const Playing& p = *layers[layer].next;
    return {p.state->name, p.time / LengthOf(p.state), LengthOf(p.state)};
}

bool Animator::IsInTransition(int layer) const {
    SKIJUMP_ASSERT(layer >= 0);
    return layer >= 0 && layer < LayerCount() && layers[layer].next;
}

bool Animator::HasState(int layer, std::string_view state) const { return LayerOf(state, layer) >= 0; }

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // A transition without conditions passes, leaving its exit time, if it has one, as the only
    // gate. GREATER and the last mode are strict, so a value equal to the threshold meets neither.
    for (const AnimatorCondition& c : transition.conditions) {
        float v = GetFloat(c.parameter);
        bool holds = c.mode == AnimatorConditionMode::IF        ? v != 0
                     : c.mode == AnimatorConditionMode::IF_NOT  ? v == 0
                     : c.mode == AnimatorConditionMode::GREATER ? v > c.threshold
                                                                : v < c.threshold;
        if (!holds) return false;
    }
    return true;
}

void Animator::StartTransitions(LayerRun& run, const AnimatorLayer& layer) {
    // A running fade must end before another transition is considered.
    if (run.next || !run.current.state) return;
    const std::string& current = run.current.state->name;
    float normalized = run.current.time / LengthOf(run.current.state);
    for (const AnimatorTransition& t : layer.transitions) {
        // An empty from matches any state but the target itself; without that exception such a
        // transition would restart its own target for as long as its conditions hold.
        if (t.from.empty() ? t.to == current : t.from != current) continue;
        // The time compared is unwrapped, so in a looping clip an exit time of 0.9 is met from 0.9
        // of the first pass onwards, not just near the end of each pass.
        if (t.exitTime && normalized < *t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Only the triggers of the transition being taken are used up. One that no transition
        // acted on stays set for later frames.
        for (const AnimatorCondition& c : t.conditions)
            for (const AnimatorParameter& p : controller->parameters)
                if (p.name == c.parameter && p.type == AnimatorParameterType::TRIGGER) ResetTrigger(p.name);
        const AnimatorState* target = layer.FindState(t.to);
        if (t.duration <= 0) {
            run.current = {target, 0};
        } else {
            run.next = Playing{target, 0};
            run.fadeElapsed = 0;
            run.fadeDuration = t.duration;
        }
        // The first match in the controller's order wins, so each call starts at most one
        // transition.
        return;
    }
}

void Animator::Sample(const Playing& playing, Pose& pose) const {
    if (!playing.state || !playing.state->clip) return;
    float t = ClipTime(playing.state, playing.time);
    for (const TransformTrack& track : playing.state->clip->tracks) {
        PartialPose& p = pose[track.path];
        // A channel without keys leaves its part of the pose unset, so nothing is written there
        // and other layers or code can drive it.
        if (auto v = track.PositionAt(t)) p.position = v;
        if (auto v = track.RotationAt(t)) p.rotation = v;
        if (auto v = track.ScaleAt(t)) p.scale = v;
    }
}

Transform* Animator::Bind(std::string_view path) {
    if (path.empty()) return &GetTransform();
    auto known = bindings.find(path);
    if (known == bindings.end()) known = bindings.emplace(std::string(path), Ref<GameObject>()).first;
    GameObject* found = known->second.Get();
    // Looks the child up again when the cached reference gives nothing. A path that isn't found
    // keeps its empty entry and is searched for on every call, so a child added later is picked
    // up.
    if (!found) {
        Transform* t = GetTransform().Find(path);
        if (!t) return nullptr;
        found = &t->Owner();
        known->second = found;
    }
    return &found->transform;
}

void Animator::Blend(Pose& base, const Pose& over, float weight) {
    for (const auto& [path, p] : over) {
        PartialPose& b = base[path];
        Transform* t = Bind(path);
        // Where the base pose has no value, blending starts from the transform's present local
        // value, or from a neutral one if the path isn't found. With base x 0, over x 2 and weight
        // 0.25 the result is 0.5. Parts that only the base has stay as they are.
        if (p.position)
            b.position = glm::mix(b.position.value_or(t ? t->LocalPosition() : glm::vec3(0)), *p.position, weight);
        if (p.rotation)
            b.rotation =
                glm::slerp(b.rotation.value_or(t ? t->LocalRotation() : glm::quat(1, 0, 0, 0)), *p.rotation, weight);
        if (p.scale) b.scale = glm::mix(b.scale.value_or(t ? t->LocalScale() : glm::vec3(1)), *p.scale, weight);
    }
}

void Animator::CollectEvents(const Playing& playing, float before, std::vector<std::string>& out) const {
    // A time that hasn't moved raises nothing, so an event at 0 waits for the first step that
    // advances the state.
    if (!playing.state || !playing.state->clip || playing.time == before) return;
    const AnimationClip& clip = *playing.state->clip;
    // The window excludes its start and includes its end, so an event on a frame boundary is
    // raised by one frame only. Backward play swaps the ends. A step leaving 0 must include time 0
    // explicitly, or an event placed there would be lost.
    float lo = std::min(before, playing.time), hi = std::max(before, playing.time);
    bool starting = before == 0;
    if (!clip.loop) {
        for (const AnimationEvent& e : clip.events)
            if ((e.time > lo || (starting && e.time == 0)) && e.time <= hi) out.push_back(e.operation);
        return;
    }
    // A looping clip raises its events once per pass.
    for (float pass = std::floor(lo / clip.length); pass * clip.length <= hi; pass += 1) {
        for (const AnimationEvent& e : clip.events) {
            float at = pass * clip.length + e.time;
            if ((at > lo || (starting && at == 0)) && at <= hi) out.push_back(e.operation);
        }
    }
}

void Animator::Evaluate(float seconds) {
    if (!controller) {
        // Without a controller the goals still act on whatever pose the transforms hold.
        SolveIK();
        return;
    }
    float dt = seconds * speed;
    std::vector<std::string> events;
    Pose pose;
    for (size_t i = 0; i < layers.size(); ++i) {
        LayerRun& run = layers[i];
        const AnimatorLayer& layer = controller->layers[i];
        float before = run.current.time;
        if (run.current.state) run.current.time += dt * run.current.state->speed;
        if (fireEvents) CollectEvents(run.current, before, events);
        if (run.next) {
            float nextBefore = run.next->time;
            run.next->time += dt * run.next->state->speed;
            if (fireEvents) CollectEvents(*run.next, nextBefore, events);
            // The absolute value lets a fade finish during backward play; at speed 0 it stands
            // still.
            run.fadeElapsed += std::abs(dt);
        }
        // Transitions look at where the states have got to this frame.
        StartTransitions(run, layer);

        Pose layerPose;
        Sample(run.current, layerPose);
        if (run.next) {
            // A fade of 0.25 s with 0.1 s elapsed weighs the target at 0.4. A fade started this
            // frame has weight 0, so it still shows the old state.
            float w = std::clamp(run.fadeElapsed / run.fadeDuration, 0.0f, 1.0f);
            Pose target;
            Sample(*run.next, target);
            Blend(layerPose, target, w);
            // The target already fills the pose at this point, so making it the current state
            // causes no jump.
            if (w >= 1) {
                run.current = *run.next;
                run.next.reset();
            }
        }
        // The first layer is applied at full weight whatever its own weight says; later layers are
        // laid over the result so far.
        Blend(pose, layerPose, i == 0 ? 1.0f : run.weight);
    }
    for (const auto& [path, p] : pose) {
        Transform* t = Bind(path);
        if (!t) continue;
        if (p.position) t->SetLocalPosition(*p.position);
        if (p.rotation) t->SetLocalRotation(*p.rotation);
        if (p.scale) t->SetLocalScale(*p.scale);
    }
    // IK reads world positions, so it has to follow the writing of the animated pose.
    SolveIK();
    // Sent last, from a local list of names, so a component that changes the controller or starts
    // another state cannot disturb the loops above.
    for (const std::string& operation : events) GetGameObject().SendMessage(operation);
}

void Animator::Update() { Evaluate(Time::DeltaTime()); }

int Animator::AddTwoBoneIK(std::string upper, std::string lower, std::string end, GameObject* target, float weight) {
    SKIJUMP_ASSERT(target);
    goals.push_back(
        {false, std::move(upper), std::move(lower), std::move(end), target, {0, 0, 1}, std::clamp(weight, 0.0f, 1.0f)});
    // The index is the goal's place in the list. It stays valid until ClearIK, as goals are not
    // removed singly.
    return static_cast<int>(goals.size()) - 1;
}

int Animator::AddLookAtIK(std::string bone, GameObject* target, glm::vec3 forward, float weight) {
    SKIJUMP_ASSERT(target);
    // A zero axis has no direction to turn.
    SKIJUMP_ASSERT(glm::length(forward) > 0);
    goals.push_back({true, std::move(bone), {}, {}, target, glm::normalize(forward), std::clamp(weight, 0.0f, 1.0f)});
    return static_cast<int>(goals.size()) - 1;
}

void Animator::SetIKWeight(int index, float weight) {
    // Only an index AddTwoBoneIK or AddLookAtIK gave, and no ClearIK since.
    SKIJUMP_ASSERT(index >= 0 && index < static_cast<int>(goals.size()));
    if (index >= 0 && index < static_cast<int>(goals.size())) goals[index].weight = std::clamp(weight, 0.0f, 1.0f);
}

void Animator::ClearIK() { goals.clear(); }

void Animator::SolveIK() {
    // Goals are solved in the order they were added, each on the pose left by the ones before.
    for (const IKGoal& goal : goals) {
        GameObject* target = goal.target.Get();
        Transform* upper = Bind(goal.upper);
        if (!target || !upper || goal.weight <= 0) continue;
        glm::vec3 t = target->transform.Position();
        if (goal.lookAt) {
            glm::vec3 from = upper->Rotation() * goal.forward, to = t - upper->Position();
            if (glm::length(to) < 1e-6f) continue;
            glm::quat turn = FromTo(glm::normalize(from), glm::normalize(to));
            // The turn is applied in world space, scaled by the weight: with 0.5, a needed turn of
            // 90 degrees becomes 45.
            upper->SetRotation(glm::slerp(glm::quat(1, 0, 0, 0), turn, goal.weight) * upper->Rotation());
            continue;
        }
        Transform* lower = Bind(goal.lower);
        Transform* end = Bind(goal.end);
        if (!lower || !end) continue;
        glm::quat upperBefore = upper->LocalRotation(), lowerBefore = lower->LocalRotation();
        glm::vec3 a = upper->Position(), b = lower->Position(), c = end->Position();
        float lab = glm::distance(a, b), lcb = glm::distance(b, c);
        if (lab < 1e-6f || lcb < 1e-6f) continue;
        // The two bones and the line to the target make a triangle; the law of cosines gives its
        // angles at the shoulder and the elbow.
        float lat = std::clamp(glm::distance(a, t), 1e-4f, (lab + lcb) * 0.9999f);
        auto angle = [](glm::vec3 u, glm::vec3 v) {
            return std::acos(std::clamp(glm::dot(glm::normalize(u), glm::normalize(v)), -1.0f, 1.0f));
        };
        float shoulderNow = angle(c - a, b - a), elbowNow = angle(a - b, c - b);
        float shoulderWanted =
            std::acos(std::clamp((lab * lab + lat * lat - lcb * lcb) / (2 * lab * lat), -1.0f, 1.0f));
        // With both bones of length 1 and the target at distance 1 the triangle is equilateral, so
        // shoulder and elbow both come to 60 degrees.
        float elbowWanted = std::acos(std::clamp((lab * lab + lcb * lcb - lat * lat) / (2 * lab * lcb), -1.0f, 1.0f));
        // The limb bends in its present plane. A straight limb has none, so the target's direction
        // supplies it, then the world's up axis, and finally x when the limb is itself vertical.
        glm::vec3 axis = glm::cross(c - a, b - a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(c - a, t - a);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(c - a, glm::vec3(0, 1, 0));
        if (glm::length(axis) < 1e-6f) axis = glm::vec3(1, 0, 0);
        axis = glm::normalize(axis);
        lower->SetRotation(glm::angleAxis(elbowWanted - elbowNow, axis) * lower->Rotation());
        upper->SetRotation(glm::angleAxis(shoulderWanted - shoulderNow, axis) * upper->Rotation());
        glm::vec3 reach = end->Position() - a, wanted = t - a;
        // The bends above only set the distance from shoulder to end; this swings the whole limb
        // so that the end lies on the line to the target.
        if (glm::length(reach) > 1e-6f && glm::length(wanted) > 1e-6f)
            upper->SetRotation(FromTo(glm::normalize(reach), glm::normalize(wanted)) * upper->Rotation());
        if (goal.weight < 1) {
            // Blended in local space against the rotations saved before solving, so the lower
            // bone's share doesn't include the upper bone's turn a second time.
            upper->SetLocalRotation(glm::slerp(upperBefore, upper->LocalRotation(), goal.weight));
            lower->SetLocalRotation(glm::slerp(lowerBefore, lower->LocalRotation(), goal.weight));
        }
    }
}
