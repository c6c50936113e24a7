/*
 * Checks where nodes end up on screen after a layout, with the expected numbers worked out by hand
 * from anchors, pivots, padding and spacing. Most tests build a canvas, force a layout or run
 * frames, then read world corners, which are in pixels, or rect sizes, which are in canvas units.
 * A new screen size reaches the corners through the next layout, so the update call has to stand
 * between the change and the check. The last two tests count layout passes with CountedColumn to
 * show which changes cause one and which do not.
 */
#include "ui_test_support.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <functional>

namespace {

// EXPAND takes the smaller of the two screen to reference ratios and SHRINK the larger: 1920 x
// 1080 has the ratios 1.7778 and 0.5625. MATCH_WIDTH_OR_HEIGHT blends them on a logarithmic scale,
// so the ratios 2 and 1 at a match of 0.5 give 2^0.5 = 1.414, not the 1.5 of a plain average.
TEST(CanvasScaler, ScaleFactorByMode) {
    const glm::vec2 reference{1080, 1920};
    struct Case {
        glm::vec2 screen;
        ScreenMatchMode mode;
        float match;
        float factor;
    } cases[] = {
        {{1080, 1920}, ScreenMatchMode::EXPAND, 0, 1},
        {{1920, 1080}, ScreenMatchMode::EXPAND, 0, 0.5625f},
        {{2160, 3840}, ScreenMatchMode::EXPAND, 0, 2},
        {{1080, 2400}, ScreenMatchMode::EXPAND, 0, 1},
        {{1080, 2400}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0, 1},
        {{1920, 1080}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1, 0.5625f},
        {{2160, 1920}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 0.5f, 1.41421356f},
        {{1920, 1080}, ScreenMatchMode::SHRINK, 0, 1.7777778f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaler::ScaleFactor(c.screen, reference, c.mode, c.match), c.factor, 1e-4)
            << c.screen.x << "x" << c.screen.y;
}

class LayoutTest : public UiTest {};

// Corner 0 is the lower left and corner 2 the upper right; the z of the world position is dropped.
glm::vec2 LowerLeft(UiNode node) { return glm::vec2(node.Rect().GetWorldCorners()[0]); }
glm::vec2 UpperRight(UiNode node) { return glm::vec2(node.Rect().GetWorldCorners()[2]); }

TEST_F(LayoutTest, AnchorsFollowTheScreenInPortraitAndLandscape) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode corner = canvas.Image("Corner").Anchor({1, 1}).Pivot({1, 1}).Position(-50, -50).Size(200, 100);
    // The insets run left, bottom, right, top: 100 lifts the lower edge and 300 brings the upper
    // one down to 1920 - 300 = 1620.
    UiNode panel = canvas.Image("Panel").Stretch(40, 100, 40, 300);
    UiNode centre = canvas.Image("Centre").Size(400, 400).Position(0, 120);
    Canvas::ForceUpdateCanvases();

    // Portrait, scale 1: canvas units are pixels.
    EXPECT_EQ(UpperRight(corner), glm::vec2(1030, 1870));
    EXPECT_EQ(LowerLeft(corner), glm::vec2(830, 1770));
    EXPECT_EQ(LowerLeft(panel), glm::vec2(40, 100));
    EXPECT_EQ(UpperRight(panel), glm::vec2(1040, 1620));
    EXPECT_EQ(LowerLeft(centre), glm::vec2(340, 880));

    // Landscape 1920x1080 with "expand": the reference 1080x1920 fits at 0.5625, so the canvas is
    // 3413.33 x 1920 units and every unit is 0.5625 px.
    Screen::SetSize(1920, 1080);
    Canvas::ForceUpdateCanvases();
    const float s = 0.5625f;
    EXPECT_NEAR(UpperRight(corner).x, 1920 - 50 * s, 1e-3);
    EXPECT_NEAR(UpperRight(corner).y, 1080 - 50 * s, 1e-3);
    EXPECT_NEAR(LowerLeft(corner).x, 1920 - 250 * s, 1e-3);
    EXPECT_NEAR(LowerLeft(panel).x, 40 * s, 1e-3);
    EXPECT_NEAR(UpperRight(panel).y, 1080 - 300 * s, 1e-3);
    EXPECT_NEAR(LowerLeft(centre).x, 960 - 200 * s, 1e-3);
    EXPECT_NEAR(LowerLeft(centre).y, 540 - 80 * s, 1e-3);
    EXPECT_EQ(corner.Rect().AnchoredPosition(), glm::vec2(-50, -50));
    EXPECT_NEAR(canvas.Rect().Size().x, 1920 / s, 1e-2);
}

TEST_F(LayoutTest, MatchWidthKeepsTheReferenceWidth) {
    UiNode canvas = UiNode::Canvas("CanvasDialog");
    auto* scaler = canvas.Get<CanvasScaler>();
    scaler->screenMatchMode = ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT;
    scaler->matchWidthOrHeight = 0;
    // A width of 540 against 1080 gives a scale of 0.5, so the height is 1200 / 0.5 = 2400 units.
    Screen::SetSize(540, 1200);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas.Rect().Size().x, 1080, 1e-3);
    EXPECT_NEAR(canvas.Rect().Size().y, 2400, 1e-3);
}

