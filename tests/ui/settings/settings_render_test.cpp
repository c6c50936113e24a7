// The settings screen drawn by the real renderer on SDL's offscreen driver, in portrait and
// landscape and in both themes: each section from its top, and the long general section scrolled
// to its end, written as PNGs under "ui-settings/" in the working directory (the build's tests/
// folder under ctest).
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/settings/global_variables.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "tests/ui/settings/settings_screen_fixture.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class SettingsRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void TearDown() override {
        Templates::Clear();
        EngineStoreTest::TearDown();
    }
};

TEST_P(SettingsRender, DrawsEachSectionInsideTheScreenAndWritesItAsPng) {
    const ScreenLook look = GetParam();
    GlobalVariables::SetSettings(SettingsType::DARK_MODE, look.dark ? 1 : 0);
    GlRenderer* renderer = OpenOffscreenScreen(*engine, look, "settings");
    ASSERT_TRUE(renderer);
    Screen::SetSize(look.size.x, look.size.y);
    LoadSettingsScene(*engine);
    GameObject* canvas = GameObject::Find(SettingsTemplates::CanvasName);
    ASSERT_TRUE(canvas);

    const std::filesystem::path folder = std::filesystem::current_path() / "ui-settings";
    std::filesystem::create_directories(folder);
    auto* bar = canvas->FindChild(SettingsTemplates::TabBarPath)->GetComponent<SectionPickerManager>();
    const char* sections[] = {"general", "advanced", "more"};
    for (int tab = 0; tab < 3; ++tab) {
        bar->OpenSection(tab, true);
        engine->RunFrames(10);
        ASSERT_TRUE(renderer->Screenshot(folder / (std::string("settings_") + sections[tab] + look.FileSuffix())));
    }
    ExpectInsideSafeMargin(canvas->FindChild("Header/BackButton"), look.size, "back button");
    ExpectInsideSafeMargin(canvas->FindChild(SettingsTemplates::TabBarPath), look.size, "tab bar");
    bar->OpenSection(0, true);
    engine->RunFrames(2);
    ExpectInsideSafeMargin(GameObject::Find("DARK MODE_SWITCH"), look.size, "switch");
    GameObject* scroll =
        canvas->FindChild(std::string(SettingsTemplates::SectionPath(0)) + "/" + SettingsTemplates::ScrollName);
    scroll->GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(0);
    engine->RunFrames(10);
    ASSERT_TRUE(renderer->Screenshot(folder / (std::string("settings_general_end") + look.FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, SettingsRender, AllScreenLooks(), ScreenLookName);

}  // namespace
