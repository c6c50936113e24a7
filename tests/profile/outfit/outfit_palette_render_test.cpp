// The outfit swatches and the palette open over them, drawn by the real renderer in portrait and
// landscape, light and dark; the pictures go to "profile-outfit/" in the working directory (the
// build's tests/ folder under ctest).
#include "profile/outfit/outfit_palette.h"

#include "engine/render/gl_renderer.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/player_properties.h"
#include "foundation/settings/global_variables.h"
#include "profile/outfit/color_manager.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class OutfitPaletteRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {};

TEST_P(OutfitPaletteRender, DrawsTheSwatchesAndThePaletteWithItsLocks) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    PlayerProperties::SetPlayerLevelPrefs(Level::SUIT, 1);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "outfit");
    ASSERT_TRUE(renderer);
    UiNode canvas = UiNode::OrientedCanvas("CanvasProfile", 0, look.Portrait());
    canvas.Image("Background", ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor())).Stretch();
    OutfitPalette::BuildSwatches(canvas, !look.Portrait());
    OutfitPalette::BuildPalette(canvas);
    engine->RunFrames(3);

    const std::filesystem::path folder = std::filesystem::current_path() / "profile-outfit";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("swatches" + look.FileSuffix())));
    UiNode(canvas).Find("Swatches/Grid/SHIRT/ColorPicker").Get<ColorManager>()->CallOnClick();
    engine->RunFrames(2);
    ASSERT_TRUE(renderer->Screenshot(folder / ("palette" + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, OutfitPaletteRender, AllScreenLooks(), ScreenLookName);

}  // namespace