TEST_F(LayoutTest, SizeChangedFiresOnceWhenTheParentResizes) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode panel = canvas.Node("Panel").Stretch();
    // Anchored to a point, so its size does not depend on the parent's.
    UiNode fixed = canvas.Node("Fixed").Size(100, 100);
    Canvas::ForceUpdateCanvases();
    std::vector<glm::vec2> sizes;
    int fixedChanges = 0;
    panel.Rect().SizeChanged().Add([&](glm::vec2 size) { sizes.push_back(size); });
    fixed.Rect().SizeChanged().Add([&](glm::vec2) { ++fixedChanges; });
    // These frames run without a resize, so the listeners must hear nothing: the event reports
    // changes, not the current size.
    Frame(2);
    EXPECT_TRUE(sizes.empty());
    Screen::SetSize(1080, 2400);
    Frame(2);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0], glm::vec2(1080, 2400));
    EXPECT_EQ(fixedChanges, 0);
}

TEST_F(LayoutTest, WritingTheLocalPositionMovesTheAnchoredPosition) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode node = canvas.Node("Node").Anchor({0, 1}).Pivot({0, 1}).Size(100, 100);
    Canvas::ForceUpdateCanvases();
    // Local positions count from the canvas centre, so the top left anchor lies at (-540, 960) and
    // what is left over is (30, -70).
    node.Object()->transform.SetLocalPosition({-540 + 30, 960 - 70, 0});
    EXPECT_EQ(node.Rect().AnchoredPosition(), glm::vec2(30, -70));
    // ... and the node then follows its anchor on a resize.
    Screen::SetSize(1080, 2400);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(UpperRight(node).y, 2400 - 70);
    // Offsets place the lower left and upper right corners relative to the anchor, so the size is
    // their difference: 330 - 30 by -70 + 170.
    node.Rect().SetOffsetMin({30, -170});
    node.Rect().SetOffsetMax({330, -70});
    EXPECT_EQ(node.Rect().Size(), glm::vec2(300, 100));
}

TEST_F(LayoutTest, VerticalListKeepsTheCellOfAHiddenEntryAndFitsItsContent) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode list = canvas.VerticalList("List", 10).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(800, 0);
    auto* group = list.Get<VerticalLayoutGroup>();
    group->fitContent = true;
    // The order is left, right, top, bottom: the entries get 800 - 20 - 20 = 760 of width, the
    // first starts 30 down, and 40 is added after the last.
    group->padding = {20, 20, 30, 40};
    UiNode a = list.Image("A").Size(0, 100);
    UiNode b = list.Image("B").Size(0, 200);
    UiNode c = list.Image("C").Size(0, 100);
    list.Image("Off").Size(0, 500).Active(false);
    // Scale 0 hides an entry but keeps its cell of 200, whereas an inactive one takes neither
    // height nor spacing.
    b.Scale(0);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(list.Rect().Size().y, 30 + 100 + 10 + 200 + 10 + 100 + 40);
    EXPECT_EQ(a.Rect().Size().x, 760);
    EXPECT_EQ(UpperRight(a).y, 1920 - 30);
    EXPECT_EQ(UpperRight(c).y, 1920 - 30 - 100 - 10 - 200 - 10);
}

TEST_F(LayoutTest, ContentMovedUnderAHolderTakesItsAnchoredPositionThere) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode holder = canvas.Node("Content").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(1040, 1700).Position(0, -100);
    UiNode stray = canvas.Image("Field").Anchor({0, 0}).Position(300, 300).Size(200, 50);
    Canvas::ForceUpdateCanvases();
    stray.Object()->SetParent(holder, false);
    stray.Object()->transform.SetLocalScale(glm::vec3(1));
    stray.Object()->transform.SetLocalPosition(glm::vec3(0));
    // Comes last because writing the local position also moves the anchored position. The anchors
    // are still (0, 0), but now count from the holder.
    stray.Rect().SetAnchoredPosition({0, -210});
    Canvas::ForceUpdateCanvases();
    // Anchored to the holder's lower-left corner: x 20, y 1920 - 100 - 1700 - 210.
    EXPECT_EQ(LowerLeft(stray) + glm::vec2(100, 25), glm::vec2(20, 1920 - 1800 - 210));
}

