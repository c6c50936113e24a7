/*
 * Checks the brush's step and radius, their two fields in the shaper panel, and how a cube reacts
 * to the step. Both values are static members of MRMToolManager, shared by the panel, the setters
 * and the cubes. When the panel starts it loads the stored values, and from then on a write is
 * limited, shown in the field and stored. Tests that read fields or click buttons must therefore
 * call OpenPanel first.
 */
#include "creator/shaper/mrm_point.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "creator/shaper/shaper_panel.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_node.h"
#include "tests/ui/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BrushValues : public UiTest {
protected:
    // The panel as the shaper view shows it, started.
    void OpenPanel() {
        panel = UiNode::Canvas("CanvasShaper").Node("ShaperPanel").Stretch();
        ShaperPanel::Build(*panel.Object());
        // The panel starts during this frame, which replaces the initial tenths with the stored or
        // default values.
        engine->RunFrames(1);
    }
    void Click(const std::string& path, int times = 1) {
        Button* button = panel.Find(path).Get<Button>();
        // A failed ASSERT leaves this helper before the null button is used, but it does not end
        // the calling test.
        ASSERT_NE(button, nullptr) << path;
        for (int i = 0; i < times; ++i) button->onClick.Invoke();
    }
    std::string Field(const char* row) const {
        return panel.Find(std::string(row) + "/Field").Get<InputField>()->GetText();
    }
    void Type(const char* row, const std::string& text) {
        auto* field = panel.Find(std::string(row) + "/Field").Get<InputField>();
        field->SetText(text);
        // The end of editing is raised by hand, because it is this event that hands the typed text
        // on.
        field->onEndEdit.Invoke(text);
    }

    // Refers to no object until OpenPanel assigns it.
    UiNode panel{nullptr};
};

TEST_F(BrushValues, BeforeThePanelStartsBothAreATenth) {
    EXPECT_FLOAT_EQ(MRMToolManager::val, 0.1f);
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 0.1f);
}

TEST_F(BrushValues, AFirstRunShowsResetAndRadiusOne) {
    OpenPanel();
    // With nothing stored the step is 0, which the field shows as a word, and the radius is its
    // lower limit of 1.
    EXPECT_EQ(MRMToolManager::val, 0);
    EXPECT_EQ(MRMToolManager::rad, 1);
    EXPECT_EQ(Field("Step"), "RESET");
    EXPECT_EQ(Field("Radius"), "+1.00");
}

TEST_F(BrushValues, WritingClampsShowsAndStores) {
    OpenPanel();
    struct Case {
        bool radius;
        float written, kept;
        const char* shown;
    } cases[] = {
        {false, 0.1f, 0.1f, "+0.10"}, {false, -0.5f, -0.5f, "-0.50"},   {false, 12, 10, "+10.00"},
        {false, -40, -10, "-10.00"},  {false, 0.001f, 0.001f, "RESET"}, {true, 0, 1, "+1.00"},
        {true, 25, 25, "+25.00"},     {true, 20000, 9999, "+9999.00"},
    };
    // The step stays within -10 and 10, the radius within 1 and 9999. A step of 0.001 is kept and
    // stored as it is although the field shows RESET, so the text does not tell it from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        if (c.radius)
            MRMToolManager::Rad(c.written);
        else
            MRMToolManager::Val(c.written);
        EXPECT_FLOAT_EQ(c.radius ? MRMToolManager::Rad() : MRMToolManager::Val(), c.kept);
        EXPECT_EQ(Field(c.radius ? "Radius" : "Step"), c.shown);
        const char* key = c.radius ? MRMToolManager::RadiusKey : MRMToolManager::ValueKey;
        // The store receives the limited value, not the one that was passed in.
        EXPECT_FLOAT_EQ(Store::Current().GetFloat(key), c.kept);
    }
}

TEST_F(BrushValues, StoredValuesComeBackWithThePanel) {
    // The values are stored before the panel opens, since its start is when they are read.
    Store::Current().SetFloat(MRMToolManager::ValueKey, -2.5f);
    Store::Current().SetFloat(MRMToolManager::RadiusKey, 40);
    OpenPanel();
    EXPECT_FLOAT_EQ(MRMToolManager::val, -2.5f);
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 40);
    EXPECT_EQ(Field("Step"), "-2.50");
}

