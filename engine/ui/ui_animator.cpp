/*
 * Plays keyframed states by advancing a clock and writing sampled track values to the target
 * nodes. AddState sorts the keys by time, which Sample relies on. Play selects a state and shows
 * its first frame; Update then feeds scaled frame time to Advance, which wraps a loop or ends the
 * state and raises the event. Until a state is playing, Advance and Apply do nothing.
 */
#include "engine/ui/ui_animator.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace {

glm::vec3 Sample(const std::vector<UiKeyframe>& keys, float t) {
    if (keys.empty()) return glm::vec3(0);
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            // Two keys with the same time make a jump: the earlier one counts up to and including
            // that time, the later one just after it.
            const UiKeyframe& a = keys[i - 1];
            const UiKeyframe& b = keys[i];
            const float span = b.time - a.time;
            const float f = span > 0 ? (t - a.time) / span : 1.0f;
            // Ease in and out between keys, as the panels' tweens are authored.
            const float eased = f * f * (3 - 2 * f);
            // Between keys at 0 and 2 s, a time of 0.5 gives f = 0.25 and an eased weight of about
            // 0.156.
            return glm::mix(a.value, b.value, eased);
        }
    return keys.back().value;
}

}  // namespace

void UiAnimator::AddState(UiAnimationState state) {
    for (auto& track : state.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const UiKeyframe& a, const UiKeyframe& b) { return a.time < b.time; });
    for (auto& existing : states)
        if (existing.name == state.name) {
            // Replacing in place keeps every index, so a playing state carries on at its current
            // time with the new tracks.
            existing = std::move(state);
            return;
        }
    states.push_back(std::move(state));
}

bool UiAnimator::HasState(std::string_view name) const {
    return std::any_of(states.begin(), states.end(), [name](const UiAnimationState& s) { return s.name == name; });
}

bool UiAnimator::Play(std::string_view name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) {
            // An index stays valid when AddState makes the vector grow, where a pointer would not.
            current = int(i);
            time = 0;
            ended = false;
            Apply(0);
            return true;
        }
    return false;
}

const UiAnimationState* UiAnimator::Current() const { return current >= 0 ? &states[size_t(current)] : nullptr; }

std::string UiAnimator::GetCurrentStateName(int layer) const {
    SKIJUMP_ASSERT(layer == 0);
    const UiAnimationState* s = Current();
    return layer == 0 && s ? s->name : std::string();
}

bool UiAnimator::IsInState(std::string_view name, int layer) const {
    SKIJUMP_ASSERT(layer == 0);
    const UiAnimationState* s = Current();
    return layer == 0 && s && s->name == name;
}

float UiAnimator::NormalizedTime() const {
    const UiAnimationState* s = Current();
    if (!s) return 0;
    return s->length > 0 ? time / s->length : (ended ? 1.0f : 0.0f);
}

void UiAnimator::Start() {
    // A state played before the component starts takes precedence over the entry state.
    if (!entryState.empty() && current < 0) Play(entryState);
}

void UiAnimator::Update() { Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed); }

void UiAnimator::Advance(float seconds) {
    const UiAnimationState* s = Current();
    if (!s || ended) return;
    time += seconds;
    if (s->loop && s->length > 0) {
        // The remainder is kept so the loop holds its pace: with a length of 2, 1.9 plus 0.3
        // continues at 0.2.
        time = std::fmod(time, s->length);
        Apply(time);
        return;
    }
    if (time >= s->length) {
        // Sampling at the exact length makes the final pose independent of how far the frame
        // overshot.
        Apply(s->length);
        ended = true;
        // The end is marked before the event, so a listener can call Play without its new state
        // being flagged as ended. The name is copied because a listener may also add states, which
        // can move or replace the one behind s.
        const std::string name = s->name;
        stateEnded.Invoke(name);
        return;
    }
    Apply(time);
}

void UiAnimator::Apply(float t) {
    const UiAnimationState* s = Current();
    if (!s) return;
    for (const UiAnimationTrack& track : s->tracks) {
        GameObject* target = track.path.empty() ? &GetGameObject() : GetGameObject().FindChild(track.path);
        // A track whose node is not found is skipped and the others still apply. The path is
        // looked up on each call, so a node added later is picked up.
        if (!target || track.keys.empty()) continue;
        const glm::vec3 v = Sample(track.keys, t);
        switch (track.property) {
        case UiAnimatedProperty::ANCHORED_POSITION:
            if (auto* rect = target->GetComponent<RectTransform>()) rect->SetAnchoredPosition(glm::vec2(v));
            break;
        case UiAnimatedProperty::SCALE: target->transform.SetLocalScale(v); break;
        case UiAnimatedProperty::ROTATION: target->transform.SetLocalEulerAngles({0, 0, v.x}); break;
        case UiAnimatedProperty::ALPHA: {
            auto* group = target->GetComponent<CanvasGroup>();
            // A node without a group gets one the first time an alpha track reaches it.
            if (!group) group = target->AddComponent<CanvasGroup>();
            group->alpha = v.x;
            break;
        }
        }
    }
}
