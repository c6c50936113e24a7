// The layout rules for lists and split screens by screen shape, the canvas rule by canvas, and the
// one layout pass that follows a burst of size changes.
#include "ui/layout/orientation.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/scenes_numeration.h"
#include "tests/support/store_fixture.h"
#include "ui/layout/layout_splitted.h"
#include "ui/layout/rect_size_change.h"

#include <gtest/gtest.h>

namespace {

using S = ScenesNumeration;

// n = int(HW x 1080); wide = WH > 0.59.
ScreenShape Shape(int scene, int width, int height) {
    // The cast keeps the fraction that integer division would lose. A 1536 x 2048 tablet gives
    // 1.333, so n is 1440, and its width over height of 0.75 makes it wide; a 1080 x 2400 phone,
    // at 0.45, is not.
    const float hw = static_cast<float>(height) / width;
    return {scene, static_cast<int>(hw * 1080), hw, static_cast<float>(width) / height > 0.59f, 0};
}

// The result is dereferenced without a check, so this serves only list types that have a computed
// fit.
ListFit Fit(RectType type, const ScreenShape& shape, int heightMinuser = 0) {
    RectSizeChange list;
    list._type = type;
    list.height_minuser = heightMinuser;
    return *list.FitFor(shape);
}

TEST(ListLayout, FollowsTheScreenShapeByScene) {
    const ScreenShape phone = Shape(S::StatsScene, 1080, 2400);
    const ListFit stats = Fit(RectType::OLD, phone);
    EXPECT_EQ(stats.size, glm::vec2(980, 1690));
    EXPECT_EQ(*stats.bottomFade, -2000);
    EXPECT_EQ(Fit(RectType::PLAYERS_LIST, phone).size.y, 1850);
    EXPECT_EQ(Fit(RectType::OLD, Shape(S::StatsScene, 1536, 2048)).size.y, 1300);
    EXPECT_EQ(Fit(RectType::HILLS_LIST, Shape(S::CreatorScene, 1080, 2400), 450).size.y, 1600);
    EXPECT_EQ(Fit(RectType::OLD, Shape(S::HomeScene, 1080, 1728)).size.y, 1000);
    EXPECT_EQ(Fit(RectType::OLD, Shape(S::HomeScene, 1080, 2400)).size.y, 1600);
    RectSizeChange fixed;
    // A list of this type keeps the size from its transform, so there is no fit to return. It is
    // asked directly because the helper would dereference the empty result.
    fixed._type = RectType::CONSTANT_SIZE_FROM_TRANSFORM;
    EXPECT_FALSE(fixed.FitFor(phone));
}

TEST(SplitLayout, StacksInPortraitAndSitsSideBySideInLandscape) {
    const SplitPanes phone = LayoutSplitted::PanesFor(true, 2400, false);
    EXPECT_EQ(phone.paneSize, glm::vec2(980, 1000));
    EXPECT_EQ(phone.scrollSize, glm::vec2(980, 875));
    EXPECT_EQ(phone.p2Position, glm::vec2(0, -1350));
    EXPECT_EQ(LayoutSplitted::PanesFor(true, 1440, true).paneSize.y, 760);
    // 607 is the n of a 1920 x 1080 screen: 0.5625 x 1080 is 607.5, cut to a whole number.
    const SplitPanes landscape = LayoutSplitted::PanesFor(false, 607, true);
    EXPECT_EQ(landscape.p1Position, glm::vec2(-600, -300));
    EXPECT_EQ(landscape.p2Position, glm::vec2(600, -300));
    EXPECT_EQ(landscape.paneSize.y, 1570);
}

class OrientationTest : public EngineStoreTest {
protected:
    // The screen gets its portrait size before the service is created, and one frame runs
    // afterwards, so each test begins with a service that has already had its first update.
    void SetUp() override {
        EngineStoreTest::SetUp();
        UiModule::Get();
        Screen::SetSize(1080, 1920);
        service = UiNode::Canvas("Rect", -1, GameObject::Create(Orientation::ObjectName))
                      .Object()
                      ->AddComponent<Orientation>();
        engine->RunFrame();
    }
    Orientation* service = nullptr;
};

TEST_F(OrientationTest, ABurstOfSizeChangesGivesOnePassAQuarterSecondAfterTheLast) {
    // The count is taken as a baseline, since passes made while the service was starting are not
    // the subject here.
    const int start = service->PassCount();
    // The changes come 4 frames apart, well inside the wait. By the check after the next 10
    // frames, 22 have run since the first change but only 14 since the last, so no pass yet proves
    // that each change restarts the wait.
    for (glm::ivec2 size : {glm::ivec2(1920, 1080), glm::ivec2(1080, 1920), glm::ivec2(1920, 1080)}) {
        Screen::SetSize(size.x, size.y);
        engine->RunFrames(4);
    }
    // 0.25 s after the last change is 15 frames; 4 have run.
    engine->RunFrames(10);
    EXPECT_EQ(service->PassCount(), start);
    engine->RunFrames(3);
    EXPECT_EQ(service->PassCount(), start + 1);
    // A further second without a change shows that the pass does not repeat.
    engine->RunFrames(60);
    EXPECT_EQ(service->PassCount(), start + 1);
}

TEST_F(OrientationTest, TheDialogCanvasFitsItsWidthInLandscapeAndExpandsInPortrait) {
    UiNode dialog = UiNode::Canvas("CanvasDialog");
    UiNode other = UiNode::Canvas("CanvasHome");
    auto* scaler = dialog.Get<CanvasScaler>();
    // The rule is called directly, so this test does not depend on the delayed pass.
    Orientation::CalculateAspectRatio();
    EXPECT_EQ(scaler->screenMatchMode, ScreenMatchMode::EXPAND);
    Screen::SetSize(1920, 1080);
    Orientation::CalculateAspectRatio();
    EXPECT_EQ(scaler->screenMatchMode, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT);
    // A match of 0 scales by the width alone. The other canvas, under the same landscape screen,
    // keeps expanding, so the canvas's name decides.
    EXPECT_EQ(scaler->matchWidthOrHeight, 0);
    EXPECT_EQ(other.Get<CanvasScaler>()->screenMatchMode, ScreenMatchMode::EXPAND);
}

TEST_F(OrientationTest, APassLaysOutEverySplitScreen) {
    UiNode screen = UiNode::Canvas("CanvasStats");
    UiNode split = screen.Node("Split");
    split.Node("p1").ScrollView("List");
    split.Node("p2").ScrollView("List");
    split.Object()->AddComponent<LayoutSplitted>();
    Screen::SetSize(1920, 1080);
    // Twenty frames outlast the 15 of the wait, so the pass has run. The list's height of 1445 is
    // the landscape pane's 1570 less 125, the same difference as between 1000 and 875 in portrait.
    engine->RunFrames(20);
    EXPECT_EQ(split.Find("p2").Rect().AnchoredPosition(), glm::vec2(600, -300));
    EXPECT_EQ(split.Find("p2/List").Rect().SizeDelta(), glm::vec2(980, 1445));
}

}  // namespace
