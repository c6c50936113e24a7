// The home pager: pages 600 units apart, a released drag settles on the nearest page, a flick
// turns one page, the strip stays within 400 units of the ends, the wheel and the page-turn hook
// step one page, and the pager scrolls only while its tab is open.
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "tests/support/store_fixture.h"
#include "ui/pickers/scroll_rect_adjust.h"
#include "ui/pickers/section_picker_manager.h"

#include <gtest/gtest.h>

namespace {

class PagerTest : public EngineStoreTest {
protected:
    void SetUp() override {
        EngineStoreTest::SetUp();
        engine->AddModule<InputModule>();
        UiModule::Get();
        UiNode canvas = UiNode::Canvas("Canvas");
        UiNode bar = canvas.HorizontalList("TabBar");
        UiNode pages = canvas.Node("Sections");
        for (int i = 0; i < 2; ++i) {
            bar.Button("Tab" + std::to_string(i), "TAB");
            pages.Node("Page" + std::to_string(i));
        }
        UiNode view = pages.Find("Page1").ScrollView("Pager", false, true).Stretch();
        view.Get<ScrollRect>()->movementType = MovementType::UNRESTRICTED;
        pager = view.Object()->AddComponent<ScrollRectAdjust>();
        pager->type = ScrollRectAdjust::Type::T1;
        strip = view.Find("Viewport/Content").Get<RectTransform>();
        scroll = view.Get<ScrollRect>();
        tabs = bar.Object()->AddComponent<SectionPickerManager>();
        tabs->SetPickerType(SectionPickerType::START_VIEW, 2);
        store->SetInt("GENERICSECTIONPICKERSTART_VIEW", 1);
        ScrollRectAdjust::SetLastPos(ScrollRectAdjust::Type::T1, 2);
        engine->RunFrames(2);
    }
    float X() const { return strip->AnchoredPosition().x; }
    // Drags the strip to x and lets go with the given velocity, then lets it settle.
    void Release(float x, float velocity) {
        PointerEventData data;
        pager->OnBeginDrag(data);
        strip->SetAnchoredPosition({x, 0});
        scroll->SetVelocity({velocity, 0});
        pager->OnEndDrag(data);
        engine->RunFrames(240);
    }

    ScrollRectAdjust* pager = nullptr;
    SectionPickerManager* tabs = nullptr;
    RectTransform* strip = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(PagerTest, StartsOnTheStoredPageWithItsTabOpen) {
    EXPECT_EQ(pager->positions, (std::vector<float>{0, -600, -1200, -1800, -2400}));
    EXPECT_EQ(pager->currentSelectionIndex, 2);
    EXPECT_FLOAT_EQ(X(), -1200);
    EXPECT_TRUE(pager->scrollingEnabled);
}

TEST_F(PagerTest, AReleasedDragSettlesOnTheNearestPageAndAFlickTurnsOne) {
    struct Case {
        int from;
        float x;
        float velocity;
        int page;
    };
    const Case cases[] = {
        {2, -1550, 0, 3},      // slow drag released nearer page 3
        {2, -1300, -500, 3},   // short fast flick to the left, still nearest page 2
        {2, -1100, 500, 1},    // the same to the right
        {4, -2450, -500, 4},   // a flick past the last page stays there
        {2, -1250, 0.05f, 2},  // too slow to count as a flick
    };
    for (const Case& c : cases) {
        pager->SetCurrentSelection(c.from);
        strip->SetAnchoredPosition({pager->positions[c.from], 0});
        Release(c.x, c.velocity);
        EXPECT_EQ(pager->currentSelectionIndex, c.page) << c.x << " " << c.velocity;
        EXPECT_NEAR(X(), pager->positions[c.page], 1) << c.x << " " << c.velocity;
        EXPECT_EQ(ScrollRectAdjust::GetLastPos(ScrollRectAdjust::Type::T1), c.page);
    }
}

TEST_F(PagerTest, TheStripStopsFourHundredUnitsPastEitherEnd) {
    pager->ds = ScrollRectAdjust::DragState::DRAG_DOWN;
    for (const auto& [x, bound] : {std::pair{900.0f, 400.0f}, std::pair{-3500.0f, -2800.0f}}) {
        strip->SetAnchoredPosition({x, 0});
        scroll->SetVelocity({x, 0});
        engine->RunFrame();
        EXPECT_FLOAT_EQ(X(), bound);
    }
}

TEST_F(PagerTest, TheWheelAndThePageTurnStepOnePageAndStopAtTheEnds) {
    pager->TurnPage(1);
    engine->RunFrames(120);
    EXPECT_EQ(pager->currentSelectionIndex, 3);
    EXPECT_NEAR(X(), -1800, 0.05f);
    for (int i = 0; i < 5; ++i) {
        Input::InjectMouseScroll({0, 1});
        engine->RunFrame();
    }
    engine->RunFrames(120);
    EXPECT_EQ(pager->currentSelectionIndex, 0);
    EXPECT_NEAR(X(), 0, 0.05f);
}

TEST_F(PagerTest, OnlyItsOwnTabLetsItScroll) {
    strip->SetAnchoredPosition({-1450, 0});
    tabs->OpenSection(0, true);
    EXPECT_FALSE(pager->scrollingEnabled);
    EXPECT_FALSE(scroll->Enabled());
    // Switched off, it snaps to the nearest page at once.
    EXPECT_EQ(pager->currentSelectionIndex, 2);
    EXPECT_FLOAT_EQ(X(), -1200);
    tabs->OpenSection(1, true);
    EXPECT_TRUE(scroll->Enabled());
}

}  // namespace
