// The settings screen: every row built into its section from its template, what each kind of row
// stores when pressed (ends that wrap or hold, the presets that rewrite the advanced rows, a
// switch whose stored value is neither 0 nor 1), the read-only rows, and the theme that follows
// the dark mode switch at once.
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"
#include "tests/ui/settings/settings_screen_fixture.h"
#include "ui/settings/settings_paint.h"
#include "ui/settings/settings_rows.h"

#include <gtest/gtest.h>

namespace {

using S = SettingsType;

// Walks the settings table and the built screen side by side. Each row must be the next child of
// its section's container, which catches a missing, doubled or misplaced row at the first
// difference.
TEST_F(SettingsScreenTest, EveryRowIsBuiltInItsSectionInTableOrder) {
    GameObject* canvas = GameObject::Find(SettingsTemplates::CanvasName);
    ASSERT_TRUE(canvas);
    // The next free position in each of the three sections, counted separately because the table
    // may mix them.
    int placed[3] = {0, 0, 0};
    for (const SettingsRow& row : SettingsRows::All()) {
        const int section = static_cast<int>(row.section);
        // The same name appears twice in the path: once for the scroll object and once for the
        // content inside its viewport.
        GameObject* container =
            canvas->FindChild(std::string(SettingsTemplates::SectionPath(section)) + "/" +
                              SettingsTemplates::ScrollName + "/Viewport/" + SettingsTemplates::ScrollName);
        ASSERT_TRUE(container);
        GameObject& made = container->transform.Children().at(static_cast<size_t>(placed[section]))->Owner();
        EXPECT_EQ(made.Name(), row.title);
        // The first row lies at -24 and each later one a full pitch lower, so the third is at -24
        // - 2 * RowPitch.
        EXPECT_FLOAT_EQ(made.GetComponent<RectTransform>()->AnchoredPosition().y,
                        -24 - SettingsScreen::RowPitch * static_cast<float>(placed[section]))
            << row.title;
        if (row.kind == SettingsRow::Kind::SWITCH) {
            EXPECT_EQ(made.transform.Children().front()->Owner().Name(), row.title + "_SWITCH");
        }
        ++placed[section];
    }
    // The loop alone would pass on an empty table, so the totals are fixed here. Adding a row to
    // the table means raising its section's number.
    EXPECT_EQ(placed[0], 21);
    EXPECT_EQ(placed[1], 18);
    EXPECT_EQ(placed[2], 7);
}

TEST_F(SettingsScreenTest, SteppersWrapOrHoldAtTheirEnds) {
    struct Case {
        const char* title;
        S setting;
        int stored;
        int button;  // 0 up, 1 down
        int after;
        const char* shown;
    };
    // Rotation wraps: 2 goes up to 0, and 0 goes down to 2. The difficulty at 2 and the frame lock
    // at 0 hold instead. The render distance takes an ordinary step from 10 to 11, whose label is
    // a word. The space at the end of "SEASON " belongs to the title, and the row is found by that
    // exact name.
    const Case cases[] = {
        {"ROTATION", S::SCREEN_ORIENTATION, 2, 0, 0, "PORT."},
        {"ROTATION", S::SCREEN_ORIENTATION, 0, 1, 2, "AUTO"},
        {"SEASON ", S::SEASON_TYPE, 3, 0, 0, "WINTER"},
        {"CPU DIFFICULTY", S::CPU_DIFFICULTY, 2, 0, 2, "NORMAL\n(x1.0)"},
        {"FPS LOCK", S::FPS_LOCK, 0, 1, 0, "30"},
        {"RENDER DISTANCE", S::RENDER_DISTANCE, 10, 0, 11, "UNLIMITED"},
    };
    for (const Case& c : cases) {
        // Sets the start value directly, so no case depends on where the one before it ended.
        GlobalVariables::SetSettings(c.setting, c.stored);
        Press(c.title, c.button);
        EXPECT_EQ(GlobalVariables::GetSettings(c.setting), c.after) << c.title << " from " << c.stored;
        EXPECT_EQ(Shown(c.title), c.shown) << c.title;
    }
}

TEST_F(SettingsScreenTest, PresetsRewriteTheRowsTheyDrive) {
    // The graphics preset at its last entry is applied again by a press that cannot go further.
    GlobalVariables::SetSettings(S::COMBO_GRA, 6);
    // A value unlike the preset's, so the 9 expected below can come only from the preset being
    // applied again.
    GlobalVariables::SetSettings(S::FOREST_COUNT_MAX, 1);
    Press("PROFILE", 0);
    EXPECT_EQ(GlobalVariables::GetSettings(S::COMBO_GRA), 6);
    EXPECT_EQ(GlobalVariables::GetSettings(S::FOREST_COUNT_MAX), 9);
    // The driven row shows its new text after the same press, without the screen being reopened.
    EXPECT_EQ(Shown("FOREST MAX QUANT."), "50000");
    EXPECT_EQ(Shown("PROFILE"), "PC: ULTRA");

    GlobalVariables::SetSettings(S::COMBO_ENV, 5);
    Press("ENVIRONMENT", 0);
    // One press on the environment row writes all four of these settings, and the rows marked with
    // a bar show them.
    EXPECT_EQ(GlobalVariables::GetSettings(S::RENDER_MODE), 2);
    EXPECT_EQ(GlobalVariables::GetSettings(S::TERRAIN_3D), 1);
    EXPECT_EQ(GlobalVariables::GetSettings(S::BACKGROUND_2D), 0);
    EXPECT_EQ(GlobalVariables::GetSettings(S::MODELS_TO_LOAD_QUANTITY), 3);
    EXPECT_EQ(Shown("| RENDER MODE"), "3D+");
    EXPECT_EQ(Shown("| TERRAIN 3D"), "ON");
    EXPECT_EQ(Shown("| HILL MODELS TO LOAD"), "FULL COMPLEX");
}

TEST_F(SettingsScreenTest, ReadOnlyRowsOnlyShowTheirValue) {
    // The arrows of these rows still exist but are scaled to zero, so they have to be looked up
    // before they can be checked.
    for (const char* title : {"| RENDER MODE", "| HILL MODELS TO LOAD"})
        for (Button* button : Buttons(title)) EXPECT_EQ(button->GetTransform().LocalScale(), glm::vec3(0)) << title;
    GlobalVariables::SetSettings(S::TERRAIN_3D, 1);
    // The setting was changed without a press, so the labels are refreshed by hand.
    SettingsScreen::RefreshLabels();
    // Invokes the button's handler directly, which must leave the setting at 1 even though the
    // call reaches it.
    Press("| TERRAIN 3D");
    EXPECT_EQ(GlobalVariables::GetSettings(S::TERRAIN_3D), 1);
    // Nothing there looks pressable: no lit switch, only its value on the row's card.
    GameObject* shown = GameObject::Find("| TERRAIN 3D_SWITCH");
    EXPECT_EQ(shown->GetComponent<UiImage>()->Color(), SettingsPaint::ColorOf(SettingsPaint::Role::CARD));
    EXPECT_EQ(Shown("| TERRAIN 3D"), "ON");
}

TEST_F(SettingsScreenTest, ASwitchTurnsAnythingButOneOnAndComesBackPressable) {
    // 2 is neither on nor off. The first press must give 1, not 0, and only the next press turns
    // the switch off.
    GlobalVariables::SetSettings(S::VIBRATIONS_ON, 2);
    Press("VIBRATIONS");
    EXPECT_EQ(GlobalVariables::GetSettings(S::VIBRATIONS_ON), 1);
    EXPECT_EQ(Shown("VIBRATIONS"), "ON");
    // Checked after the frame that Press runs, by which time the button must accept presses again.
    EXPECT_TRUE(Buttons("VIBRATIONS").front()->IsInteractable());
    Press("VIBRATIONS");
    EXPECT_EQ(GlobalVariables::GetSettings(S::VIBRATIONS_ON), 0);
    EXPECT_EQ(Shown("VIBRATIONS"), "OFF");
}

TEST_F(SettingsScreenTest, TheDarkModeSwitchRepaintsTheScreenAtOnce) {
    // Starts from the light theme whatever was stored, so the first press is sure to turn the dark
    // one on.
    GlobalVariables::SetSettings(S::DARK_MODE, 0);
    Press("DARK MODE");
    GameObject* background = GameObject::Find(SettingsTemplates::CanvasName)->FindChild("Background");
    // The new colour must be there after the single frame that Press runs, with no reload of the
    // scene.
    EXPECT_EQ(background->GetComponent<UiImage>()->Color(), ColorsLibrary::FromPacked(ThemeController::black));
    EXPECT_TRUE(ThemeController::DarkModeOn);
    Press("DARK MODE");
    // The way back is checked on the same background object, so the repaint works in both
    // directions.
    EXPECT_EQ(background->GetComponent<UiImage>()->Color(), ColorsLibrary::FromPacked(ThemeController::white));
}

}  // namespace
