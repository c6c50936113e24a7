// The creator's camera pad: a held arrow moves the camera and frees it, a view set from outside
// locks it, and RESET steps it back; the RESET label names the mode each time.
#include "ui/widgets/camera_pad.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/cameras/universal_camera_controller.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

// The pad is driven here as a user drives it, by touches injected at the centres of its buttons,
// and the result is read from the camera control and the RESET label. SetUp registers a creator
// scene with a camera, its control and the pad, loads it and fetches the control the pad works on.
// The test is one sequence in which each step starts from the camera mode the step before left, so
// its steps cannot be reordered freely.
class CameraPadTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneManager::Register(ScenesNumeration::CreatorScene, "CreatorScene", [](Scene&) {
            GameObject* camera = GameObject::Create("Main Camera");
            camera->AddComponent<Camera>();
            camera->AddComponent<UniversalCameraControl>();
            CameraPad::Build(UiNode::Canvas("Canvas"));
        });
        SceneManager::LoadScene(ScenesNumeration::CreatorScene);
        // The scene's objects exist and have run before the control is looked up; the assertion
        // below stops the test if there is none.
        engine->RunFrames(2);
        control = UniversalCameraController::Control();
        ASSERT_TRUE(control);
    }
    glm::vec2 CentreOf(const char* path) const {
        const auto corners = UiNode(GameObject::Find(CameraPad::ObjectName)).Find(path).Rect().GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // No touch event is injected between BEGAN and ENDED, so the finger counts as held for the
    // given number of frames. The two frames at the end let the release and the new label take
    // effect.
    void Hold(const char* path, int frames) {
        Input::InjectTouch(0, TouchPhase::BEGAN, CentreOf(path));
        engine->RunFrames(frames);
        Input::InjectTouch(0, TouchPhase::ENDED, CentreOf(path));
        engine->RunFrames(2);
    }
    std::string ResetLabel() const {
        return UiNode(GameObject::Find(CameraPad::ObjectName)).Find("RESET/Text").Get<Text>()->GetText();
    }

    UniversalCameraControl* control = nullptr;
};

TEST_F(CameraPadTest, InTheCreatorThePadDrivesTheCameraAndNamesItsMode) {
    EXPECT_TRUE(control->is_enabled);
    EXPECT_EQ(ResetLabel(), "FREE CAM");

    // The camera starts free, and a view set from outside must not take it out of that mode.
    UniversalCameraController::SetAllProperties({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 70);
    EXPECT_EQ(control->type, UniversalCameraControl::CamType::FREE) << "a free camera keeps its place";
    // Out of the free mode the same call does lock the camera, which the label shows after one
    // frame.
    control->type = UniversalCameraControl::CamType::DEFAULT;
    UniversalCameraController::SetAllProperties({10, 5, -50}, {0, 0, 0}, {0, 0, 0}, 70);
    engine->RunFrame();
    EXPECT_EQ(ResetLabel(), "LOCKED CAM");

    // Taken after the view was set, so the rise of more than 1 comes from holding the arrow alone.
    const glm::vec3 before = control->position_to_set;
    Hold("MOVE/UP", 30);
    EXPECT_GT(control->position_to_set.y, before.y + 1);
    EXPECT_EQ(control->type, UniversalCameraControl::CamType::FREE);
    EXPECT_EQ(ResetLabel(), "FREE CAM");

    const float fov = control->fov;
    Hold("LOOK/+", 30);
    // Zooming in narrows the field of view, so a smaller value is the expected one.
    EXPECT_LT(control->fov, fov);

    // One frame is a short press. The hold above freed the camera, so RESET has a free mode to
    // leave; which mode follows is left open here.
    Hold("RESET", 1);
    EXPECT_NE(control->type, UniversalCameraControl::CamType::FREE);
    EXPECT_NE(ResetLabel(), "FREE CAM");
}

}  // namespace
