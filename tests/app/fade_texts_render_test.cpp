// The fade into a jump drawn by the real renderer at full cover, in portrait and landscape and in
// both themes: the hill's name, its size and K point and the records in the theme's fader colour
// on the cover. Written as "fade-texts/fade_texts_<look>.png" under the build's tests/ folder.
#include "app/fader_drawer.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/fader.h"
#include "foundation/scenes/fader_properties.h"
#include "foundation/scenes/initiate.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_data.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/recorded_hill.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"
#include "ui/loading/fader_text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class FadeTextsRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void TearDown() override {
        Fader::SetOverlayDrawer(nullptr);
        EngineStoreTest::TearDown();
    }
};

TEST_P(FadeTextsRender, TheHillAheadOnTheCover) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "fade texts");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    InstallFaderDrawer();
    SceneManager::Register(ScenesNumeration::PlayScene, "Play", [](Scene&) {});

    StoreSanktWendelRecords();
    std::vector<HillData> hills{SanktWendel()};
    GameModeManager::GameModel = GameModel::Create(GameMode::TRAINING, &hills, std::nullopt);

    Initiate::Fade(ScenesNumeration::PlayScene, FaderProperties::slower);
    FaderText* text = nullptr;
    for (int frame = 0; frame < 120 && !(text && text->alphaText >= 1); ++frame) {
        engine->RunFrames(1);
        GameObject* fader = GameObject::Find("Fader");
        text = fader ? fader->GetComponent<FaderText>() : nullptr;
    }
    ASSERT_TRUE(text);
    ASSERT_EQ(text->alphaText, 1);
    EXPECT_EQ(text->GlobalRecord, "GLOBAL BEST: KAROLINA NOWAK (101.50 m)");
    EXPECT_EQ(text->LocalRecord, "LOCAL BEST: ADA (96.25 m)");

    const std::filesystem::path folder = std::filesystem::current_path() / "fade-texts";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("fade_texts" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, FadeTextsRender, AllScreenLooks(), ScreenLookName);

}  // namespace
