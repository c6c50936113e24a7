// Builds every built-in venue's played hill as the play scene does (colliders, model,
// decorations, distance lines and markers), renders it offscreen from a fixed side camera and
// writes <build folder>/venue_pictures/hcd_<CID>.png (with close looks at the in-run and at the
// landing around K) for a person to look at; the test itself checks that the hill covers a fair
// part of the picture.
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/render_settings.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "tests/hill/venue_picture.h"
#include "tests/support/venue_scene_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int Width = 960;
constexpr int Height = 540;
const glm::vec4 Sky{0.55f, 0.75f, 0.95f, 1};

std::filesystem::path OutputFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "venue_pictures";
}

class VenueRenderTest : public VenueSceneTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        VenueSceneTest::SetUp();
    }
};

TEST_F(VenueRenderTest, EveryBuiltInPlayedHillFromTheSide) {
    std::filesystem::create_directories(OutputFolder());
    Window* window = engine->AddModule<Window>(WindowOptions{"venue", Width, Height, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    GlobalVariables::SetSettings(SettingsType::RENDER_MODE, 2);
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) StoreVenue(*ReadBuiltInVenue(entry.CID));

    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        SCOPED_TRACE("venue " + std::to_string(entry.CID));
        const HillComplexData venue = *ReadBuiltInVenue(entry.CID);
        StartTestGame(GameMode::TRAINING, HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, entry.CID,
                                                                        venue.HID_to_play, false));
        HillComplexManager* builder = BuildVenue();
        HillProperties* hp = HillComplexManager::PlayedHill();
        ASSERT_NE(hp, nullptr);

        // Frame the in-run and the landing line up to a bit beyond HS.
        glm::vec2 lo(1e9f), hi(-1e9f);
        const CreateColliderInrun* inRun = hp->CC->InRun();
        ASSERT_NE(inRun, nullptr);
        for (const glm::vec2& p : inRun->BezierLine) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        for (const glm::vec3& p : hp->jumpHill.measurementLine) {
            lo = glm::min(lo, glm::vec2(p));
            hi = glm::max(hi, glm::vec2(p));
        }
        const glm::vec2 centre = (lo + hi) * 0.5f;
        const glm::vec2 size = hi - lo;
        Camera* camera = MakeSideCamera(centre, size, Width, Height, Sky);
        // A little from below the near side, so the fences, posts and side shapes show.
        camera->GetTransform().SetPosition({centre.x, centre.y + 150, -1000});
        camera->GetTransform().SetEulerAngles({8.5f, 0, 0});

        engine->RunFrame();
        const std::filesystem::path file = OutputFolder() / ("hcd_" + std::to_string(entry.CID) + ".png");
        ASSERT_TRUE(renderer->Screenshot(file));
        const Image picture = renderer->ReadPixels();
        const int covered = CoveredSamples(picture, Width, Height, Sky);
        EXPECT_GT(covered, (Width / 5) * (Height / 5) / 10) << file;

        // A closer look at the in-run from the front and above, where the decorations are.
        const glm::vec3 middle = inRun->GetInRunPoint(0.5f);
        const std::vector<glm::vec3>& line = inRun->Geometry().InRun;
        const float reach = glm::length(glm::vec2(line.front() - line.back()));
        camera->orthographic = false;
        camera->fieldOfView = 40;
        camera->GetTransform().SetPosition(middle + glm::vec3(0.35f, 0.35f, -1) * reach);
        camera->GetTransform().SetEulerAngles({18, -18, 0});
        engine->RunFrame();
        ASSERT_TRUE(renderer->Screenshot(OutputFolder() / ("hcd_" + std::to_string(entry.CID) + "_inrun.png")));

        // The landing around K from the near side and above, where the distance lines and posts are.
        const glm::vec2 k = hp->DSTM->GetPoint(static_cast<float>(hp->HD.construction.k_point));
        camera->GetTransform().SetPosition({k.x, k.y + 40, -25});
        camera->GetTransform().SetEulerAngles({55, 0, 0});
        engine->RunFrame();
        ASSERT_TRUE(renderer->Screenshot(OutputFolder() / ("hcd_" + std::to_string(entry.CID) + "_landing.png")));

        EndTestGame();
        HillComplexManager::ClearComplex();
        Destroy(&builder->GetGameObject());
        Destroy(&camera->GetGameObject());
        if (GameObject* sun = GameObject::Find("SunLight", true)) Destroy(sun);
        engine->RunFrame();
    }
}

}  // namespace
