/*
 * Builds the bare item that PopulateGrid fills: its texts are empty and its buttons have no
 * listeners yet. The object names are an interface, since PopulateGrid reaches the parts by paths
 * such as "Content/HS", so renaming one here breaks the filling there. NationSet and
 * HillPickerData are put on for FillPicker to hand them the location and the hill.
 */
#include "ui/grid/hill_item_template.h"

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "ui/grid/hill_picker_data.h"
#include "ui/loading/nation_set.h"

namespace HillItem {
namespace {

UiNode Bold(UiNode label) {
    label.Get<Text>()->font = Font::Bold();
    return label;
}

}  // namespace

GameObject* Build(GameObject* parent) {
    UiNode item = UiNode(parent).Node("HillPickNew(Clone)").Size(CellSize.x, CellSize.y);
    item.Image("Background").Stretch();
    item.Node("Picker").Stretch();
    UiNode content = item.Node("Content").Stretch(28, 20, 28, 20);
    Bold(content.Label("HS", "", 56, TextAnchor::UPPER_LEFT)).Anchors({0, 1}, {0.5f, 1}).Pivot({0, 1}).Size(0, 70);
    Bold(content.Label("KP", "", 40, TextAnchor::UPPER_RIGHT)).Anchors({0.5f, 1}, {1, 1}).Pivot({1, 1}).Size(0, 70);
    // Both name lines stop 120 short of the content's right edge, which leaves room for the nation
    // view, 110 wide. The venue takes the lowest 44 and the hill name stands from 48 to 138.
    content.Label("ComplexName", "", 32, TextAnchor::MIDDLE_LEFT)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0, 0})
        .Position(0, 0)
        .Size(-120, 44);
    Bold(content.Label("HillName", "", 34, TextAnchor::LOWER_LEFT))
        .Anchors({0, 0}, {1, 0})
        .Pivot({0, 0})
        .Position(0, 48)
        .Size(-120, 90);
    UiNode nation = content.Node("NationView").Anchor({1, 0}).Pivot({1, 0}).Position(0, 0).Size(110, 110);
    UiNode flag = nation.Image("NationValue").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(96, 64);
    // The text hangs from the flag's lower edge, and both stay within the view's 110: 64 + 2 + 40
    // = 106.
    flag.Label("NationValueDesc", "", 30).Anchor({0.5f, 0}).Pivot({0.5f, 1}).Position(0, -2).Size(110, 40);
    nation.Object()->AddComponent<NationSet>();

    UiNode additional = item.Node("Additional").Stretch();
    UiNode config = additional.Node("ConfigOnly").Anchors({0, 1}, {1, 1}).Pivot({1, 1}).Size(0, 80);
    const char* buttons[] = {"DeleteHill", "MoveUp", "MoveDown"};
    const char* labels[] = {"X", "\u25b2", "\u25bc"};
    // The offsets from the right edge run -180, -90, 0, so the buttons, 80 wide, stand 10 apart
    // with "MoveDown" outermost.
    for (int i = 0; i < 3; ++i)
        config.Button(buttons[i], labels[i], glm::vec4(1), 40)
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f})
            .Size(80, 80)
            .Position(-90.0f * (2 - i), 0);
    // Below the K point and above the flag, where the item's texts leave the right side free; the
    // item's centre stays free for the tap that opens the hill.
    UiNode own = additional.Node("CreatorOnly").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 80).Position(0, -84);
    const struct {
        const char* name;
        const char* label;
        // x is where the button's right edge stands from the item's: "UploadHill" covers 200 to
        // 120 and "DeleteHill" 108 to 28, which leaves 12 between them.
        float width, x;
    } ownButtons[] = {{"UploadHill", "\u2191", 80, -120}, {"DeleteHill", "X", 80, -28}};
    for (const auto& b : ownButtons) {
        own.Button(b.name, b.label, glm::vec4(1), 40)
            .Anchor({1, 0.5f})
            .Pivot({1, 0.5f})
            .Size(b.width, 80)
            .Position(b.x, 0);
    }
    UiNode creator = additional.Node("Creator").Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-56, 50).Position(0, 10);
    // The button's own colour is fully transparent and Recolour leaves it so, which shows the
    // creator's name alone.
    creator.Button("Name", "", glm::vec4(0), 28).Stretch();
    additional.Label("AdditionalText", "", 56).Stretch();
    item.Object()->AddComponent<HillPickerData>();
    return item.Object();
}

}  // namespace HillItem
