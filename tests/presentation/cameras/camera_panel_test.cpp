// The camera panel and the rig's panel operations in a play scene with the rig, the panel and
// its button but no jumper: the grid's slots, the presets that hide the arrows, out-of-range numbers,
// the arrow glide and the tilt limits, the pixelation levels, and the results view.
#include "presentation/cameras/hill_camera_controller_gameplay.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "presentation/cameras/camera_panel.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "presentation/cameras/default_gameplay_cam.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

// The rig is created before the panel, and a frame runs after the scene load and again after the
// panel is added, so a test starts with both objects already in a running scene. The base SetUp
// comes first because it provides the engine used here.
class PanelTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        SceneManager::Register(ScenesNumeration::PlayScene, "Play", nullptr);
        SceneManager::LoadScene(ScenesNumeration::PlayScene);
        engine->RunFrame();
        rig = CompleteCameraController::Create();
        CameraPanel::BuildHud();
        panel = CameraPanel::Build().Object()->AddComponent<HillCameraControllerGameplay>();
        engine->RunFrame();
    }
    // The x scale stands for the whole arrow group: 1 while the arrows are shown, 0 while the
    // preset hides them.
    float ArrowsScale() const {
        return GameObject::Find("CameraController/All/ARROWS", true)->transform.LocalScale().x;
    }

    CompleteCameraController* rig = nullptr;
    HillCameraControllerGameplay* panel = nullptr;
};

TEST(PanelSlots, NineToARow) {
    EXPECT_EQ(HillCameraControllerGameplay::GetSlotPosition(0), glm::vec2(-460, 0));
    EXPECT_EQ(HillCameraControllerGameplay::GetSlotPosition(9), glm::vec2(-460, -140));
    // Slot 24 is row 2, column 6 (24 = 2 * 9 + 6). Columns are 115 apart, so x is -460 + 6 * 115 =
    // 230, and rows are 140 apart going down, so y is -280.
    EXPECT_EQ(HillCameraControllerGameplay::GetSlotPosition(24), glm::vec2(230, -280));
}

TEST_F(PanelTest, TheGridHoldsEveryPresetAndOnlySomeHideTheArrows) {
    for (int i = 0; i < CameraPresetCount; ++i) {
        const std::string path = "CameraController/All/PRESETS/PRESET " + std::to_string(i);
        // A missing slot ends the test here, with its path in the message.
        ASSERT_NE(GameObject::Find(path, true), nullptr) << path;
        panel->SetCameraPreset(i, true, true);
        const CameraPreset p = static_cast<CameraPreset>(i);
        // These three presets are the whole list of those that hide the arrows. A new preset that
        // hides them has to be added here too.
        const bool hides = p == CameraPreset::FPP || p == CameraPreset::FOL || p == CameraPreset::TRS;
        EXPECT_EQ(ArrowsScale(), hides ? 0 : 1) << CameraPresets::Get(i).name;
    }
}

TEST_F(PanelTest, ANumberOutsideTheTableAppliesTheDefault) {
    for (int number : {25, -1}) {
        // TV1 goes first so that the default seen below must come from the out-of-range number and
        // cannot be left over from the previous round.
        panel->SetCameraPreset(static_cast<int>(CameraPreset::TV1), true, true);
        panel->SetCameraPreset(number, true, true);
        EXPECT_EQ(rig->currentPreset.preset_type, CameraPreset::CAM_3D_PLUS) << number;
    }
}

