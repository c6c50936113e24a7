// The directly placed camera: its reset and lock states, the one-shot look-at, the field-of-view
// limits under the rig's preset (and without a rig, as in the hill creator), the zoom paths and
// the creator camera's store per venue; the mouse's first movement.
#include "presentation/cameras/universal_camera_control.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/mouse_input_manager.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using Type = UniversalCameraControl::CamType;
using Direction = UniversalCameraController::Direction;

// Offers the control in its two settings, alone or under a gameplay rig. In both, FindObjects runs
// after the objects exist, so that the static calls of UniversalCameraController reach the control
// returned here.
class ControlTest : public EngineStoreTest {
protected:
    // A camera on its own, as the hill creator has it.
    UniversalCameraControl& Lone() {
        GameObject* main = GameObject::Create("Main Camera");
        main->AddComponent<Camera>();
        UniversalCameraControl* ucc = main->AddComponent<UniversalCameraControl>();
        UniversalCameraController::FindObjects();
        return *ucc;
    }
    // The gameplay rig's camera, filming with `preset`.
    UniversalCameraControl& UnderRig(CameraPreset preset) {
        CompleteCameraController* rig = CompleteCameraController::Create();
        // The preset is assigned directly, so nothing has been applied to the camera or its
        // control through the rig's own operations.
        rig->currentPreset = CameraPresets::Get(preset);
        UniversalCameraController::FindObjects();
        return *rig->GetControl();
    }
};

TEST_F(ControlTest, ResetOfAFreeCameraWithNoViewGivesTheDefaultView) {
    UniversalCameraControl& ucc = Lone();
    // Place and field of view are moved off their defaults first, so the checks below can only
    // pass if the reset writes them.
    ucc.position_to_set = {4, 5, 6};
    ucc.fov = 30;
    ucc.ResetFunction();
    EXPECT_EQ(ucc.type, Type::DEFAULT);
    EXPECT_EQ(ucc.position_to_set, glm::vec3(0, 0, -100));
    EXPECT_EQ(ucc.fov, 70);
    // DEFAULT stays DEFAULT.
    ucc.ResetFunction();
    EXPECT_EQ(ucc.type, Type::DEFAULT);
}

// Walks through the states: FREE ignores a view from outside, DEFAULT accepts it and becomes
// LOCKED, and a move by the player makes it FREE again. From there the first reset goes back to
// the view and the second drops it for DEFAULT.
TEST_F(ControlTest, AViewFromOutsideLocksAndTheResetReturnsToIt) {
    UniversalCameraControl& ucc = Lone();
    // While the player flies the camera a live view changes nothing.
    UniversalCameraController::SetAllProperties({1, 2, 3}, {10, 0, 0}, {0, 0, 0}, 40);
    EXPECT_EQ(ucc.type, Type::FREE);
    EXPECT_EQ(ucc.position_to_set, glm::vec3(0));

    // Leaving FREE is what makes the same call take effect this time.
    ucc.ResetDefault();
    UniversalCameraController::SetAllProperties({1, 2, 3}, {10, 0, 0}, {0, 0, 0}, 40);
    EXPECT_EQ(ucc.type, Type::LOCKED);
    UniversalCameraController::MoveDir(Direction::FORWARD, 1);
    EXPECT_EQ(ucc.type, Type::FREE);
    EXPECT_NE(ucc.position_to_set, glm::vec3(1, 2, 3));
    ucc.ResetFunction();
    // The view given earlier outlives the player's movement, so place and field of view come back
    // exactly as they were passed in.
    EXPECT_EQ(ucc.type, Type::LOCKED);
    EXPECT_EQ(ucc.position_to_set, glm::vec3(1, 2, 3));
    EXPECT_EQ(ucc.fov, 40);
    ucc.ResetFunction();
    EXPECT_EQ(ucc.type, Type::DEFAULT);
}

TEST_F(ControlTest, ALookAtPointTurnsTheCameraOnceAndIsThenForgotten) {
    UniversalCameraControl& ucc = Lone();
    ucc.is_enabled = true;
    ucc.position_to_set = {0, 0, -10};
    // Seen from (0, 0, -10) the point lies 10 to the right and 10 ahead, so the yaw is 45 degrees.
    ucc.look_at = {10, 0, 0};
    engine->RunFrame();
    const glm::vec3 turned = ucc.rotation_to_set;
    EXPECT_NEAR(turned.y, 45, 0.01f);
    // A zero look_at means that no target is pending. Without this clearing, the camera would be
    // turned back to the point in later frames and the player could not look elsewhere.
    EXPECT_EQ(ucc.look_at, glm::vec3(0));
    engine->RunFrame();
    EXPECT_EQ(ucc.rotation_to_set, turned);
    EXPECT_EQ(ucc.GetTransform().Position(), glm::vec3(0, 0, -10));
    // The test sets no field of view, so 100 is what the control applies to the camera by itself.
    EXPECT_EQ(ucc.GetComponent<Camera>()->fieldOfView, 100);
}

