// The telemetry window after two test jumps, drawn by the real renderer on SDL's offscreen driver
// in portrait and landscape and in both themes, written as PNGs under "creator-telemetry/" in the
// working directory (the build's tests/ folder under ctest).
#include "engine/ui/scroll_rect.h"
#include "jumper/physics/jump_telemetry_hooks.h"
#include "tests/creator/telemetry/telemetry_fixture.h"
#include "tests/support/offscreen_screen.h"
#include "tests/support/screen_looks.h"
#include "ui/windows/custom_window_template.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class TelemetryWindowRender : public EngineStoreTest, public ::testing::WithParamInterface<ScreenLook> {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, GetParam().dark ? 1 : 0);
        renderer = OpenOffscreenScreen(*engine, GetParam(), "telemetry");
        ASSERT_NE(renderer, nullptr);
        RegisterWindowTemplates();
        TelemetryWindowManager::RegisterTemplate();
        Telemetry::Install();
        PlayGameOf(GameMode::CREATOR_MODE);
    }

    GlRenderer* renderer = nullptr;
};

TEST_P(TelemetryWindowRender, AfterTwoTestJumps) {
    const SyntheticTelemetryHill venue;
    Telemetry::VenueBuilt(GameMode::CREATOR_MODE, &venue.hill, &venue.IRD, &venue.SD);
    JumpTelemetryHooks& jumper = JumpTelemetryHooks::Current();
    const struct {
        float takeOff;
        float height;
        JumpTouchdown landed;
    } jumps[] = {{88.4f, 3.2f, {91.7f, 512.3f, 6.1f, 3.4f, 94.5f}}, {89.9f, 2.6f, {93.2f, 478.9f, 5.9f, 3.6f, 101}}};
    for (const auto& jump : jumps) {
        jumper.takeOff(jump.takeOff);
        jumper.flight(jump.height);
        jumper.touchdown(jump.landed);
    }
    TelemetryWindowManager* window = TelemetryWindowManager::OpenTelemetryWindow();
    ASSERT_NE(window, nullptr);
    engine->RunFrames(3);
    const auto folder = std::filesystem::current_path() / "creator-telemetry";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(renderer->Screenshot(folder / ("telemetry_window" + GetParam().FileSuffix())));
    GameObject* root = &window->GetGameObject();
    while (root->Parent()) root = root->Parent();
    ExpectInsideSafeMargin(root->FindChild("Canvas/Window"), GetParam().size, "window");
    // Scrolled down to the end of the jumps' figures.
    root->GetComponentInChildren<ScrollRect>()->SetVerticalNormalizedPosition(0);
    engine->RunFrames(2);
    ASSERT_TRUE(renderer->Screenshot(folder / ("telemetry_window_scrolled" + GetParam().FileSuffix())));
}

INSTANTIATE_TEST_SUITE_P(Looks, TelemetryWindowRender, AllScreenLooks(), ScreenLookName);

}  // namespace
