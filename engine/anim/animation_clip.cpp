#include "engine/anim/animation_clip.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

template <typename Key, typename Mix>
auto Sample(const std::vector<Key>& keys, float time, Mix mix) -> std::optional<decltype(keys[0].value)> {
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return mix(prev->value, next->value, f);
}

bool ReadKeys(const nlohmann::json& list, std::vector<VectorKey>* vectors, std::vector<RotationKey>* rotations) {
    if (!list.is_array()) return false;
    float last = -INFINITY;
    for (const auto& key : list) {
        if (!key.is_array() || key.size() != 4) return false;
        for (const auto& n : key)
            if (!n.is_number()) return false;
        float t = key[0].get<float>();
        if (!std::isfinite(t) || t < last) return false;
        last = t;
        glm::vec3 v(key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
        if (vectors) vectors->push_back({t, v});
        if (rotations) rotations->push_back({t, Transform::EulerToQuat(v)});
    }
    return true;
}

}  // namespace

std::optional<glm::vec3> TransformTrack::PositionAt(float time) const {
    return Sample(position, time, [](glm::vec3 a, glm::vec3 b, float f) { return glm::mix(a, b, f); });
}

std::optional<glm::quat> TransformTrack::RotationAt(float time) const {
    return Sample(rotation, time, [](glm::quat a, glm::quat b, float f) { return glm::slerp(a, b, f); });
}

std::optional<glm::vec3> TransformTrack::ScaleAt(float time) const {
    return Sample(scale, time, [](glm::vec3 a, glm::vec3 b, float f) { return glm::mix(a, b, f); });
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), length(std::max(length, 1e-4f)), loop(loop) {}

TransformTrack& AnimationClip::Track(std::string_view path) {
    for (TransformTrack& track : tracks)
        if (track.path == path) return track;
    tracks.push_back({std::string(path), {}, {}, {}});
    return tracks.back();
}

void AnimationClip::AddEvent(float time, std::string operation) {
    events.push_back({time, std::move(operation)});
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    auto length = doc.find("length");
    if (length == doc.end() || !length->is_number() || !(length->get<float>() > 0)) return std::nullopt;
    auto name = doc.find("name");
    auto loop = doc.find("loop");
    AnimationClip clip(name != doc.end() && name->is_string() ? name->get<std::string>() : std::string(),
                       length->get<float>(), loop != doc.end() && loop->is_boolean() && loop->get<bool>());
    if (auto tracks = doc.find("tracks"); tracks != doc.end()) {
        if (!tracks->is_array()) return std::nullopt;
        for (const auto& t : *tracks) {
            if (!t.is_object()) return std::nullopt;
            auto path = t.find("path");
            TransformTrack& track = clip.Track(path != t.end() && path->is_string() ? path->get<std::string>() : "");
            if (t.contains("position") && !ReadKeys(t["position"], &track.position, nullptr)) return std::nullopt;
            if (t.contains("rotation") && !ReadKeys(t["rotation"], nullptr, &track.rotation)) return std::nullopt;
            if (t.contains("scale") && !ReadKeys(t["scale"], &track.scale, nullptr)) return std::nullopt;
        }
    }
    if (auto events = doc.find("events"); events != doc.end()) {
        if (!events->is_array()) return std::nullopt;
        for (const auto& e : *events) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("operation") ||
                !e["operation"].is_string())
                return std::nullopt;
            clip.AddEvent(e["time"].get<float>(), e["operation"].get<std::string>());
        }
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    auto text = Resources::ReadText(resourcePath);
    std::optional<AnimationClip> clip = text ? Parse(*text) : std::nullopt;
    if (!clip) {
        Log::Warning("ANIMATION CLIP NOT LOADED: " + std::string(resourcePath));
        return nullptr;
    }
    return std::make_shared<const AnimationClip>(std::move(*clip));
}