TEST_F(PanelTest, AnArrowGlidesOneMetreAndStoresTheOffset) {
    panel->SetCameraPreset(static_cast<int>(CameraPreset::CAM_3D), true, true);
    const float y = rig->currentPreset.pos.y;
    panel->CameraSteering(0);
    // After a single frame the offset must lie strictly between start and goal, which shows that
    // the arrow glides and does not jump.
    engine->RunFrame();
    EXPECT_GT(rig->currentPreset.pos.y, y);
    EXPECT_LT(rig->currentPreset.pos.y, y + 1);
    // Fifteen more frames must be enough to finish the glide. The offset then stands at the full
    // metre, without overshoot, and the same value is in the store.
    for (int i = 0; i < 15; ++i) engine->RunFrame();
    EXPECT_FLOAT_EQ(rig->currentPreset.pos.y, y + 1);
    EXPECT_FLOAT_EQ(DefaultGameplayCam::LoadCameraSettings().pos.y, y + 1);
    // Sideways on a camera whose arrows move x: 1 is +x, 3 is -x.
    const float x = rig->currentPreset.pos.x;
    panel->CameraSteering(3);
    for (int i = 0; i < 15; ++i) engine->RunFrame();
    EXPECT_FLOAT_EQ(rig->currentPreset.pos.x, x - 1);
}

TEST_F(PanelTest, TheTiltRollsInStepsUpToSixtyDegrees) {
    panel->TlitChange(1);
    EXPECT_FLOAT_EQ(rig->tlit.z, 2.5f);
    // From 2.5 in steps of 2.5 the roll reaches -60 after 25 calls. The other 15 would take it to
    // -97.5 if the limit did not hold.
    for (int i = 0; i < 40; ++i) panel->TlitChange(-1);
    EXPECT_FLOAT_EQ(rig->tlit.z, -60);
    // The stored tilt is the limited one, so a reload cannot bring back a roll beyond the range.
    EXPECT_FLOAT_EQ(DefaultGameplayCam::LoadCameraSettings().camTlit.z, -60);
}

TEST_F(PanelTest, PixelationDrawsThePictureInCoarserBlocksByLevel) {
    // The expected pixelSize is the inverse of the resolution scale: 0.75 gives 4/3, 0.5 gives 2
    // and 0.2 gives 5. Level 1 switches the effect on at full resolution, and for level 0 the size
    // is not compared.
    struct Case {
        int level;
        bool on;
        float pixelSize;
    };
    // Scales 1, 0.75, 0.5 and 0.2 of the screen's resolution.
    for (const Case c :
         {Case{0, false, 0}, Case{1, true, 1}, Case{2, true, 4 / 3.0f}, Case{3, true, 2}, Case{9, true, 5}}) {
        GlobalVariables::SetSettings(SettingsType::CAMERA_PIXELATION, c.level);
        // No frame runs between this call and the checks, so the camera's effects must hold the
        // new level as soon as it returns.
        panel->RefreshPixelationTxt();
        const CameraEffects& e = rig->GetCamera()->effects;
        EXPECT_EQ(e.pixelation, c.on) << c.level;
        if (c.on) {
            EXPECT_NEAR(e.pixelSize, c.pixelSize, 1e-4f) << c.level;
        }
    }
}

TEST_F(PanelTest, TheResultsAreFilmedFromAboveTheTakeOffWithoutTheCameraButton) {
    // TV2 differs from the default preset, so finding it again after the results view proves that
    // the player's choice was kept.
    panel->SetCameraPreset(static_cast<int>(CameraPreset::TV2), true, true);
    rig->SetCameraHinge(CameraHinge::THRESHOLD);
    engine->RunFrame();
    EXPECT_EQ(rig->GetTransform().Position(), glm::vec3(3, -1, -12));
    EXPECT_FALSE(rig->GetCamera()->orthographic);
    EXPECT_FLOAT_EQ(rig->GetCamera()->fieldOfView, 50);
    EXPECT_EQ(GameObject::Find("CanvasHill/CameraButton"), nullptr);
    // The stored camera is the player's, not the results view's.
    EXPECT_EQ(DefaultGameplayCam::LoadCameraSettings().preset_type, CameraPreset::TV2);

    // Going back to NORMAL must restore both the player's preset and the button that THRESHOLD
    // took away.
    rig->SetCameraHinge(CameraHinge::NORMAL);
    engine->RunFrame();
    EXPECT_EQ(rig->currentPreset.preset_type, CameraPreset::TV2);
    EXPECT_NE(GameObject::Find("CanvasHill/CameraButton"), nullptr);
}

}  // namespace
