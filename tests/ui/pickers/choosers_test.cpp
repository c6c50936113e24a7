// The radio group, the lit row and the check boxes of list rows.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "tests/support/log_capture.h"
#include "tests/support/store_fixture.h"
#include "ui/pickers/light_up.h"
#include "ui/pickers/picker.h"
#include "ui/pickers/picker_v2.h"
#include "ui/pickers/select_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small groups of rows on one canvas, adds a chooser component and checks which row it
// treats as chosen after a click, a direct call or a frame. SelectMenu, LightUp and PickerV2 are
// driven here without running a frame, so their set-up has to happen when they are added or by an
// explicit call. Picker and clickUI are given frames to start and to take the injected press and
// release.
class ChoosersTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        UiModule::Get();
        canvas = UiNode::Canvas("Canvas");
    }
    UiNode canvas{nullptr};
};

TEST_F(ChoosersTest, TheRadioGroupReportsTheChosenChildOnly) {
    UiNode group = canvas.VerticalList("Difficulty");
    for (int i = 0; i < 3; ++i) group.Button("Option" + std::to_string(i), "LEVEL");
    // A child without a Button is reported once in the error log and the group still works. The
    // capture must exist before the component is added.
    group.Node("Caption");
    LogCapture log;
    auto* menu = group.Object()->AddComponent<SelectMenu>();
    EXPECT_EQ(log.Lines(LogLevel::ERROR), std::vector<std::string>{"NO BUTTON"});
    // The lowest int stands for nothing chosen, as 0 is a valid option.
    EXPECT_EQ(menu->selectionResult, -2147483648);
    group.Find("Option2").Get<Button>()->onClick.Invoke();
    EXPECT_EQ(menu->selectionResult, 2);
    EXPECT_EQ(group.Find("Option2/Text").Get<Text>()->Color(),
              ColorsLibrary::FromPacked(ThemeController::GetTextColorReversed()));
    EXPECT_EQ(group.Find("Option0/Text").Get<Text>()->Color(),
              ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
    // There are three options, so 7 is out of range and leaves the choice at 2.
    menu->RestoreSelection(7);
    EXPECT_EQ(menu->selectionResult, 2);
    menu->RestoreSelection(0);
    EXPECT_EQ(menu->selectionResult, 0);
}

TEST_F(ChoosersTest, TheLitRowLightsOnlyANumberItHas) {
    UiNode row = canvas.HorizontalList("Presets");
    for (int i = 0; i < 3; ++i) row.Button('P' + std::to_string(i), "");
    auto* lit = row.Object()->AddComponent<LightUp>();
    lit->FindGoGos();
    // The row has a button 1 but no button 5: the second call lights nothing and also puts out
    // button 1.
    for (int number : {1, 5}) {
        lit->LightUpButton(number);
        for (int i = 0; i < 3; ++i) {
            const auto& colors = row.Find('P' + std::to_string(i)).Get<Button>()->colors;
            EXPECT_EQ(colors.normalColor, i == number ? lit->ticked : lit->normal) << number << " " << i;
            EXPECT_EQ(colors.highlightedColor, lit->ticked);
            EXPECT_EQ(colors.colorMultiplier, 3);
        }
    }
}

TEST_F(ChoosersTest, ASingleSelectListKeepsOneRowOn) {
    UiNode list = canvas.VerticalList("List");
    std::string ran;
    PickerV2* rows[3];
    for (int i = 0; i < 3; ++i) {
        const std::string id(1, char('A' + i));
        UiNode row = list.Node("Row" + id);
        row.Button("Check", "");
        rows[i] = row.Find("Check").Object()->AddComponent<PickerV2>();
        rows[i]->SetItemID([&ran, id] { ran += "+" + id; }, [&ran, id] { ran += "-" + id; }, [i] { return i == 0; },
                           false);
    }
    EXPECT_TRUE(rows[0]->isChecked());
    list.Find("RowB/Check").Get<Button>()->onClick.Invoke();
    // Turning B on first runs the off action of each row, B and the unticked C included, and then
    // B's on action. Nothing comes before -A, so SetItemID ran neither action.
    EXPECT_EQ(ran, "-A-B-C+B");
    EXPECT_FALSE(rows[0]->isChecked());
    EXPECT_TRUE(rows[1]->isChecked());
    ran.clear();
    list.Find("RowB/Check").Get<Button>()->onClick.Invoke();
    // A second click on the ticked row just turns it off, so the list can end with no row on.
    EXPECT_EQ(ran, "-B");
    EXPECT_FALSE(rows[1]->isChecked());
}

TEST_F(ChoosersTest, TheOldHillPickersCountAsChosenOnceStarted) {
    auto* first = canvas.Node("HillA").Object()->AddComponent<Picker>();
    canvas.Node("HillB").Object()->AddComponent<Picker>();
    // Both pickers exist but have not started, so the answer is no until the frame below.
    EXPECT_FALSE(Picker::AreAllSelected());
    engine->RunFrame();
    EXPECT_EQ(first->type, Picker::PickType::FUNCTION);
    EXPECT_TRUE(Picker::AreAllSelected());
}

TEST_F(ChoosersTest, TheOldPickersClickReceiverReportsATapWithTheObjectAndItsRoot) {
    engine->AddModule<InputModule>();
    Screen::SetSize(1080, 1920);
    UiNode hill = canvas.Image("HillA").Size(400, 300);
    hill.Object()->AddComponent<Picker>();
    hill.Object()->AddComponent<clickUI>();
    engine->RunFrame();
    LogCapture log;
    // The point is the middle of the 1080 by 1920 screen, inside the 400 by 300 image; press and
    // release fall in separate frames.
    Input::InjectTouch(0, TouchPhase::BEGAN, {540, 960});
    engine->RunFrame();
    Input::InjectTouch(0, TouchPhase::ENDED, {540, 960});
    engine->RunFrames(2);
    EXPECT_TRUE(log.HasLine("CLICKED: HillA ROOT: Canvas"));
}

}  // namespace
