// The canvas around the jump in the online mode, drawn by the real renderer on SDL's offscreen
// driver in both orientations and themes, with the heads-up display's cards shown: the vote, the
// report and (for the hill's creator) the delete button stand clear of the cards and inside the
// safe margin. Written as PNGs under "ui-hud/" in the working directory.
#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "presentation/cameras/camera_panel.h"
#include "tests/hill/sample_hills.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/hud/canvas_manager.h"
#include "ui/hud/hud_layout.h"
#include "ui/hud/hud_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The two nodes' rectangles on the screen do not overlap.
void ExpectApart(const GameObject* a, const GameObject* b, const std::string& what) {
    ASSERT_TRUE(a && b) << what;
    const auto ra = a->GetComponent<RectTransform>()->GetWorldCorners();
    const auto rb = b->GetComponent<RectTransform>()->GetWorldCorners();
    const bool apart = ra[2].x <= rb[0].x || rb[2].x <= ra[0].x || ra[2].y <= rb[0].y || rb[2].y <= ra[0].y;
    EXPECT_TRUE(apart) << what;
}

class CanvasOnlineRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void TearDown() override {
        HillOpened::current_complex.reset();
        Templates::Clear();
        EngineStoreTest::TearDown();
    }
};

TEST_P(CanvasOnlineRender, TheVoteReportAndDeleteStandClearOfTheCards) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlobalVariables::SetSettings(SettingsType::SCREEN_ORIENTATION, look.Portrait() ? 0 : 1);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "canvas");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    GlobalVariables::SetUIDR("me");
    HillComplexData venue = SmallVenue();
    venue.meta_data.creator_id = "me";
    venue.meta_data.true_id = "17";
    HillOpened::current_complex = venue;
    std::vector<HillData> hills(1);
    GameModeManager::GameModel = GameModel::Create(GameMode::ONLINE, &hills, std::nullopt);
    HudLayout::BuildHud();
    UiNode canvas = CameraPanel::BuildHud();
    HudLayout::BuildCanvas(canvas);
    engine->RunFrames(5);
    for (const char* card : {"SpeedManagerHolder", "RecordManagerHolder", "ToBeatManagerHolder", "TimeManagerHolder"})
        if (GameObject* panel = GameObject::Find(card, true)) panel->transform.SetLocalScale(glm::vec3(1));
    engine->RunFrames(5);

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-hud";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("canvas_online" + look.FileSuffix())));
    for (const char* element : {"Rating", "ReportHillError", "DeleteHill"}) {
        GameObject* shown = canvas.Object()->FindChild(element);
        ASSERT_TRUE(shown) << element;
        EXPECT_EQ(shown->transform.LocalScale().x, 1) << element;
        ExpectInsideSafeMargin(shown, look.size, element);
        for (const char* card : {"SpeedManagerHolder", "RecordManagerHolder"})
            ExpectApart(shown, GameObject::Find(card, true), std::string(element) + " / " + card);
    }
    GameModeManager::GameModel.reset();
}

INSTANTIATE_TEST_SUITE_P(Looks, CanvasOnlineRender, AllScreenLooks(), ScreenLookName);

}  // namespace
