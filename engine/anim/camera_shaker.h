// CameraShaker: the camera-shake component on the camera object. While enabled it holds the
// object's local position and rotation at their rest offsets plus the sum of its running shakes,
// set each LateUpdate (after the camera rig has moved the parent). StartShake returns a handle
// whose modifiers the game sets each frame; a handle to a shake that has ended does nothing.
#pragma once

#include "engine/anim/camera_shake_instance.h"
#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class CameraShaker;

class CameraShakeHandle {
public:
    CameraShakeHandle() = default;
    CameraShakeHandle(CameraShaker* shaker, uint64_t id) : shaker(shaker), id(id) {}

    // False once the shake has ended or was stopped (or for an empty handle).
    bool Running() const;
    void SetScaleMagnitude(float scale);
    void SetScaleRoughness(float scale);
    void StartFadeOut(float seconds);
    void StartFadeIn(float seconds);
    // The shake itself while it runs, else null; not to be kept across frames.
    CameraShakeInstance* Instance() const;

private:
    Ref<CameraShaker> shaker;
    uint64_t id = 0;
};

class CameraShaker : public Component {
public:
    glm::vec3 restPositionOffset{0.0f};
    glm::vec3 restRotationOffset{0.0f};  // Euler degrees

    CameraShakeHandle ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
    CameraShakeHandle StartShake(float magnitude, float roughness, float fadeInSeconds);
    // Ends every shake at once.
    void StopAll();
    size_t ShakeCount() const { return shakes.size(); }

    // The summed offsets of the latest frame.
    glm::vec3 PositionOffset() const { return positionOffset; }
    glm::vec3 RotationOffset() const { return rotationOffset; }

    void LateUpdate() override;

private:
    friend class CameraShakeHandle;
    struct Entry {
        uint64_t id;
        std::unique_ptr<CameraShakeInstance> shake;
    };
    CameraShakeHandle Add(std::unique_ptr<CameraShakeInstance> shake);
    CameraShakeInstance* Find(uint64_t id) const;

    std::vector<Entry> shakes;
    uint64_t lastId = 0;
    glm::vec3 positionOffset{0.0f};
    glm::vec3 rotationOffset{0.0f};
};
