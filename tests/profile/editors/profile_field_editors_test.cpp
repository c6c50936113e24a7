// The profile field editors over their real rows (the profile screen's section builders): how a
// press steps, bounds and wraps a field, the presets, the stability lock badge, the labels and the
// computer-skill sliders.
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "presentation/cameras/switch_render_camera.h"
#include "profile/editors/cpu_skills_manager.h"
#include "profile/editors/player_misc_settings_manager.h"
#include "profile/editors/posture_manager.h"
#include "profile/editors/silhouette_manager.h"
#include "profile/screen/profile_sections.h"
#include "tests/support/store_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Holds one screen section into which a test builds the rows it needs. A press goes through the
// row's own button to the editor, which changes the loaded profile and refreshes the label, so
// tests compare the profile field with the text shown.
class ProfileEditors : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        // The profile must be loaded before a section is built, because the rows take their first
        // values from it.
        ProfileLoaded::CheckAndLoadDefaultProfile();
        camera = GameObject::Create("RenderCamera")->AddComponent<SwitchRenderCamera>();
        section = UiNode::Canvas("Screen").Node("Section");
    }

    // Runs the section builder, lets one frame pass and then fetches the editor from the manager
    // found under the section. The builder has to create a Manager of the requested type, since
    // the result is dereferenced without a check.
    template <typename Manager>
    PlayerProfilePropertyManager& Build(void (*builder)(UiNode)) {
        builder(section);
        engine->RunFrames(1);
        return *section.Object()->GetComponentInChildren<Manager>()->Editor();
    }

    // One press of a row's plus or minus button, as the player makes it.
    static void Press(PlayerProfilePropertyManager& editor, const std::string& field, bool up) {
        // The buttons are children of the value text: child 0 is plus and child 1 is minus. The
        // click event is invoked directly, so neither the pointer position nor the button's
        // interactable state plays a part.
        GameObject* value = editor.GetTextTransform(field);
        value->transform.Children()[up ? 0 : 1]->Owner().GetComponent<Button>()->onClick.Invoke();
    }
    static std::string Shown(PlayerProfilePropertyManager& editor, const std::string& field) {
        return editor.GetTextTransform(field)->GetComponent<Text>()->GetText();
    }

    SwitchRenderCamera* camera = nullptr;
    UiNode section{nullptr};
};

// One press: the value before it, the direction, then the number stored and the text shown after
// it.
struct StepCase {
    const char* field;
    int start;
    bool up;
    int expected;
    const char* shown;
};

TEST_F(ProfileEditors, APressStepsBoundsAndWrapsTheField) {
    PlayerProfilePropertyManager& misc = Build<PlayerMiscSettingsManager>(ProfileSectionsBuild::Identity);
    const StepCase cases[] = {
        {"easy_mode", 0, true, 1, "EASY"},     // 0 -> 1
        {"easy_mode", 1, true, 0, "PRO"},      // fmod(2, 1 + 1) wraps to 0
        {"easy_mode", 0, false, 1, "EASY"},    // below the minimum wraps to the maximum
        {"tip_take_off", 1, true, 1, "ON"},    // no wrap: stays at the top
        {"tip_take_off", 0, false, 0, "OFF"},  // and at the bottom
        {"sensitivity", 9, true, 9, "9"},     {"sensitivity", -3, false, -4, "-4"},
    };
    MiscSettingsProperties& msp = ProfileLoaded::Get().MSP;
    for (const StepCase& c : cases) {
        // A field name other than the first two falls through to sensitivity, so a row for another
        // field needs its own branch here.
        int& value = std::string(c.field) == "easy_mode"      ? msp.easy_mode
                     : std::string(c.field) == "tip_take_off" ? msp.tip_take_off
                                                              : msp.sensitivity;
        // The start value goes straight into the profile without a refresh, so the label is out of
        // date until the press. The text check thus also shows that a press stopped at a bound
        // still rewrites the label.
        value = c.start;
        Press(misc, c.field, c.up);
        EXPECT_EQ(value, c.expected) << c.field << " from " << c.start;
        EXPECT_EQ(Shown(misc, c.field), c.shown) << c.field << " from " << c.start;
    }
}

