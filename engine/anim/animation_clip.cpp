/*
 * Reads clips from JSON and samples their tracks at a given time. Parse walks the text once with a
 * cursor, gathers tracks and events into temporaries, and builds the clip only when the whole text
 * has been accepted, so a failure leaves no half-filled clip behind. Unknown members are skipped,
 * while malformed keys or events reject the clip. Keys must stand in time order, because sampling
 * searches them by bisection.
 */
#include "engine/anim/animation_clip.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"

#include "engine/serial/json_cursor.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives nothing for an empty channel, so the caller can tell "not animated" from a value. Between
// two keys the fraction is the elapsed part of their span: keys at 1 and 3 sampled at 1.5 give f =
// 0.25.
template <typename Key, typename Mix>
auto Sample(const std::vector<Key>& keys, float time, Mix mix) -> std::optional<decltype(keys[0].value)> {
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The two checks above leave a time strictly between the first and last keys, so next is a
    // real key and has one before it. Where several keys share a time, prev is the last of them,
    // which makes a step in the curve.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (time - prev->time) / span : 1.0f;
    return mix(prev->value, next->value, f);
}

using Kind = JsonCursor::Kind;

// [t, x, y, z] rows in time order.
bool ReadKeys(JsonCursor& in, std::vector<VectorKey>& keys) {
    // Cleared first so that a repeated member replaces the earlier keys instead of adding to them.
    keys.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    float last = -INFINITY;
    float row[4];
    while (in.NextElement()) {
        if (in.Peek() != Kind::ARRAY || !in.ReadFloats(row, 4)) return false;
        // Equal times pass, which allows a step; a time running backwards or a non-finite one
        // rejects the whole clip.
        if (!std::isfinite(row[0]) || row[0] < last) return false;
        last = row[0];
        keys.push_back({row[0], glm::vec3(row[1], row[2], row[3])});
    }
    return !in.Failed();
}

// A number, or nothing for a value of another kind.
std::optional<float> ReadFloat(JsonCursor& in, bool& ok) {
    JsonNumber number;
    if (in.Peek() != Kind::NUMBER) {
        // A value of the wrong kind is stepped over and ok stays true if that succeeds; the caller
        // then sees an empty optional and decides whether the number was required.
        ok = in.Skip();
        return std::nullopt;
    }
    ok = in.ReadNumber(number);
    return number.AsFloat();
}

// A track as read: its path may come after its keys, and tracks of one path add up.
struct ReadTrack {
    std::string path;
    std::vector<VectorKey> position, rotation, scale;
};

// Members may come in any order. A path that is missing or not a string stays empty, which means
// the animated object itself.
std::optional<ReadTrack> ReadTrackAt(JsonCursor& in) {
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return std::nullopt;
    ReadTrack track;
    std::string key;
    while (in.NextMember(key)) {
        bool ok = true;
        if (key == "path") {
            track.path.clear();
            ok = in.Peek() == Kind::STRING ? in.ReadString(track.path) : in.Skip();
        } else if (key == "position") {
            ok = ReadKeys(in, track.position);
        } else if (key == "rotation") {
            ok = ReadKeys(in, track.rotation);
        } else if (key == "scale") {
            ok = ReadKeys(in, track.scale);
        } else {
            ok = in.Skip();
        }
        if (!ok) return std::nullopt;
    }
    if (in.Failed()) return std::nullopt;
    return track;
}

bool ReadTracks(JsonCursor& in, std::vector<ReadTrack>& tracks) {
    tracks.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    while (in.NextElement()) {
        std::optional<ReadTrack> track = ReadTrackAt(in);
        if (!track) return false;
        tracks.push_back(std::move(*track));
    }
    return !in.Failed();
}

