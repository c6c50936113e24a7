// AnimationClip: keyframed transform tracks (position, rotation, scale of the animated object or
// of a child found by slash path), played by the Animator, with animation events that call a
// named operation of the components on the animated object. Keys interpolate linearly (rotations
// by spherical interpolation) and hold their first and last values beyond the ends. Clips are
// built in code or read from JSON (see Parse).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct VectorKey {
    float time;
    glm::vec3 value;
};

struct RotationKey {
    float time;
    glm::quat value;
};

struct TransformTrack {
    std::string path;  // "" for the animated object itself
    std::vector<VectorKey> position;
    std::vector<RotationKey> rotation;
    std::vector<VectorKey> scale;

    std::optional<glm::vec3> PositionAt(float time) const;
    std::optional<glm::quat> RotationAt(float time) const;
    std::optional<glm::vec3> ScaleAt(float time) const;
};

struct AnimationEvent {
    float time;             // seconds into the clip
    std::string operation;  // called on every component of the animated object that defines it
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    std::string name;
    float length;  // seconds, above 0
    bool loop;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;

    // The track of `path`, added when missing. Keys must be added in time order.
    TransformTrack& Track(std::string_view path);
    void AddEvent(float time, std::string operation);

    // {"name": "Bounce", "length": 0.5, "loop": false,
    //  "tracks": [{"path": "Bones/Spine", "position": [[t, x, y, z], ...],
    //              "rotation": [[t, x, y, z], ...] (Euler degrees), "scale": [[t, x, y, z], ...]}],
    //  "events": [{"time": 0.3, "operation": "NotTooEarlyToLand"}]}
    // Nothing when the text is not such a clip.
    static std::optional<AnimationClip> Parse(std::string_view json);
    // By resource path; null (and a logged warning) when missing or unreadable.
    static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);
};
