// The score panel drawn by the real renderer on SDL's offscreen driver after a rated jump, with
// the two dropped notes dimmed, and at a second-series start with the next athlete, in portrait
// and landscape over both themes' backgrounds; each picture is written as a PNG under
// "competition-score-panel/" in the working directory (the build's tests/ folder under ctest).
#include "competition/panel/advanced_panel_manager.h"
#include "competition/panel/notes_dimmer.h"
#include "engine/core/game_object.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ScorePanelRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

CompetitorMember Athlete(const std::string& name, int number, DataModel::Countries nation) {
    return CompetitorMember("u", number, name, nation, Participant::CPU, 1, 1, 0, 1, {1, 1, 1}, {1, 1, 1});
}

TEST_P(ScorePanelRender, DrawsTheRatedJumpAndTheSecondSeriesStart) {
    const ScreenLook look = GetParam();
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlobalVariables::SetSettings(SettingsType::DISTANCE_ROUNDING, 2);
    Window* window = engine->AddModule<Window>(WindowOptions{"score", look.size.x, look.size.y, false, true});
    ASSERT_TRUE(window->IsOpen());
    GlRenderer* renderer = engine->AddModule<GlRenderer>(*window);
    ASSERT_TRUE(renderer->Ready());
    UiModule::Get();
    // The panel stands over the hill; a sky tone of each theme stands in for it.
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor =
        look.dark ? glm::vec4(0.16f, 0.2f, 0.28f, 1) : glm::vec4(0.62f, 0.78f, 0.92f, 1);
    GameModeManager::GameModel = std::make_unique<GameModel>();
    GameModeManager::GameModel->gameType = GameMode::TOURNAMENT;
    UiNode canvas = AdvancedPanelManager::Build();
    auto* panel = canvas.Find(AdvancedPanelManager::ObjectName).Get<AdvancedPanelManager>();

    CompetitorResult result;
    result.Length1 = 131.74f;
    result.Length2 = 127.2f;
    result.Position = 2;
    result.Position1Series = 4;
    result.OverallScore = 268.4f;
    Notes notes({18.5f, 19.0f, 17.5f, 18.5f, 19.5f});
    notes.notes[2].ChangeType(NoteType::MIN);
    notes.notes[4].ChangeType(NoteType::MAX);
    panel->FeedData(Athlete("Anna Maria Nowak", 11, DataModel::Countries::POLAND), result, &notes);
    panel->OpenPanel(PanelType::RESULT);
    panel->SkipResultAnimationToEnd();
    engine->RunFrames(20);

    const std::filesystem::path folder = std::filesystem::current_path() / "competition-score-panel";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("score_panel_result" + look.FileSuffix())));
    // The whole panel lies on the screen, clear of the 48-unit safe margin.
    const auto corners = panel->GetGameObject().GetComponent<RectTransform>()->GetWorldCorners();
    const float margin = 47.0f * static_cast<float>(std::min(look.size.x, look.size.y)) / 1080.0f;
    EXPECT_GE(corners[0].x, margin);
    EXPECT_GE(corners[0].y, margin);
    EXPECT_LE(corners[2].x, look.size.x - margin);
    EXPECT_LE(corners[2].y, look.size.y - margin);

    const CompetitorMember next = Athlete("Kai Berg", 12, DataModel::Countries::NORWAY);
    result.Length2 = -1;
    panel->FeedData(Athlete("Anna Maria Nowak", 11, DataModel::Countries::POLAND), result, nullptr);
    panel->FeedDataNextAthlete(&next);
    panel->OpenPanel(PanelType::SERIES2);
    engine->RunFrames(3);
    ASSERT_TRUE(renderer->Screenshot(folder / ("score_panel_series2" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, ScorePanelRender, AllScreenLooks(), ScreenLookName);

}  // namespace