bool ReadEvents(JsonCursor& in, std::vector<AnimationEvent>& events) {
    events.clear();
    if (in.Peek() != Kind::ARRAY || !in.BeginArray()) return false;
    std::string key;
    while (in.NextElement()) {
        if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return false;
        std::optional<float> time;
        std::optional<std::string> operation;
        while (in.NextMember(key)) {
            bool ok = true;
            if (key == "time") {
                time = ReadFloat(in, ok);
            } else if (key == "operation") {
                // A repeated member overrides the former one, even when its value is not a string;
                // the event then has no operation and is refused below.
                operation.reset();
                std::string text;
                if (in.Peek() == Kind::STRING) {
                    ok = in.ReadString(text);
                    operation = std::move(text);
                } else {
                    ok = in.Skip();
                }
            } else {
                ok = in.Skip();
            }
            if (!ok) return false;
        }
        if (in.Failed() || !time || !operation) return false;
        events.push_back({*time, std::move(*operation)});
    }
    return !in.Failed();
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

// The member is raised to at least 1e-4 because the Animator divides by it. The assertion in the
// body sees the parameter as it was passed, not the raised member.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), length(std::max(length, 1e-4f)), loop(loop) {
    // Parse refuses a file's clip of no length before it gets here.
    SKIJUMP_ASSERT(length > 0);
}

// The search is linear and an unknown path is appended. Appending can move the vector's storage,
// so a returned reference holds only until the next call that adds a track.
TransformTrack& AnimationClip::Track(std::string_view path) {
    for (TransformTrack& track : tracks)
        if (track.path == path) return track;
    tracks.push_back({std::string(path), {}, {}, {}});
    return tracks.back();
}

void AnimationClip::AddEvent(float time, std::string operation) {
    events.push_back({time, std::move(operation)});
    // Stable, so events at the same time keep the order in which they were added: A and B at 0.3,
    // then C at 0.1, give C, A, B.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::optional<AnimationClip> AnimationClip::Parse(std::string_view text) {
    JsonCursor in(text);
    if (in.Peek() != Kind::OBJECT || !in.BeginObject()) return std::nullopt;
    std::string name, key;
    std::optional<float> length;
    bool loop = false;
    std::vector<ReadTrack> tracks;
    std::vector<AnimationEvent> events;
    while (in.NextMember(key)) {
        bool ok = true;
        if (key == "name") {
            name.clear();
            ok = in.Peek() == Kind::STRING ? in.ReadString(name) : in.Skip();
        } else if (key == "length") {
            length = ReadFloat(in, ok);
        } else if (key == "loop") {
            loop = false;
            ok = in.Peek() == Kind::BOOLEAN ? in.ReadBool(loop) : in.Skip();
        } else if (key == "tracks") {
            ok = ReadTracks(in, tracks);
        } else if (key == "events") {
            ok = ReadEvents(in, events);
        } else {
            ok = in.Skip();
        }
        if (!ok) return std::nullopt;
    }
    // Requires the end of the text after the object, so trailing content is refused. The negated
    // comparison also turns away a NaN length, which "<= 0" would let through.
    if (!in.AtEnd() || !length || !(*length > 0)) return std::nullopt;
    AnimationClip clip(std::move(name), *length, loop);
    for (const ReadTrack& read : tracks) {
        // Tracks of one path share an entry, and their keys are joined in file order. The
        // reference is used up before the next round calls Track again.
        TransformTrack& track = clip.Track(read.path);
        track.position.insert(track.position.end(), read.position.begin(), read.position.end());
        for (const VectorKey& rotationKey : read.rotation)
            track.rotation.push_back({rotationKey.time, Transform::EulerToQuat(rotationKey.value)});
        track.scale.insert(track.scale.end(), read.scale.begin(), read.scale.end());
    }
    for (AnimationEvent& event : events) clip.AddEvent(event.time, std::move(event.operation));
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
    auto text = Resources::ReadText(resourcePath);
    // An unreadable resource and an invalid text end the same way, with one warning and null.
    std::optional<AnimationClip> clip = text ? Parse(*text) : std::nullopt;
    if (!clip) {
        Log::Warning("ANIMATION CLIP NOT LOADED: " + std::string(resourcePath));
        return nullptr;
    }
    return std::make_shared<const AnimationClip>(std::move(*clip));
}
