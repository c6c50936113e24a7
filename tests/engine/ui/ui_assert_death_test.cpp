// The UI module's assertions (engine/core/assert.h) on what the game's screens must respect: each
// aborts with the condition that failed. They are active in the Checked build that the tests run in.
#include "tests/support/assert_death_test.h"
#include "ui_test_support.h"

#include "engine/render/draw_list_2d.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_draw_lists.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_texture_cache.h"

#include <functional>
#include <string>

namespace {

class UiAssertDeathTest : public UiTest {
protected:
    // Runs before the test body, so the preparation is done before the first EXPECT_DEATH.
    void SetUp() override { PrepareDeathTest(); }
};

// EXPECT_DEATH runs the misuse in a child process, so what one case writes is gone for the next.
// That is why the grid is still flexible in the case with cells of no width, although an earlier
// case sets a fixed column count.
TEST_F(UiAssertDeathTest, EachMisuseAbortsWithItsCondition) {
    UiNode canvas = UiNode::Canvas("CanvasTest");
    RectTransform& rect = canvas.Node("Panel").Rect();
    auto* grid = canvas.Node("Grid").Object()->AddComponent<GridLayoutGroup>();
    // Has no content assigned, which the scrolling case relies on.
    auto* scroll = canvas.Node("List").Object()->AddComponent<ScrollRect>();
    auto* field = canvas.InputField("Field", "NAME").Get<InputField>();
    // Three characters make 0 to 3 valid caret positions, 3 being after the last letter. The cases
    // try 4 and -1, the nearest wrong value on either side.
    field->SetText("abc");
    auto* animator = canvas.Node("Dialog").Object()->AddComponent<UiAnimator>();
    auto* label = canvas.Label("Label", "A LONG NAME").Get<Text>();
    UiEvent<> click;
    UiMesh mesh;
    // A clip index of 0 needs at least one entry in mesh.clips and there is none, so 0 < 0 fails.
    // An index of -1 would pass without any clip.
    mesh.quads.emplace_back().clip = 0;
    DrawList2D list;
    UiTextureCache textures;

    struct Case {
        const char* name;
        std::function<void()> misuse;
        // A regular expression, not plain text, so parentheses, | and + of the asserted code are
        // escaped. It repeats the source of the assertion, so rewording a condition in the engine
        // means changing it here too.
        const char* condition;
    } cases[] = {
        {"a reference of no width",
         [] {
             CanvasScaler::ScaleFactor({1080, 1920}, {0, 1920}, ScreenMatchMode::EXPAND, 0);
         },
         "reference.x > 0 && reference.y > 0"},
        {"a match past the height",
         [] {
             CanvasScaler::ScaleFactor({1080, 1920}, {1080, 1920}, ScreenMatchMode::MATCH_WIDTH_OR_HEIGHT, 1.5f);
         },
         "match >= 0 && match <= 1"},
        {"a lower anchor left of the parent",
         [&] {
             rect.SetAnchorMin({-0.1f, 0});
         },
         "InParent\\(value\\)"},
        {"an upper anchor above the parent",
         [&] {
             rect.SetAnchorMax({0.5f, 1.2f});
         },
         "InParent\\(value\\)"},
        {"anchors past the parent",
         [&] {
             rect.SetAnchors({0, 0}, {1, 2});
         },
         "InParent\\(min\\) && InParent\\(max\\)"},
        {"anchors the wrong way round",
         [&] {
             // Both values lie inside the parent, so the range check passes and it is the order
             // check that stops this one.
             rect.SetAnchors({0.6f, 0}, {0.4f, 1});
         },
         "min.x <= max.x && min.y <= max.y"},
        {"a fixed grid of no columns",
         [&] {
             grid->constraint = GridConstraint::FIXED_COLUMN_COUNT;
             grid->constraintCount = 0;
             grid->ColumnCount(3);
         },
         "constraint == GridConstraint::FLEXIBLE \\|\\| constraintCount >= 1"},
        {"a flexible grid of cells without width",
         [&] {
             // The spacing keeps the value it was created with and adds nothing here, so the sum
             // is not above 0.
             grid->cellSize = {0, 100};
             grid->ColumnCount(3);
         },
         "cellSize.x \\+ spacing.x > 0"},
        {"a list scrolled without content", [&] { scroll->SetVerticalNormalizedPosition(0); }, "content"},
        {"an empty listener", [&] { click.AddListener({}); }, "listener != nullptr"},
        {"an empty persistent listener", [&] { click.AddPersistentListener({}); }, "listener != nullptr"},
        {"a caret past the text", [&] { field->SetCaretPosition(4); }, "position >= 0 && position <= Length\\(text\\)"},
        {"a caret before the text", [&] { field->SetCaretPosition(-1); },
         "position >= 0 && position <= Length\\(text\\)"},
        {"the state of a second layer", [&] { animator->GetCurrentStateName(1); }, "layer == 0"},
        {"a state looked for on a second layer", [&] { animator->IsInState("ShowDialog", 1); }, "layer == 0"},
        {"a node that was not found, placed", [&] { canvas.Find("NoSuchNode").Stretch(); }, "object"},
        {"a component of a node that was not found", [&] { canvas.Find("NoSuchNode").Get<Text>(); }, "object"},
        {"a label shrunk to nothing", [&] { label->FitOnOneLine(10, 0); }, "smallestSize > 0"},
        {"a quad in a clip the mesh lacks", [&] { AppendMesh(mesh, list, textures); },
         "q.clip >= -1 && q.clip < int\\(mesh.clips.size\\(\\)\\)"},
    };
    // The prefix and the condition must both appear in the child's error output, so a crash for
    // some other reason does not pass.
    for (const Case& c : cases) EXPECT_DEATH(c.misuse(), std::string("assertion failed: ") + c.condition) << c.name;
}

}  // namespace
