/*
 * Drives the canvas manager on the headless creator scene and checks which canvases, tab pages and
 * scroll lists a call leaves on. The fixture has already shown all canvases and wired the cells,
 * so a test that depends on one screen switches to it first. Direct switches go straight to the
 * manager, while the recording controller's list of views tells whether a button click asked for a
 * change of screen.
 */
#include "creator/canvases/canvas_names.h"
#include "creator/controls/scroll_controller_params.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "tests/creator/canvases/canvas_fixture.h"
#include "ui/grid/populate_grid.h"
#include "ui/pickers/section_picker_manager.h"

namespace {

TEST_F(CreatorCanvasTest, EachScreenShowsItsOwnCanvasAlone) {
    for (int v = 0; v < HCViewCount; ++v) {
        // The view number also indexes the canvas names, so both must keep the same order; each
        // switch is checked against the full list, hidden canvases included.
        canvases->SwitchHillCreatorView(static_cast<HCView>(v));
        for (int c = 0; c < HCViewCount; ++c)
            EXPECT_EQ(Shown(CreatorCanvasNames::Canvases[c]), c == v)
                << "showing " << CreatorCanvasNames::Canvases[v] << ", canvas " << CreatorCanvasNames::Canvases[c];
    }
    canvases->SwitchHillCreatorViewAll(true);
    for (const char* name : CreatorCanvasNames::Canvases) {
        EXPECT_TRUE(Shown(name)) << name;
        EXPECT_EQ(Named(name)->GetComponent<Canvas>()->renderMode, RenderMode::SCREEN_SPACE_OVERLAY) << name;
    }
}

TEST_F(CreatorCanvasTest, AScreenSwitchLetsTheHillGridsTakeTapsAgain) {
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>(true)) grid->allowInput = false;
    canvases->SwitchHillCreatorView(HCView::TEMPLATE);
    const auto grids = GameObject::FindObjectsOfType<PopulateGrid>(true);
    // An empty search would let the loop below pass without checking a grid.
    ASSERT_FALSE(grids.empty());
    for (PopulateGrid* grid : grids) EXPECT_TRUE(grid->allowInput);
}

TEST_F(CreatorCanvasTest, TheTemplateButtonShowsTheTemplatesWithoutChangingTheScreen) {
    canvases->SwitchHillCreatorView(HCView::HILL);
    Click("HC_Load_template");
    EXPECT_TRUE(Shown("CanvasHillPicker"));
    EXPECT_FALSE(Shown("Canvas"));
    // A template button that asked the controller for a new screen would have left an entry here.
    EXPECT_TRUE(controller->views.empty());
}

TEST_F(CreatorCanvasTest, TheTwoTabBarsHaveTheirKindsAndAPageForEveryTab) {
    struct Bar {
        const char* canvas;
        SectionPickerType kind;
        int tabs;
    } bars[] = {{"CanvasParams", SectionPickerType::HILL_CREATOR_HILL_PARAMETERS, 8},
                {"CanvasComplexParams", SectionPickerType::HILL_CREATOR_COMPLEX_PARAMETERS, 4}};
    for (const Bar& bar : bars) {
        auto* picker = Named(bar.canvas)->GetComponentInChildren<SectionPickerManager>(true);
        ASSERT_NE(picker, nullptr) << bar.canvas;
        EXPECT_EQ(picker->picker_type, bar.kind) << bar.canvas;
        EXPECT_EQ(picker->sections_count, bar.tabs) << bar.canvas;
        // A tab's number indexes both lists, so pages and buttons each need the bar's full count,
        // 8 or 4.
        EXPECT_EQ(picker->SECTIONS.size(), static_cast<size_t>(bar.tabs)) << bar.canvas;
        EXPECT_EQ(picker->SECTIONS_BUTTONS.size(), static_cast<size_t>(bar.tabs)) << bar.canvas;
    }
}

TEST_F(CreatorCanvasTest, ATabTapOpensItsPageAlone) {
    canvases->SwitchHillCreatorView(HCView::HILL_PARAMETERS);
    Frame(2);
    auto* picker = Named("CanvasParams")->GetComponentInChildren<SectionPickerManager>(true);
    picker->SECTIONS_BUTTONS[5]->onClick.Invoke();
    EXPECT_EQ(picker->OpenedSection(), 5);
    // World scale multiplies in the scale of the parents, so a page folded to zero would give 0
    // here.
    EXPECT_GT(Named("FenceEnabledValue")->transform.LossyScale().x, 0);
}

TEST_F(CreatorCanvasTest, EveryHillPageListIsOneTheCellsStopAndStart) {
    ASSERT_EQ(canvases->ScrollParams.size(), 8u);
    canvases->StopScroll();
    for (const auto& list : canvases->ScrollParams) EXPECT_FALSE(list->SR->Enabled());
    canvases->StartScroll();
    for (const auto& list : canvases->ScrollParams) EXPECT_TRUE(list->SR->Enabled());
    canvases->AmITouchingAButton(true);
    for (const auto& list : canvases->ScrollParams) EXPECT_TRUE(list->touchingButton);
}

}  // namespace