TEST_F(ProfileEditors, SilhouetteFieldsStopAtTheirBounds) {
    PlayerProfilePropertyManager& flight = Build<SilhouetteManager>(ProfileSectionsBuild::Silhouette);
    FlightProperties& fp = *ProfileLoaded::Get().flightProps;
    fp.param_skisAngle = -18;
    Press(flight, "param_skisAngle", false);
    // -18 is the lower bound of the ski angle, so minus leaves it there instead of wrapping to the
    // top.
    EXPECT_EQ(fp.param_skisAngle, -18);
    fp.param_skisBindings = 14;
    Press(flight, "param_skisBindings", true);
    // The first press takes 14 to the upper bound of 15; the second has to stay there.
    Press(flight, "param_skisBindings", true);
    EXPECT_EQ(fp.param_skisBindings, 15);
    EXPECT_EQ(Shown(flight, "param_skisBindings"), "15");
}

TEST_F(ProfileEditors, ThePresetSetsEveryFieldAndTurnsThePreviewToTheSide) {
    PlayerProfilePropertyManager& flight = Build<SilhouetteManager>(ProfileSectionsBuild::Silhouette);
    // The preview starts in view 0, so the view 1 found later must come from the preset press.
    camera->Switch(0);
    Press(flight, "param_preset", true);
    const FlightProperties& fp = *ProfileLoaded::Get().flightProps;
    const int expected[] = {-1, 1, 0, 5, 5, 1, 2, 2, 0, 0, 0, 0};
    // The order must match both expected and the editor's keys. Key 0 is the preset itself, which
    // is why field i is looked up as key i + 1.
    const int written[] = {fp.param_legsAngle,    fp.param_spineAngle,  fp.param_handsAngle,     fp.param_skisAngle,
                           fp.param_legsSpread,   fp.param_handsSpread, fp.param_handsStability, fp.param_skisStability,
                           fp.param_skisBindings, fp.param_skisLength,  fp.param_skiOffsetL,     fp.param_skiOffsetR};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(written[i], expected[i]) << flight.GetKeyOfIndex(i + 1);
        EXPECT_EQ(Shown(flight, flight.GetKeyOfIndex(i + 1)), std::to_string(expected[i]));
    }
    EXPECT_EQ(fp.param_preset, 1);
    EXPECT_EQ(camera->View(), 1);
    // Presets run from 0 to 10, so plus on 10 has to keep 10 and not wrap to the first row.
    ProfileLoaded::Get().flightProps->param_preset = 10;
    Press(flight, "param_preset", true);
    EXPECT_EQ(ProfileLoaded::Get().flightProps->param_preset, 10);
}

TEST_F(ProfileEditors, StabilityAboveTheOwnedLevelShowsTheLockButIsKept) {
    // The owned level is set to 1 before the rows are built. The press below takes the field from
    // 1 to 2, one above what the player owns: the value is stored all the same, and the badge
    // names the level it needs.
    PlayerProperties::SetPlayerLevelPrefs(Level::STABILITY, 1);
    PlayerProfilePropertyManager& flight = Build<SilhouetteManager>(ProfileSectionsBuild::Silhouette);
    GameObject* lock = flight.GetLock("param_handsStability");
    ProfileLoaded::Get().flightProps->param_handsStability = 1;
    Press(flight, "param_handsStability", true);
    EXPECT_EQ(ProfileLoaded::Get().flightProps->param_handsStability, 2);
    EXPECT_FLOAT_EQ(lock->transform.LocalScale().x, PlayerProfilePropertyManager::LockBadgeScale);
    EXPECT_EQ(lock->GetComponentInChildren<Text>()->GetText(), "STAB. LVL. 2");
    Press(flight, "param_handsStability", false);
    // The badge is shown and hidden by its scale: back at level 1, which is owned, it shrinks to
    // zero.
    EXPECT_FLOAT_EQ(lock->transform.LocalScale().x, 0);
}

