/*
 * Checks the camera shake in two layers: a single shake stepped by hand through its noise and
 * fades, then a shaker component driven by a headless engine at 0.02 s a frame. In the second part
 * the offset is read back as the camera's local position minus the rest offset, and the handles
 * from StartShake and ShakeOnce must follow their shakes until they end.
 */
#include "engine/anim/camera_shaker.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CameraShakeInstance, NoiseIsSmoothAndBounded) {
    float previous = CameraShakeInstance::Noise(0, 3);
    float largest = 0;
    // Steps of 0.001 cover 0 to 10, so a change below 0.01 a step means the noise never climbs
    // faster than 10 per unit.
    for (int i = 1; i <= 10000; ++i) {
        float value = CameraShakeInstance::Noise(i * 0.001f, 3);
        EXPECT_LE(std::abs(value), 1.0f);
        EXPECT_LT(std::abs(value - previous), 0.01f);
        largest = std::max(largest, std::abs(value));
        previous = value;
    }
    // Noise that stayed at 0 would pass both bounds in the loop; this one rules it out.
    EXPECT_GT(largest, 0.3f);
    EXPECT_NE(CameraShakeInstance::Noise(2.5f, 1), CameraShakeInstance::Noise(2.5f, 2));
}

TEST(CameraShakeInstance, FadesInHoldsAndFadesOut) {
    CameraShakeInstance sustained(2, 5, 1, 0, true, 9);
    sustained.Update(0.5f);
    EXPECT_NEAR(sustained.Fade(), 0.5f, 1e-6);
    sustained.Update(0.5f);
    // Each axis reaches 2 at most, so the length stays within 2 * sqrt(3), about 3.46.
    for (int i = 0; i < 100; ++i) EXPECT_LE(glm::length(sustained.Update(0.1f)), 2 * std::sqrt(3.0f) + 1e-4f);
    EXPECT_FLOAT_EQ(sustained.Fade(), 1);
    EXPECT_FALSE(sustained.Finished());
    sustained.StartFadeOut(0.25f);
    // 0.2 s is still inside the fade of 0.25 s; the next 0.1 s goes past its end.
    sustained.Update(0.2f);
    EXPECT_FALSE(sustained.Finished());
    sustained.Update(0.1f);
    EXPECT_TRUE(sustained.Finished());

    // Not sustained, it ends by itself after fading in for 0.2 s and out for 0.3 s: at 0.4 s it
    // still runs, at 0.51 s it is over.
    CameraShakeInstance once(1, 1, 0.2f, 0.3f, false, 1);
    for (int i = 0; i < 4; ++i) once.Update(0.1f);
    EXPECT_FALSE(once.Finished());
    once.Update(0.11f);
    EXPECT_TRUE(once.Finished());
}

TEST(CameraShaker, OffsetsTheCameraAroundItsRestAndObeysItsHandles) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    GameObject* rig = GameObject::Create("CameraHolder");
    GameObject* camera = GameObject::Create("Main Camera", rig);
    auto* shaker = camera->AddComponent<CameraShaker>();
    shaker->restPositionOffset = {0, 1, -10};

    CameraShakeHandle handle = shaker->StartShake(1.0f, 4.0f, 0.1f);
    float farthest = 0;
    for (int i = 0; i < 100; ++i) {
        engine.RunFrame();
        glm::vec3 offset = camera->transform.LocalPosition() - shaker->restPositionOffset;
        farthest = std::max(farthest, glm::length(offset));
        EXPECT_LE(std::abs(offset.x), 0.15f + 1e-5f);
    }
    EXPECT_GT(farthest, 0.01f);
    EXPECT_TRUE(handle.Running());

    // A zero magnitude modifier stills it at the rest offset.
    handle.SetScaleMagnitude(0);
    engine.RunFrame();
    EXPECT_NEAR(glm::length(camera->transform.LocalPosition() - shaker->restPositionOffset), 0, 1e-6);
    handle.SetScaleMagnitude(1);

    handle.StartFadeOut(0.2f);
    // 11 frames make 0.22 s, just past the fade of 0.2 s.
    engine.RunFrames(11);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(shaker->ShakeCount(), 0u);
    EXPECT_EQ(camera->transform.LocalPosition(), shaker->restPositionOffset);
    handle.SetScaleMagnitude(3);  // a handle of an ended shake does nothing

    CameraShakeHandle a = shaker->StartShake(1, 1, 0);
    CameraShakeHandle b = shaker->ShakeOnce(1, 1, 0.1f, 0.1f);
    shaker->StopAll();
    EXPECT_FALSE(a.Running());
    EXPECT_FALSE(b.Running());
    EXPECT_FALSE(CameraShakeHandle().Running());

    // Switched off, it leaves the camera to whoever places it.
    shaker->StartShake(1, 1, 0);
    shaker->SetEnabled(false);
    // Differs from the rest offset in y, so a shaker that still wrote its position would show.
    camera->transform.SetLocalPosition({0, 0, -10});
    engine.RunFrames(5);
    EXPECT_EQ(camera->transform.LocalPosition(), glm::vec3(0, 0, -10));
}

}  // namespace