TEST_F(LayoutTest, ItemsDestroyedThisFrameGiveUpTheirCells) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode list = canvas.VerticalList("List").Anchor({0, 1}).Pivot({0, 1}).Size(500, 1000);
    // No frame runs between this and the layout. If the old item still held its cell, the top of
    // the new one would be at 1820.
    Destroy(list.Image("Old").Size(0, 100).Object());
    UiNode fresh = list.Image("New").Size(0, 100);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(UpperRight(fresh).y, 1920);
}

TEST_F(LayoutTest, HorizontalRowCentresItsChildren) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode row = canvas.HorizontalList("Tabs", 20).Size(1000, 200);
    auto* group = row.Get<HorizontalLayoutGroup>();
    group->childAlignment = TextAnchor::MIDDLE_CENTER;
    // Leaves the heights alone, so each child is centred on 960 by its own height: A reaches 50
    // below it and B 25.
    group->childControlCrossSize = false;
    UiNode a = row.Image("A").Size(200, 100);
    UiNode b = row.Image("B").Size(300, 50);
    Canvas::ForceUpdateCanvases();
    // 520 wide in all, centred in 1000: starts at 40 + 240 = 280 on screen.
    EXPECT_EQ(LowerLeft(a), glm::vec2(280, 960 - 50));
    EXPECT_EQ(LowerLeft(b), glm::vec2(500, 960 - 25));
}

TEST_F(LayoutTest, GridFillsRowsAndCountsColumnsThatFit) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    // One gap is added to the width when the columns are counted, because the last column needs
    // none: three take 3 * 300 + 2 * 20 = 940, and a fourth would need 1260.
    UiNode grid = canvas.Grid("Grid", {300, 200}, {20, 10}).Anchor({0, 1}).Pivot({0, 1}).Size(1000, 0);
    grid.Get<GridLayoutGroup>()->fitContent = true;
    std::vector<UiNode> items;
    for (int i = 0; i < 7; ++i) items.push_back(grid.Image("Item"));
    Canvas::ForceUpdateCanvases();
    // (1000 + 20) / (300 + 20) = 3 columns, 3 rows.
    EXPECT_EQ(grid.Get<GridLayoutGroup>()->ColumnCount(7), 3);
    EXPECT_EQ(grid.Rect().Size().y, 3 * 200 + 2 * 10);
    // Item 4 is in the second row and second column: 300 + 20 = 320 across and 200 + 10 = 210 down
    // to its top edge.
    EXPECT_EQ(LowerLeft(items[4]), glm::vec2(320, 1920 - 210 - 200));
    EXPECT_EQ(LowerLeft(items[6]), glm::vec2(0, 1920 - 420 - 200));
    EXPECT_EQ(items[0].Rect().Size(), glm::vec2(300, 200));
}

TEST_F(LayoutTest, BuilderNamesResolveByPath) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode all = canvas.Node("All").Stretch();
    all.ScrollView("Scroll View");
    EXPECT_NE(GameObject::Find("CanvasTest/All/Scroll View/Viewport/Content"), nullptr);
    EXPECT_TRUE(canvas.Find("All/Scroll View/Viewport").Valid());
    EXPECT_FALSE(canvas.Find("All/Nothing").Valid());
}

// A column that counts the layout passes reaching it.
class CountedColumn : public VerticalLayoutGroup {
public:
    int passes = 0;
    void SetLayout() override {
        ++passes;
        VerticalLayoutGroup::SetLayout();
    }
};

