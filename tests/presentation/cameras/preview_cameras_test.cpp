// The cameras placed without the rig: the hill creator's live views (and their fall-back when
// the hill lacks the data), the profile screens' preview camera with its timed return, and the
// model preview's placement by screen shape.
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "presentation/cameras/hill_creator_live_view_camera.h"
#include "presentation/cameras/set_skin_position.h"
#include "presentation/cameras/switch_render_camera.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using View = HillCreatorLiveViewCamera::CameraView;

// An in-run of ten points falling 1 m per metre, a landing slope, and landing points 1:1 along x.
LiveViewHill Hill() {
    LiveViewHill hill;
    for (int i = 0; i < 10; ++i) hill.inRun.push_back({i * 1.0f, -i * 1.0f, 0});
    hill.slopeLong = {{0, 0, 0}, {50, -30, 2}, {100, -40, 3}};
    hill.landingPoint = [](float d) { return glm::vec3(d, -d / 2, 0); };
    hill.inRunLengthPoint = [](float l) { return glm::vec2(l, -l); };
    hill.gateLength = 4;
    hill.hillSize = 100;
    hill.kPoint = 90;
    return hill;
}

TEST(LiveView, EachViewStandsWhereTheHillsPointsPutIt) {
    struct Case {
        View view;
        glm::vec3 position, rotation, lookAt;
    };
    const Case cases[] = {
        {View::INRUN_THRESHOLD, {16, -10, -6}, {0, -55, 0}, {0, 0, 0}},
        {View::INRUN_TOP, {6, 0, -9}, {0, 0, 0}, {0, -3, 0}},
        // Index floor(0.6 * 10) = 6.
        {View::INRUN_BASE, {10, -8.5f, -12}, {0, 0, 0}, {6, -9, 0}},
        {View::COLUMNS, {10, -8.5f, -12}, {0, 0, 0}, {6, -9, 0}},
        // s = (50, -30, 2); q at (100 + 90) / 2 = 95 is (95, -47.5, 0).
        {View::SLOPE_HS, {52, -37.5f, -2}, {0, 0, 0}, {95, -47.5f, 0}},
        // h at 100 is (100, -50, 0); looking at 0.85 * 90 = 76.5.
        {View::SLOPE_MID, {105, -35, -8}, {0, 0, 0}, {76.5f, -38.25f, 0}},
        {View::GATE_DOWNWARDS, {3.75f, -2.5f, -0.5f}, {0, 0, 0}, {14, -14, 0}},
        {View::NONE, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {View::UNDEFINED, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        LiveViewProperties p = HillCreatorLiveViewCamera::GetViewProperties(c.view, Hill());
        EXPECT_EQ(p.position, c.position) << static_cast<int>(c.view);
        EXPECT_EQ(p.rotation, c.rotation) << static_cast<int>(c.view);
        EXPECT_EQ(p.lookAt, c.lookAt) << static_cast<int>(c.view);
        EXPECT_EQ(p.fov, 70);
    }
}

TEST(LiveView, AHillWithoutTheViewsDataGivesNoView) {
    LiveViewHill noInRun = Hill();
    noInRun.inRun.clear();
    LiveViewHill shortSlope = Hill();
    shortSlope.slopeLong.resize(1);
    const LiveViewProperties none;
    for (View v : {View::INRUN_THRESHOLD, View::INRUN_TOP, View::INRUN_BASE, View::COLUMNS, View::GATE_DOWNWARDS})
        EXPECT_EQ(HillCreatorLiveViewCamera::GetViewProperties(v, noInRun).position, none.position);
    for (View v : {View::SLOPE_HS, View::SLOPE_MID})
        EXPECT_EQ(HillCreatorLiveViewCamera::GetViewProperties(v, shortSlope).position, none.position);
    // The in-run views do not need the slope.
    EXPECT_NE(HillCreatorLiveViewCamera::GetViewProperties(View::INRUN_TOP, shortSlope).position, none.position);
}

using PreviewTest = EngineStoreTest;

TEST_F(PreviewTest, LiveViewZoomStaysWithinItsRange) {
    GameObject* object = GameObject::Create("Live");
    Camera* cam = object->AddComponent<Camera>();
    auto* live = object->AddComponent<HillCreatorLiveViewCamera>();
    cam->fieldOfView = 8;
    live->Zoom(true);
    EXPECT_EQ(cam->fieldOfView, 5);
    cam->fieldOfView = 118;
    live->Zoom(false);
    EXPECT_EQ(cam->fieldOfView, 120);
}

TEST_F(PreviewTest, ATemporaryViewReturnsToTheSideAfterItsTimeUnlessReplaced) {
    GameObject* object = GameObject::Create("Preview");
    Camera* cam = object->AddComponent<Camera>();
    auto* preview = object->AddComponent<SwitchRenderCamera>();
    engine->RunFrame();
    EXPECT_EQ(preview->View(), 1);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_EQ(cam->orthographicSize, 1.9f);

    preview->SwitchCamera(2);
    EXPECT_EQ(cam->orthographicSize, 2.4f);
    EXPECT_EQ(object->transform.LocalEulerAngles(), glm::vec3(90, 0, 0));
    const int framesToReturn = static_cast<int>(SwitchRenderCamera::TemporaryViewSeconds / Time::DeltaTime()) + 2;
    for (int i = 0; i < framesToReturn; ++i) engine->RunFrame();
    EXPECT_EQ(preview->View(), 1);

    // View 1 asked for within the time cancels the pending return of view 0: no later jump.
    preview->SwitchCamera(0);
    engine->RunFrame();
    preview->SwitchCamera(1);
    preview->Switch(3);
    for (int i = 0; i < framesToReturn; ++i) engine->RunFrame();
    EXPECT_EQ(preview->View(), 1);
    EXPECT_EQ(cam->nearClipPlane, -5);
}

TEST(SkinPosition, TheModelPreviewFitsTheScreensShape) {
    struct Case {
        float aspect;
        float scale;
        glm::vec3 position;
    };
    const Case cases[] = {
        {9.0f / 19, 1.2465f, {-2.2033f, 7.86f, 0}},
        {9.0f / 16, 1.4803f, {-2.0133f, 7.29f, 0}},
        {3.0f / 4, 1.5f, {0, 8.5f, 0}},
    };
    for (const Case& c : cases) {
        SkinPlacement p = SetSkinPosition::Placement(0, c.aspect);
        EXPECT_NEAR(p.scale, c.scale, 1e-4f) << c.aspect;
        EXPECT_NEAR(p.position.x, c.position.x, 1e-4f) << c.aspect;
        EXPECT_NEAR(p.position.y, c.position.y, 1e-2f) << c.aspect;
    }
    // The distance value moves the mappings: -9 gives the largest model, 18 extends the line.
    EXPECT_NEAR(SetSkinPosition::Placement(-9, 1).scale, 2.0f, 1e-5f);
    EXPECT_NEAR(SetSkinPosition::Placement(18, 1).scale, 0.5f, 1e-5f);
}

}  // namespace
