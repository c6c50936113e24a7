/*
 * Owns the running shakes and writes their sum onto the transform once per LateUpdate. Handles
 * keep an id, not a pointer to the shake, and look it up through Find at each call, so one that
 * outlives its shake finds null and its setters do nothing.
 */
#include "engine/anim/camera_shaker.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

CameraShakeHandle CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds) {
    // The seed comes from the id that Add is about to give. The step of 7919 keeps the three
    // consecutive seeds of one shake apart from its neighbour's: 7919 to 7921, then 15838 to
    // 15840.
    return Add(std::make_unique<CameraShakeInstance>(magnitude, roughness, fadeInSeconds, fadeOutSeconds, false,
                                                     static_cast<uint32_t>(lastId + 1) * 7919u));
}

CameraShakeHandle CameraShaker::StartShake(float magnitude, float roughness, float fadeInSeconds) {
    return Add(std::make_unique<CameraShakeInstance>(magnitude, roughness, fadeInSeconds, 0.0f, true,
                                                     static_cast<uint32_t>(lastId + 1) * 7919u));
}

CameraShakeHandle CameraShaker::Add(std::unique_ptr<CameraShakeInstance> shake) {
    // Ids start at 1, so the 0 of an empty handle matches no shake.
    uint64_t id = ++lastId;
    shakes.push_back({id, std::move(shake)});
    return CameraShakeHandle(this, id);
}

void CameraShaker::StopAll() { shakes.clear(); }

CameraShakeInstance* CameraShaker::Find(uint64_t id) const {
    for (const Entry& e : shakes)
        if (e.id == id) return e.shake->Finished() ? nullptr : e.shake.get();
    return nullptr;
}

void CameraShaker::LateUpdate() {
    float dt = Time::DeltaTime();
    positionOffset = glm::vec3(0);
    rotationOffset = glm::vec3(0);
    for (Entry& e : shakes) {
        glm::vec3 noise = e.shake->Update(dt);
        positionOffset += noise * e.shake->positionInfluence;
        rotationOffset += noise * e.shake->rotationInfluence;
    }
    // Removed only after the loop, so that the iteration is not disturbed. A shake that has just
    // finished added zero, as its fade is 0.
    std::erase_if(shakes, [](const Entry& e) { return e.shake->Finished(); });
    Transform& t = GetTransform();
    t.SetLocalPosition(restPositionOffset + positionOffset);
    t.SetLocalEulerAngles(restRotationOffset + rotationOffset);
}

bool CameraShakeHandle::Running() const { return Instance() != nullptr; }

CameraShakeInstance* CameraShakeHandle::Instance() const {
    CameraShaker* s = shaker.Get();
    return s ? s->Find(id) : nullptr;
}

void CameraShakeHandle::SetScaleMagnitude(float scale) {
    if (auto* shake = Instance()) shake->scaleMagnitude = scale;
}

void CameraShakeHandle::SetScaleRoughness(float scale) {
    if (auto* shake = Instance()) shake->scaleRoughness = scale;
}

void CameraShakeHandle::StartFadeOut(float seconds) {
    if (auto* shake = Instance()) shake->StartFadeOut(seconds);
}

void CameraShakeHandle::StartFadeIn(float seconds) {
    if (auto* shake = Instance()) shake->StartFadeIn(seconds);
}