TEST_F(BrushValues, StepButtonsStopAtTheLimits) {
    OpenPanel();
    // At 0.1 a click the limit is reached after about 100, and the rest change nothing. Three
    // clicks down then give 9.7, so the surplus clicks are not remembered.
    Click("Step/Buttons/Value+", 105);
    EXPECT_FLOAT_EQ(MRMToolManager::val, 10);
    EXPECT_EQ(Field("Step"), "+10.00");
    Click("Step/Buttons/Value-", 3);
    EXPECT_NEAR(MRMToolManager::val, 9.7f, 1e-4f);
}

TEST_F(BrushValues, RadiusLowersByTwoAndNeverBelowOne) {
    OpenPanel();
    MRMToolManager::Rad(5);
    // Lowering takes 2 but raising adds 1. From 5 the radius goes to 3 and then 1; from 2 it would
    // reach 0 and is held at 1.
    Click("Radius/Buttons/Value-");
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 3);
    Click("Radius/Buttons/Value-");
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 1);  // 3 - 2
    MRMToolManager::Rad(2);
    Click("Radius/Buttons/Value-");
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 1);
    Click("Radius/Buttons/Value-");
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 1);
    Click("Radius/Buttons/Value+");
    EXPECT_FLOAT_EQ(MRMToolManager::rad, 2);
}

TEST_F(BrushValues, TypedTextSetsTheValueAndNonsenseCountsAsZero) {
    OpenPanel();
    Type("Step", "2.25");
    EXPECT_FLOAT_EQ(MRMToolManager::val, 2.25f);
    Type("Step", "abc");
    EXPECT_EQ(MRMToolManager::val, 0);
    EXPECT_EQ(Field("Step"), "RESET");
    // Text with a trailing letter is not read as 12. It counts as 0, which the radius limit lifts
    // to 1.
    Type("Radius", "12x");
    EXPECT_EQ(MRMToolManager::rad, 1);
}

TEST(ConvertStrToFloat, ReadsOnlyWholeNumbers) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {{"1.5", 1.5f}, {"+0.10", 0.1f}, {" -3 ", -3}, {"RESET", 0}, {"", 0}, {"1,5", 0}, {"2e1", 20}};
    // Surrounding spaces, a plus sign and an exponent are accepted. The text 1,5 gives 0 and not
    // 1, because a number followed by anything else is rejected as a whole.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(MRMToolManager::ConvertStrToFloat(c.text), c.value) << c.text;
}

TEST_F(BrushValues, CubeLookFollowsItsHistory) {
    GameObject* object = GameObject::Create("Cube");
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMaterial(Material::Create("Unlit/Transparent"));
    auto* cube = object->AddComponent<MRMPoint>();
    // The default position is set before ResetMyPosition, since the cube's offset is measured from
    // it.
    cube->defaultWPos = {10, 50, -20};
    cube->ResetMyPosition();
    EXPECT_EQ(cube->Colour(), MRMPoint::clrDef);
    // The step is set directly, so no panel is needed. Two moves of 0.5 add up to an offset of 1,
    // which lifts the cube from a height of 50 to 51.
    MRMToolManager::val = 0.5f;
    cube->ChangeMyPosition();
    cube->ChangeMyPosition();
    EXPECT_FLOAT_EQ(cube->my_y, 1);
    EXPECT_EQ(object->transform.LocalPosition(), glm::vec3(10, 51, -20));
    EXPECT_EQ(cube->Colour(), MRMPoint::clrMove);
    cube->LeftMe();
    EXPECT_EQ(cube->Colour(), MRMPoint::clrLeft);
    // A step of 0 flattens.
    MRMToolManager::val = 0;
    cube->ChangeMyPosition();
    EXPECT_EQ(cube->my_y, 0);
    EXPECT_EQ(cube->Colour(), MRMPoint::clrDef);
    // With the offset back at 0, leaving the cube gives the default colour and not the one of a
    // moved cube.
    cube->LeftMe();
    EXPECT_EQ(cube->Colour(), MRMPoint::clrDef);
    cube->ImOnSelectRange();
    EXPECT_EQ(object->transform.LocalScale(), MRMPoint::scaleSelected);
    cube->ResetScale();
    EXPECT_EQ(object->transform.LocalScale(), MRMPoint::scaleDef);
}

}  // namespace