TEST_F(ProfileEditors, AValueWithoutALabelShowsNull) {
    PlayerProfilePropertyManager& misc = Build<PlayerMiscSettingsManager>(ProfileSectionsBuild::Identity);
    Text* label = misc.GetTextTransform("tip_take_off")->GetComponent<Text>();
    // The field has labels for 0 and 1, OFF and ON, so 2 and -1 lie just outside on either side.
    // RefreshText is called directly because a press would stop at the bounds and not get there.
    misc.RefreshText(label, "tip_take_off", 2);
    EXPECT_EQ(label->GetText(), "NULL");
    misc.RefreshText(label, "tip_take_off", -1);
    EXPECT_EQ(label->GetText(), "NULL");
}

TEST_F(ProfileEditors, TheComputerSkillSlidersWriteHundredths) {
    ProfileLoaded::Get().cpuProps->form2 = 0.5f;
    PlayerProfilePropertyManager& skills = Build<CpuSkillsManager>(ProfileSectionsBuild::CpuSkills);
    const char* order[] = {"form1", "form2", "form3", "stability1", "stability2", "stability3"};
    // This table has no preset row, so its keys start at index 0, unlike the silhouette's, where
    // the fields start at 1.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(skills.GetKeyOfIndex(i), order[i]);
        EXPECT_EQ(CpuSkillsManager::Table()[static_cast<size_t>(i)].second.min, 0);
        EXPECT_EQ(CpuSkillsManager::Table()[static_cast<size_t>(i)].second.max, 1);
    }
    // Built on its own value, which it kept and labelled; a slider row has no lock badge to hide.
    GameObject* row = skills.GetTransform("form2");
    EXPECT_FLOAT_EQ(row->FindChild("Slider")->transform.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(ProfileLoaded::Get().cpuProps->form2, 0.5f);
    EXPECT_EQ(row->FindChild("Value")->GetComponent<Text>()->GetText(), "50%");
    // The slider value is rounded to hundredths before it is stored: 0.375 becomes 0.38, and the
    // label follows the rounded value with 38%.
    row->FindChild("Slider")->GetComponent<Slider>()->SetValue(0.375f);
    EXPECT_FLOAT_EQ(ProfileLoaded::Get().cpuProps->form2, 0.38f);
    EXPECT_EQ(row->FindChild("Value")->GetComponent<Text>()->GetText(), "38%");
}

TEST(ProfileEditorPresets, RowZeroIsANewProfilesSilhouetteAndShape) {
    const FlightProperties fp;
    const int flight[] = {fp.param_legsAngle,    fp.param_spineAngle,  fp.param_handsAngle,     fp.param_skisAngle,
                          fp.param_legsSpread,   fp.param_handsSpread, fp.param_handsStability, fp.param_skisStability,
                          fp.param_skisBindings, fp.param_skisLength,  fp.param_skiOffsetL,     fp.param_skiOffsetR};
    // A default-constructed FlightProperties has to equal preset row 0, so changing a default in
    // the struct means changing that row too.
    EXPECT_EQ(SilhouetteManager::default_preset0(), std::vector<int>(std::begin(flight), std::end(flight)));
    EXPECT_EQ(PostureManager::default_preset0(), std::vector<int>(11, 0));
    EXPECT_EQ(SilhouetteManager::stylePresets.size(), 11u);
    EXPECT_EQ(PostureManager::stylePresets.size(), 5u);
    // A preset row holds one value for each table entry except the preset field itself, hence the
    // minus one. A field added to the table needs a value in all rows.
    for (const auto& row : SilhouetteManager::stylePresets)
        EXPECT_EQ(row.size(), SilhouetteManager::Table().size() - 1);
    for (const auto& row : PostureManager::stylePresets) EXPECT_EQ(row.size(), PostureManager::Table().size() - 1);
}

}  // namespace
