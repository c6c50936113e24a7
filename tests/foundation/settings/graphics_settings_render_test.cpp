/*
 * Runs a small scene of one camera and one shadow-casting sun through the real renderer, to show
 * that a stored setting changes what is drawn. Each step goes from GlobalVariables::SetSettings
 * through one engine frame to the statistics the renderer reports for it.
 */
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/light.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The graphics settings as the settings screen writes them, against the real renderer on SDL's
// offscreen driver: the frame after a change draws with the new set-up.
class GraphicsSettingsRenderTest : public EngineStoreTest {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment. It has to come before the
        // window is added, as SDL picks its video driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        EngineStoreTest::SetUp();
        Window* window = engine->AddModule<Window>(WindowOptions{"settings", 64, 96, false, true});
        // A fatal failure here ends the set-up before the window is dereferenced for the renderer.
        ASSERT_TRUE(window->IsOpen());
        renderer = engine->AddModule<GlRenderer>(*window);
        ASSERT_TRUE(renderer->Ready());
        GameObject* camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform.SetPosition({0.0f, 10.0f, -10.0f});
        camera->transform.SetEulerAngles({45.0f, 0.0f, 0.0f});
        camera->AddComponent<Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform.SetEulerAngles({90.0f, 0.0f, 0.0f});
        // The light itself asks for soft shadows, so a false in the soft column comes from the
        // settings.
        sun->AddComponent<Light>()->shadows = LightShadows::SOFT;
    }

    GlRenderer* renderer = nullptr;
};

TEST_F(GraphicsSettingsRenderTest, ShadowAndQualitySettingsReachTheNextFrame) {
    struct Case {
        SettingsType setting;
        int value;
        int shadowMap;  // the resolution drawn, 0 for none
        bool soft;
    } cases[] = {
        {SettingsType::SHADOWS_QUALITY, 2, 1024, true}, {SettingsType::SHADOWS_QUALITY, 4, 4096, true},
        {SettingsType::QUALITY_LEVEL, 0, 4096, false},  {SettingsType::QUALITY_LEVEL, 2, 4096, true},
        {SettingsType::SHADOWS_QUALITY, 0, 0, false},
    };
    // The rows build on each other: quality level 0 turns soft shadows off but keeps the 4096 map
    // of the row before, and level 2 brings them back.
    for (const Case& c : cases) {
        GlobalVariables::SetSettings(c.setting, c.value);
        engine->RunFrame();
        EXPECT_EQ(renderer->LastFrameStats().shadowMapResolution, c.shadowMap) << c.value;
        EXPECT_EQ(renderer->LastFrameStats().softShadows, c.soft) << c.value;
    }
}

}  // namespace
