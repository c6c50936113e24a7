/*
 * Builds the pop-up's empty rows from two tables, TopRows for the fixed part and Groups for the
 * scrolling part, so a row is added by a table entry and a matching write in TCInfoPopUpManager.
 * Build lays out the root, the trophy, the top list and the scroll view, and AddRow gives each row
 * a child named "Text", plus a "Value" for money. The names in the tables are the paths the filler
 * searches, so they are not free to change.
 */
#include "ui/tournament/tc_info_pop_up_template.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/screen_palette.h"

#include <string>
#include <vector>

namespace TCInfoPopUpTemplate {
namespace {

constexpr float HeadingHeight = 72;
constexpr float Gap = 24;
constexpr float ValueWidth = 260;

// The flags choose the row's make: money adds the "Value" label, button makes the whole row
// pressable.
struct Row {
    const char* name;
    bool money = false;
    bool button = false;
};

// The name is the object's name and part of the lookup path, while only the heading is seen by the
// player.
struct Group {
    const char* name;
    const char* heading;
    std::vector<Row> rows;
};

// Build reserves RowHeight * 7 for these rows, so a row added or removed here needs that 7 changed
// in both places.
const std::vector<Row>& TopRows() {
    static const std::vector<Row> rows = {
        {"Title"},         {"Season"},      {"S2_Founder", false, true}, {"S2_starttime"}, {"S2_prizepool", true},
        {"joinfee", true}, {"participants"}};
    return rows;
}

const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {
        {"s1", "SCHEDULE", {{"S2_openfromto"}, {"S2_classorder"}, {"S2_cc"}, {"S2_ap"}, {"S2_tt"}}},
        {"s2", "COMPETITIONS", {{"S2_sctime"}, {"S2_breakafter"}, {"S1_CompetitorsCount"}}},
        {"s3", "YOUR ATTEMPTS (USED / BOUGHT / MOST)", {{"S11_attt"}, {"S11_attf"}, {"S11_attp"}}},
        {"s4", "REQUIREMENTS", {{"S2_rlevel"}, {"S2_rrating"}}},
        {"s5", "FOUNDER", {{"earnings", true}}},
        {"s6", "COMPETITION REWARDS", {{"C10"}, {"C50"}, {"C100"}}},
        {"s7", "TOURNAMENT REWARDS", {{"C10"}, {"C50"}, {"C100"}, {"R"}}},
    };
    return groups;
}

// Both makes end with a child named "Text": a button brings one along, a plain node gets a label.
// In a money row the text stops where the value starts: of 960 it runs from 16 to 684, and the
// value from 684 to 944.
void AddRow(UiNode list, const Row& row, const ScreenPalette& colours) {
    UiNode line = row.button ? list.Button(row.name, "", colours.background, 40) : list.Node(row.name);
    line.Size(Width, RowHeight);
    const float valueRoom = row.money ? ValueWidth : 0;
    UiNode text = row.button ? line.Find("Text") : line.Label("Text", "", 40, TextAnchor::MIDDLE_LEFT);
    text.Stretch(16, 0, 16 + valueRoom, 0).Color(colours.text);
    text.Get<Text>()->alignment = TextAnchor::MIDDLE_LEFT;
    if (row.money)
        line.Label("Value", "", 40, TextAnchor::MIDDLE_RIGHT)
            .Anchors({1, 0}, {1, 1})
            .Pivot({1, 0.5f})
            .Size(ValueWidth, 0)
            .Position(-16, 0)
            .Color(colours.text);
}

// The rows keep their own width of 960 and are centred, and the list fits its height to them, so
// it follows when rows grow to hold wrapped texts.
UiNode List(UiNode parent, const std::string& name) {
    UiNode list = parent.VerticalList(name, 0);
    auto* layout = list.Get<VerticalLayoutGroup>();
    layout->childControlCrossSize = false;
    layout->childAlignment = TextAnchor::UPPER_CENTER;
    layout->fitContent = true;
    return list;
}

}  // namespace

GameObject* Build(GameObject* parent, float height) {
    const ScreenPalette colours;
    UiNode root = parent ? UiNode(parent).Node("TCInfoPopUp") : UiNode(GameObject::Create("TCInfoPopUp"));
    // A root made without a parent gets its RectTransform by hand, and it has to be there before
    // Size is set.
    if (!parent) root.Object()->AddComponent<RectTransform>();
    root.Size(Width, height);
    UiNode trophy = root.Image("TrophyImage", glm::vec4(1, 1, 1, 0)).Anchor({1, 1}).Pivot({1, 1}).Size(300, 300);
    trophy.Position(0, 0);
    UiNode top = List(root, "s0").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, RowHeight * 7);
    for (const Row& row : TopRows()) AddRow(top, row, colours);
    UiNode title = top.Find("Title/Text");
    title.Get<Text>()->font = Font::Bold();
    title.Get<Text>()->fontSize = 52;
    // The scroll view starts under the top rows and a gap, at 7 * 64 + 24 = 472 from the top.
    UiNode scroll = root.ScrollView("Scroll View").Stretch(0, 0, 0, RowHeight * 7 + Gap);
    UiNode content = scroll.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = Gap;
    content.Get<VerticalLayoutGroup>()->childControlCrossSize = false;
    for (const Group& group : Groups()) {
        UiNode list = List(content, group.name);
        UiNode heading = list.Label("Heading", group.heading, 40, TextAnchor::MIDDLE_LEFT).Size(Width, HeadingHeight);
        heading.Color(colours.secondary).Get<Text>()->font = Font::Bold();
        for (const Row& row : group.rows) AddRow(list, row, colours);
    }
    return root.Object();
}

void Register() {
    // 1300 is the room the pop-up has in a portrait window: WindowHeight 1450 less the 150 that
    // Open takes off.
    Templates::Register(Path, [](GameObject* parent) { return Build(parent, 1300); });
}

}  // namespace TCInfoPopUpTemplate