TEST_F(LayoutTest, ACanvasIsLaidOutAgainOnlyWhenSomethingInItChanged) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    UiNode list = canvas.Node("List").Anchor({0, 1}).Pivot({0, 1}).Size(500, 1000);
    auto* column = list.Object()->AddComponent<CountedColumn>();
    UiNode a = list.Image("A").Size(0, 100);
    UiNode b = list.Label("B", "one").Size(0, 200);
    UiNode c = list.Image("C").Size(0, 100);
    UiNode free = canvas.Image("Free").Size(100, 100);
    Frame(2);
    // The first frames may lay out more than once, so later counts are compared with this one and
    // not with a fixed number.
    const int settled = column->passes;
    EXPECT_EQ(UpperRight(c).y, 1920 - 300);
    // Nothing a pass reads has changed: a free node moved, an entry turned and scaled.
    free.Object()->transform.SetLocalPosition({200, 300, 0});
    // The column places entries by their size before scale and rotation, so A keeps its cell of
    // 100. It stays shrunk and turned for the cases below.
    a.Object()->transform.SetLocalScale(glm::vec3(0.5f));
    a.Object()->transform.SetLocalEulerAngles({0, 0, 30});
    Frame(3);
    EXPECT_EQ(column->passes, settled);
    EXPECT_EQ(glm::vec2(free.Object()->transform.LocalPosition()), glm::vec2(200, 300));

    // The cases run in order on one scene and each leaves its change behind, so a new case or
    // another order alters the cTop values after it. With A at 150 and B at 200, C starts 350
    // down; a spacing of 10 makes that 370; D adds 50 + 10 in front, 430; destroying D brings back
    // 370.
    struct Case {
        const char* change;
        std::function<void()> make;
        float cTop;  // where the last entry's top edge is then
    } cases[] = {
        {"a size",
         [&] {
             a.Rect().SetSizeDelta({0, 150});
         },
         1920 - 350},
        {"an entry hidden", [&] { a.Object()->SetActive(false); }, 1920 - 200},
        {"an entry shown", [&] { a.Object()->SetActive(true); }, 1920 - 350},
        {"a text", [&] { b.Get<Text>()->SetText("two"); }, 1920 - 350},
        {"a setting of the column", [&] { column->spacing = 10; }, 1920 - 370},
        {"an entry moved out of its cell", [&] { c.Object()->transform.SetLocalPosition(glm::vec3(0)); }, 1920 - 370},
        {"an entry added", [&] { list.Image("D").Size(0, 50).Object()->transform.SetAsFirstSibling(); }, 1920 - 430},
        {"an entry destroyed", [&] { Destroy(list.Find("D").Object()); }, 1920 - 370},
        {"the anchors",
         [&] {
             list.Rect().SetAnchors({0, 0.5f}, {0, 0.5f});
         },
         960 - 370},
        {"the screen", [] { Screen::SetSize(1080, 2400); }, 1200 - 370},
    };
    for (const Case& change : cases) {
        const int before = column->passes;
        change.make();
        // One frame must be enough for the change to show. Two more let the layout settle, and a
        // further two must then add no pass, or an idle canvas would go on being laid out.
        Frame();
        EXPECT_GT(column->passes, before) << change.change;
        EXPECT_EQ(UpperRight(c).y, change.cTop) << change.change;
        Frame(2);
        const int again = column->passes;
        Frame(2);
        EXPECT_EQ(column->passes, again) << "settled after " << change.change;
    }
}

TEST_F(LayoutTest, ANewTextOrAFreeMoveLaysOutOnlyWhatPlacesIt) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    // Entry has a fixed height of 200, so a new text cannot move Last, whose top edge the loop
    // checks after each case.
    auto column = [&](UiNode parent, const char* name) {
        UiNode list = parent.Node(name).Anchor({0, 1}).Pivot({0, 1}).Size(500, 1000);
        auto* counted = list.Object()->AddComponent<CountedColumn>();
        list.Label("Entry", "one").Size(0, 200);
        list.Image("Last").Size(0, 100);
        return counted;
    };
    CountedColumn* first = column(canvas, "First");
    CountedColumn* second = column(canvas, "Second");
    UiNode label = canvas.Label("Free label", "0").Size(300, 80);
    UiNode other = UiNode::Canvas("CanvasOther");
    // Stands in another canvas, so it must see no pass whatever changes in the first one.
    CountedColumn* elsewhere = column(other, "List");
    Frame(3);
    const glm::vec2 lastTop = UpperRight(canvas.Find("Second/Last"));

    struct Case {
        const char* change;
        std::function<void()> make;
        // Exact counts, unlike the test above: here one pass too many is a failure as well.
        int firstPasses, secondPasses;  // of the columns, next frame
    } cases[] = {
        {"a free label's text", [&] { label.Get<Text>()->SetText("1"); }, 0, 0},
        {"a free label moved",
         [&] {
             label.Rect().SetAnchoredPosition({40, 60});
         },
         0, 0},
        // Each frame lays the canvas out twice; the text changed before the first.
        {"an entry's text", [&] { canvas.Find("Second/Entry").Get<Text>()->SetText("two"); }, 0, 1},
    };
    for (const Case& change : cases) {
        const int firstBefore = first->passes, secondBefore = second->passes, elsewhereBefore = elsewhere->passes;
        change.make();
        Frame();
        EXPECT_EQ(first->passes - firstBefore, change.firstPasses) << change.change;
        EXPECT_EQ(second->passes - secondBefore, change.secondPasses) << change.change;
        EXPECT_EQ(elsewhere->passes, elsewhereBefore) << change.change;
        EXPECT_EQ(UpperRight(canvas.Find("Second/Last")), lastTop) << change.change;
    }
    EXPECT_EQ(label.Rect().AnchoredPosition(), glm::vec2(40, 60));
}

}  // namespace
