/*
 * Tests the two static side-view placements by projecting world points back through the placed
 * camera and checking where they land in pixels. Neither needs a rig, just an engine, a screen
 * size and a camera, and the aspect ratio passed in is the one of that screen size.
 */
#include "presentation/cameras/complete_camera_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace {

// A screen size in pixels and the opposite corners of the box around a hill, in world units.
struct FrameCase {
    int width;
    int height;
    glm::vec3 min;
    glm::vec3 max;
};

class FrameFromSideTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameFromSideTest, KeepsTheWholeHillOnScreen) {
    const FrameCase& c = GetParam();
    Engine engine;
    Screen::SetSize(c.width, c.height);
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    CompleteCameraController::FrameFromSide(*camera, c.min, c.max, static_cast<float>(c.width) / c.height);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose max or min for x, y and z. Corner 5 (binary 101) is
        // max.x, min.y, max.z.
        glm::vec3 p((corner & 1) ? c.max.x : c.min.x, (corner & 2) ? c.max.y : c.min.y,
                    (corner & 4) ? c.max.z : c.min.z);
        glm::vec3 screen = camera->WorldToScreenPoint(p);
        // The depth is checked along with x and y, because a corner outside the clip planes would
        // not be drawn even if it projected inside the screen.
        EXPECT_GT(screen.z, camera->nearClipPlane);
        EXPECT_LT(screen.z, camera->farClipPlane);
        EXPECT_GE(screen.x, 0.0f);
        EXPECT_LE(screen.x, c.width);
        EXPECT_GE(screen.y, 0.0f);
        EXPECT_LE(screen.y, c.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrameFromSideTest,
                         ::testing::Values(FrameCase{1080, 1920, {-120, -110, -15}, {180, 60, 15}},
                                           FrameCase{1920, 1080, {-120, -110, -15}, {180, 60, 15}},
                                           FrameCase{1080, 1920, {-20, -15, -3}, {30, 8, 3}}));

TEST(FollowFromSide, CentresTheJumperAndShowsTheSetWidth) {
    Engine engine;
    Screen::SetSize(1080, 1920);
    Camera* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    const glm::vec3 jumper(120, -40, 0);
    CompleteCameraController::FollowFromSide(*camera, jumper, 60, 1080.0f / 1920.0f);
    glm::vec3 centre = camera->WorldToScreenPoint(jumper);
    EXPECT_NEAR(centre.x, 540, 1);
    EXPECT_NEAR(centre.y, 960, 1);
    // The set width is 60, so a point 30 to the right is half a width from the centre: 540 + 30 /
    // 60 * 1080 = 1080, the right edge.
    EXPECT_NEAR(camera->WorldToScreenPoint(jumper + glm::vec3(30, 0, 0)).x, 1080, 2);
}

}  // namespace
