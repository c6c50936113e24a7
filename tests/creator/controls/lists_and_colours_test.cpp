/*
 * Drives a scrolling list and a colour cell against the fake controller and live view, then judges
 * them by what those two recorded. The list tests call the scroll handlers directly with chosen
 * positions, so a press and a move can be combined without real touches. The colour tests go
 * through the picker window from opening to closing. Both fixtures run CellTest::SetUp first,
 * because the creator and the canvas must exist before a component is attached.
 */
#include "creator/controls/color_picker_temp.h"
#include "creator/controls/scroll_controller_params.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/scroll_rect.h"
#include "tests/creator/controls/cell_fixture.h"
#include "ui/windows/custom_window.h"
#include "ui/windows/custom_window_template.h"

namespace {

class ListTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        list = canvas.ScrollView("Properties").Stretch();
        // Nothing here hands over a controller, yet the first test expects HCM to hold the
        // creator's one.
        params = list.Object()->AddComponent<ScrollControllerParams>();
        Frame();
    }
    UiNode list{nullptr};
    ScrollControllerParams* params = nullptr;
};

TEST_F(ListTest, AListMovingUnderAPressedButtonRevertsOncePerTouchAndCancelsTheRebuild) {
    ASSERT_EQ(params->HCM.Get(), controller);
    params->SetTouchingButton(true);
    params->RevertValues({0, 0.5f}, false);
    params->RevertValues({0, 0.4f}, false);
    EXPECT_EQ(controller->reverts, 1);
    EXPECT_EQ(liveView->cancels, 2);
    // A settling list (under 0.0001) is no scroll.
    params->RevertValues({0, 0.40005f}, false);
    // The step from 0.4 to 0.40005 is 0.00005, so the count stays at 2.
    EXPECT_EQ(liveView->cancels, 2);
    // Letting go and pressing again begins a new touch, which allows the second revert below.
    params->SetTouchingButton(false);
    params->SetTouchingButton(true);
    // The temporary event lives until the end of this statement, long enough for the call.
    params->OnBeginDrag(*std::make_unique<PointerEventData>());
    EXPECT_EQ(controller->reverts, 2);
    EXPECT_EQ(params->lastPos, 0);
    // Without a pressed button a scroll only cancels the rebuild.
    params->SetTouchingButton(false);
    params->RevertValues({0, 0.9f}, false);
    EXPECT_EQ(controller->reverts, 2);
    EXPECT_EQ(liveView->cancels, 4);
}

TEST_F(ListTest, AHeldButtonStopsTheListUntilItIsLetGo) {
    ScrollRect* scroll = list.Get<ScrollRect>();
    params->StopScroll();
    EXPECT_FALSE(scroll->Enabled());
    params->StartScroll();
    EXPECT_TRUE(scroll->Enabled());
}

class ColourCellTest : public CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        // The picker opens inside a CustomWindow, so the templates are registered before a test
        // calls OpenPicker.
        RegisterWindowTemplates();
        UiNode swatch = canvas.Button("FenceColour", "").Size(200, 200);
        cell = swatch.Object()->AddComponent<ColorPickerTemp>();
        cell->CallItStart(controller);
    }
    ColorPickerTemp* cell = nullptr;
};

TEST_F(ColourCellTest, ShowsItsColourAndWritesThePickedOneWhenThePickerCloses) {
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
    controller->colors[{ColorPickerType::INRUN_FENCE, 2}] = red;
    cell->SetPicker(ColorPickerType::INRUN_FENCE, 2);
    EXPECT_EQ(cell->GetComponent<UiImage>()->Color(), red);
    // The fake appends one flag per SetColor call, so this means one write, made without asking
    // for a save.
    EXPECT_EQ(controller->saves, std::vector<bool>{false});

    cell->OpenPicker();
    Frame(3);
    auto* picker = GameObject::FindObjectOfType<ColorPicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Color(), red);
    picker->SetColor(green);
    Frame();
    // Dragging in the picker writes nothing; closing the window does.
    EXPECT_EQ(controller->saves.size(), 1u);
    GameObject::FindObjectOfType<CustomWindow>()->CloseWindow();
    EXPECT_EQ(controller->saves, (std::vector<bool>{false, true}));
    const glm::vec4 written = controller->colors[{ColorPickerType::INRUN_FENCE, 2}];
    EXPECT_NEAR(written.g, 1, 1e-3f);
    EXPECT_NEAR(cell->GetComponent<UiImage>()->Color().g, 1, 1e-3f);
}

TEST_F(ColourCellTest, WithoutAControllerTheCellShowsBlack) {
    cell->CallItStart(nullptr);
    cell->SetPicker(ColorPickerType::BACKGROUND_3, 0);
    EXPECT_EQ(cell->GetComponent<UiImage>()->Color(), glm::vec4(0, 0, 0, 1));
    cell->CallItStart(controller);
    controller->colors[{ColorPickerType::BACKGROUND_3, 0}] = {0.2f, 0.4f, 0.6f, 1};
    cell->RefreshColor();
    EXPECT_EQ(cell->GetComponent<UiImage>()->Color(), glm::vec4(0.2f, 0.4f, 0.6f, 1));
    // RefreshColor writes the colour back with and_save true, where SetPicker passed false in the
    // test above.
    EXPECT_EQ(controller->saves.back(), true);
}

}  // namespace