TEST_F(ControlTest, TheFieldOfViewLimitFollowsTheRigsPreset) {
    struct Case {
        CameraPreset preset;
        float max;
    };
    // 110 or the fish-eye's 125, a third of it for an orthographic camera.
    for (const Case c : {Case{CameraPreset::CAM_3D, 110}, Case{CameraPreset::FPP, 125},
                         Case{CameraPreset::CAM_2D, 110 / 3.0f}, Case{CameraPreset::TV4, 110 / 3.0f}}) {
        UniversalCameraControl& ucc = UnderRig(c.preset);
        EXPECT_FLOAT_EQ(ucc.GetMaxFov(), c.max) << CameraPresets::Get(c.preset).name;
        // Values outside the range are held at its ends and not refused: 500 becomes the preset's
        // limit and -3 becomes 1.
        ucc.SetFov(500);
        EXPECT_FLOAT_EQ(ucc.fov, c.max);
        ucc.SetFov(-3);
        EXPECT_EQ(ucc.fov, 1);
        // The rig is removed, and a frame run, before the next round creates another under the
        // same name. The reference ucc belongs to this rig and must not be used past this point.
        // The check after the loop also relies on no rig being left.
        Destroy(GameObject::Find(CompleteCameraController::ObjectName));
        engine->RunFrame();
    }
    // The hill creator's camera has no rig and no preset.
    EXPECT_EQ(Lone().GetMaxFov(), 110);
}

TEST_F(ControlTest, ZoomMovesThePresetsZoomWithinItsLimits) {
    UniversalCameraControl& ucc = UnderRig(CameraPreset::CAM_3D_PLUS);
    CompleteCameraController& rig =
        *GameObject::Find(CompleteCameraController::ObjectName)->GetComponent<CompleteCameraController>();
    // An amount of 10 adds 0.01 to the zoom, starting from 1.
    UniversalCameraController::Zoom(Direction::UP, 10);
    EXPECT_FLOAT_EQ(rig.currentPreset.zoom, 1.01f);
    // 2.5 is the upper limit, so a further step in leaves it where it is.
    rig.currentPreset.zoom = 2.5f;
    UniversalCameraController::Zoom(Direction::UP, 1);
    EXPECT_FLOAT_EQ(rig.currentPreset.zoom, 2.5f);
    // At the narrowest field of view there is no zooming further in.
    rig.currentPreset.zoom = 1;
    // The zoom of 1 is far from its own limit here, so it is the field of view that stops the
    // step.
    ucc.fov = 1;
    UniversalCameraController::Zoom(Direction::UP, 1);
    EXPECT_FLOAT_EQ(rig.currentPreset.zoom, 1);
}

TEST_F(ControlTest, WithoutARigZoomChangesTheFieldOfView) {
    UniversalCameraControl& ucc = Lone();
    engine->RunFrame();
    // Just below the limit, so that a step outwards passes 110 and has to be held there.
    ucc.fov = 109.9f;
    UniversalCameraController::Zoom(Direction::DOWN, 3);
    EXPECT_EQ(ucc.fov, 110);
    ucc.fov = 50;
    UniversalCameraController::Zoom(Direction::UP, 1);
    // With no preset to change, an amount of 1 moves the angle by 30 degrees a second. A frame of
    // 1/60 s would take 50 to 49.5.
    EXPECT_NEAR(ucc.fov, 50 - Time::DeltaTime() * 30, 1e-4f);
}

TEST_F(ControlTest, TheCreatorCameraIsStoredPerVenue) {
    UniversalCameraControl& ucc = Lone();
    ucc.position_to_set = {1, 2, 3};
    ucc.rotation_to_set = {4, 5, 6};
    ucc.fov = 33;
    ucc.SaveCamera(7);
    // Place and rotation are cleared so that the values checked next must come from the store.
    ucc.position_to_set = ucc.rotation_to_set = glm::vec3(0);
    ucc.LoadLastCameraPosition(7);
    EXPECT_EQ(ucc.position_to_set, glm::vec3(1, 2, 3));
    EXPECT_EQ(ucc.rotation_to_set, glm::vec3(4, 5, 6));
    EXPECT_EQ(ucc.fov, 33);
    // An unsaved venue (-1) starts at the default place, facing the profile.
    ucc.LoadLastCameraPosition(-1);
    EXPECT_EQ(ucc.position_to_set, glm::vec3(0, 0, -100));
    EXPECT_EQ(ucc.rotation_to_set, glm::vec3(0));
}

TEST_F(ControlTest, TurningTheHillSwingsTheCameraAroundTheVerticalAxis) {
    UniversalCameraControl& ucc = Lone();
    // The calculation starts from the transform's position, while its result is written to
    // position_to_set and rotation_to_set.
    ucc.GetTransform().SetPosition({10, 2, 0});
    // The rise of 1 lifts y from 2 to 3. The turn of 90 degrees takes x and z from (10, 0) to (0,
    // 10), and the yaw ends at -90, opposite in sign to the hill's turn.
    ucc.RecalculateCameraPosition({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 90, 0});
    EXPECT_NEAR(ucc.position_to_set.x, 0, 1e-4f);
    EXPECT_NEAR(ucc.position_to_set.y, 3, 1e-4f);
    EXPECT_NEAR(ucc.position_to_set.z, 10, 1e-4f);
    EXPECT_NEAR(ucc.rotation_to_set.y, -90, 1e-3f);
}

TEST(MouseDelta, ThePointersFirstPositionMovesNothing) {
    // With no earlier position there is nothing to subtract. Measuring from zero would swing the
    // view by (500, 900) on the first event.
    EXPECT_EQ(MouseInputManager::Delta(std::nullopt, {500, 900}), glm::vec2(0));
    EXPECT_EQ(MouseInputManager::Delta(glm::vec2(500, 900), {530, 880}), glm::vec2(30, -20));
}

}  // namespace
