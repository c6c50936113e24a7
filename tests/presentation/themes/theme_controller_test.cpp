/*
 * Checks how the stored dark-mode setting picks the theme's packed colours, and how a theme pass
 * then repaints the labels, images, controls and camera of a small scene. The setting is global
 * state, so a test writes DARK_MODE first and calls ThemeController afterwards. The scene tests
 * build a canvas, let one frame run and then recolour what is already there, with marker
 * components deciding how a single object departs from the plain rule.
 */
#include "presentation/themes/theme_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/require_theming.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

namespace {

using ThemeTest = EngineStoreTest;

glm::vec4 Channels(int r, int g, int b, int a) { return ColorsLibrary::Channels(r, g, b, a); }

// The distance covers alpha as well as red, green and blue. One step of an 8-bit channel is 1/255,
// about 0.0039, so a colour that is off by a single step fails.
void ExpectNear(glm::vec4 actual, glm::vec4 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-5f); }

TEST_F(ThemeTest, OnlyAStoredOneChoosesTheDarkTheme) {
    struct Case {
        int stored;
        uint32_t text;
        uint32_t background;
    };
    // A stored 2 gets the same light pair as 0, so the rule is equality with one rather than any
    // non-zero value.
    for (const Case c :
         {Case{1, 0xFFFFFFFFu, 0xFF000000u}, Case{0, 0xFF515459u, 0xFFDDDDDDu}, Case{2, 0xFF515459u, 0xFFDDDDDDu}}) {
        GlobalVariables::SetSettings(SettingsType::DARK_MODE, c.stored);
        EXPECT_EQ(ThemeController::GetTextColor(), c.text) << c.stored;
        EXPECT_EQ(ThemeController::GetColor(), c.background) << c.stored;
        EXPECT_EQ(ThemeController::GetTextColorReversed(), ThemeController::black);
    }
    // Packed red sits in the lowest byte: the light text is (89, 84, 81).
    ExpectNear(ColorsLibrary::FromPacked(ThemeController::textLight), Channels(89, 84, 81, 255));
}

// Labels as a screen marks them, recoloured by a switch to the light theme.
TEST_F(ThemeTest, MarkedLabelsFollowTheLightThemeTheirOwnWay) {
    UiModule::Get();
    UiNode canvas = UiNode::Canvas("Canvas");
    const glm::vec4 own{0.1f, 0.2f, 0.3f, 0.5f};
    UiNode plain = canvas.Label("Plain", "A").Color(own);
    UiNode keptAlpha = canvas.Label("KeptAlpha", "B").Color(own);
    // With alphaFull off the theme replaces red, green and blue but leaves the label's own alpha
    // of 0.5; the unmarked label above goes to full alpha.
    keptAlpha.Object()->AddComponent<RequireTheming>()->alphaFull = false;
    UiNode darkOnly = canvas.Label("DarkOnly", "C").Color(own);
    auto* mark = darkOnly.Object()->AddComponent<RequireTheming>();
    mark->onlyOnDarkMode = true;
    // Under the light theme this pair of flags gives the light text colour at alpha 155, about
    // 0.61, which is neither the label's own 0.5 nor full.
    mark->onLightModeSetDefaultColor = true;
    UiNode ignored = canvas.Node("Ignored");
    // The marker sits on the parent, and the label beneath it keeps its own colour through both
    // theme changes.
    ignored.Object()->AddComponent<IgnoreThemingParent>();
    UiNode kept = ignored.Label("Kept", "D").Color(own);
    UiNode secondary = canvas.Image("Secondary", own);
    secondary.Object()->AddComponent<RequireTheming>()->type = ThemingColorType::SECONDARY;
    engine->RunFrame();

    GlobalVariables::SetSettings(SettingsType::DARK_MODE, 0);
    ThemeController::Colorize();
    ExpectNear(plain.Get<Text>()->Color(), Channels(89, 84, 81, 255));
    ExpectNear(keptAlpha.Get<Text>()->Color(), glm::vec4(glm::vec3(Channels(89, 84, 81, 255)), 0.5f));
    ExpectNear(darkOnly.Get<Text>()->Color(), Channels(89, 84, 81, 155));
    ExpectNear(kept.Get<Text>()->Color(), own);
    ExpectNear(secondary.Get<UiImage>()->Color(), Channels(196, 196, 196, 255));

    GlobalVariables::SetSettings(SettingsType::DARK_MODE, 1);
    ThemeController::SwitchTheme();
    ExpectNear(darkOnly.Get<Text>()->Color(), glm::vec4(1));
    ExpectNear(kept.Get<Text>()->Color(), own);
}

TEST_F(ThemeTest, SwitchingToTheDarkThemeRepaintsTheSceneBackgroundsAndControls) {
    UiModule::Get();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    UiNode canvas = UiNode::Canvas("Canvas");
    UiNode field = canvas.InputField("Name", "NAME");
    UiNode button = canvas.Button("Play", "PLAY", glm::vec4(0.5f));
    UiNode gestures = canvas.Image("GesturesField", glm::vec4(1));
    engine->RunFrame();

    GlobalVariables::SetSettings(SettingsType::DARK_MODE, 1);
    ThemeController::SwitchTheme();
    ExpectNear(camera->backgroundColor, Channels(0, 0, 0, 255));
    ExpectNear(field.Get<UiImage>()->Color(), Channels(17, 17, 17, 255));
    ExpectNear(button.Get<UiImage>()->Color(), glm::vec4(1));
    ExpectNear(button.Get<Button>()->colors.pressedColor, Channels(114, 255, 203, 255));
    // The image began opaque white and now has the dark tone with alpha 0, so it ends up
    // invisible.
    ExpectNear(gestures.Get<UiImage>()->Color(), Channels(17, 17, 17, 0));
    ExpectNear(button.Find("Text").Get<Text>()->Color(), glm::vec4(1));
}

}  // namespace
