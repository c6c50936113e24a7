/*
 * Builds the loading screen's object tree in code, with its texts left empty except for the fixed
 * line at the bottom. The names and nesting are what LoadingPanelManager and NationSet search by,
 * so renaming or moving a node here leaves its part unfilled. The manager is added last, when
 * every child its Awake looks for already exists.
 */
#include "ui/loading/loading_screen_template.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "ui/loading/loading_panel_manager.h"
#include "ui/loading/nation_set.h"

namespace {

constexpr float CardWidth = 984;
constexpr float CardHeight = 640;
constexpr float RowHeight = 96;

// The node must carry a Text, as the pointer is used unchecked. Returning the node lets the
// placing calls follow on.
UiNode Bold(UiNode label) {
    label.Get<Text>()->font = Font::Bold();
    return label;
}

// The caption has the left 40 % of the row and the value the rest: 393.6 and 590.4 of 984 units,
// before the insets.
void RecordRow(UiNode rows, const char* name, float y) {
    UiNode row = rows.Node(name).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, y).Size(0, RowHeight);
    row.Label("f1", "", 38, TextAnchor::MIDDLE_LEFT).Anchors({0, 0}, {0.4f, 1}).Stretch(40, 0, 0, 0);
    row.Label("f1d", "", 38, TextAnchor::MIDDLE_RIGHT).Anchors({0.4f, 0}, {1, 1}).Stretch(0, 0, 40, 0);
}

}  // namespace

GameObject* BuildLoadingScreen(GameObject* parent) {
    UiNode canvas = UiNode::Canvas("CanvasLoadingScreen(Clone)", 20000, parent);
    canvas.Image("Background").Stretch();
    UiNode view = canvas.Node("View").Size(CardWidth, 1100).Position(0, 0);
    Bold(view.Label("Title", "", 56)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, 0).Size(0, 90);

    UiNode card = view.Node("HillData").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -110).Size(0, CardHeight);
    card.Image("Background").Stretch();
    // HillPickNew covers the same rectangle as HillData, which holds only the backing. Move or
    // resize both together, or the texts leave their card.
    UiNode pick =
        view.Node("HillPickNew").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -110).Size(0, CardHeight);
    pick.Node("Picker").Stretch();
    UiNode content = pick.Node("Content").Stretch(48, 48, 48, 48);
    Bold(content.Label("HillName", "", 64)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -10).Size(0, 170);
    content.Label("ComplexName", "", 38).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -190).Size(0, 60);
    Bold(content.Label("HS", "", 64)).Anchor({0.25f, 0.45f}).Size(380, 110);
    Bold(content.Label("KP", "", 64)).Anchor({0.75f, 0.45f}).Size(380, 110);
    UiNode nation = content.Node("NationView").Anchor({0.5f, 0}).Pivot({0.5f, 0}).Position(0, 10).Size(400, 130);
    // The flag must stay the first child of NationView, because NationSet hides whichever child
    // comes first. The country label hangs under the flag and so vanishes with it.
    UiNode flag = nation.Image("NationValue").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(120, 80);
    flag.Label("NationValueDesc", "", 38).Anchor({0.5f, 0}).Pivot({0.5f, 1}).Position(0, -4).Size(300, 50);
    nation.Object()->AddComponent<NationSet>();

    // The rows start 40 units below the card, at -110 - 640 - 40 = -790, and end at -982, within
    // the view's 1100.
    UiNode rows = view.Node("MoreInfo")
                      .Anchors({0, 1}, {1, 1})
                      .Pivot({0.5f, 1})
                      .Position(0, -110 - CardHeight - 40)
                      .Size(0, 2 * RowHeight);
    UiNode rowsContent = rows.Node("Content").Stretch();
    RecordRow(rowsContent, "C1", 0);
    RecordRow(rowsContent, "C2", -RowHeight);

    // This line stands outside "View" and SetData never writes it, so it reads the same with or
    // without a hill.
    canvas.Label("Text", "LOADING...", 44).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Position(0, 120).Size(900, 80);
    canvas.Object()->AddComponent<LoadingPanelManager>();
    return canvas.Object();
}
