#include "online/hills/online_hills_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "online/hills/online_hills_manager.h"
#include "online/hills/set_hill_creator_filter.h"
#include "presentation/themes/screen_palette.h"
#include "profile/shop/button_manager.h"
#include "ui/navigation/gestures_detector.h"

#include <string>
#include <tuple>

namespace OnlineHillsPanel {
namespace {

constexpr float Gap = 24;
constexpr float ControlHeight = 120;
constexpr float StepWidth = 120;
constexpr float Inset = 20;
constexpr float DownloadWidth = 220;
constexpr float StatsWidth = 200;
constexpr float NumberWidth = 90;

using Palette = ScreenPalette;

// Cell `index` of a grid of `columns` x `lines` that fills the parent, `gap` apart.
UiNode& Cell(UiNode& node, int index, int columns, int lines, glm::vec2 gap = glm::vec2(Gap)) {
    const float column = static_cast<float>(index % columns), line = static_cast<float>(index / columns);
    const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(lines);
    return node.Anchors({column * w, 1 - (line + 1) * h}, {(column + 1) * w, 1 - line * h})
        .Pivot({0.5f, 0.5f})
        .Size(-gap.x, -gap.y);
}

// Between the anchors' x, `left` and `right` in from them; the full height between their y.
UiNode& Place(UiNode&& node, glm::vec2 min, glm::vec2 max, float left, float right) {
    return node.Anchors(min, max).Pivot({0.5f, 0.5f}).Size(-(left + right), 0).Position((left - right) / 2, 0);
}

UiNode Caption(UiNode parent, const char* name, const std::string& text, float size, glm::vec4 ink,
               TextAnchor alignment = TextAnchor::MIDDLE_LEFT) {
    return parent.Label(name, text, size, alignment).Color(ink);
}

// A card with the value in the middle and "-" and "+" at its ends, the buttons children of the
// value's label.
void Stepper(UiNode controls, int index, int columns, int lines, const char* labelName, const std::string& text,
             const char* plus, const char* minus, const Palette& colors) {
    // The widest HS title fits between the buttons of a landscape card at this size.
    const float fontSize = columns > 2 ? 34 : 40;
    UiNode card = controls.Image(std::string(labelName) + " Card", colors.card);
    Cell(card, index, columns, lines);
    UiNode value = Caption(card, labelName, text, fontSize, colors.text, TextAnchor::MIDDLE_CENTER).Stretch();
    value.Get<Text>()->font = Font::Bold();
    for (const auto& [name, sign, side] : {std::tuple{minus, "\u2212", 0.0f}, std::tuple{plus, "+", 1.0f}}) {
        UiNode step = value.Button(name, Bold(sign), colors.accent, 56)
                          .Anchors({side, 0}, {side, 1})
                          .Pivot({side, 0.5f})
                          .Size(StepWidth, 0);
        step.Find("Text").Color(colors.onAccent);
    }
}

void Controls(UiNode panel, bool landscape, const Palette& colors) {
    const int columns = landscape ? 4 : 2, lines = landscape ? 1 : 2;
    const float height = static_cast<float>(lines) * (ControlHeight + Gap);
    UiNode controls =
        panel.Node("Controls").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(Gap, height).Position(0, Gap / 2);
    Stepper(controls, 0, columns, lines, "Title 1", "PAGE", "OnlineHillPageValue+", "OnlineHillPageValue-", colors);
    Stepper(controls, 1, columns, lines, "Title 2", OnlineHillsManager::filterNames[0], "OnlineHillFilterValue+",
            "OnlineHillFilterValue-", colors);
    Stepper(controls, 2, columns, lines, "FilterHS", "ALL", "Value+", "Value-", colors);
    UiNode filter = controls.InputField("Filter", FilterPlaceholder, 40);
    Cell(filter, 3, columns, lines);
    filter.Color(colors.card);
    filter.Find("Text Area/Text").Color(colors.text);
    filter.Find("Text Area/Placeholder").Color(glm::vec4(glm::vec3(colors.text), 0.6f));
    filter.Object()->AddComponent<SetHillCreatorFilter>();
}

// One row: its number, the venue's name (a button that plays it), "by" its creator, its HS,
// rating and downloads, and the button that buys it. The card behind the row is its sibling, since
// the row's own label is its number.
void Row(UiNode rows, int index, bool landscape, const Palette& colors) {
    const int columns = landscape ? 2 : 1, lines = landscape ? 3 : OnlineHillsManager::RowsShown;
    const glm::vec2 gap{Gap, landscape ? Gap / 2 : Gap};
    UiNode card = rows.Image("Card (" + std::to_string(index + 1) + ")", colors.card);
    Cell(card, index, columns, lines, gap);
    card.Get<UiImage>()->raycastTarget = false;
    UiNode row = rows.Label(OnlineHillsManager::RowName(index + 1), "", 40, TextAnchor::MIDDLE_LEFT);
    Cell(row, index, columns, lines, gap + glm::vec2(2 * Inset, 0)).Color(colors.text);
    row.Get<Text>()->font = Font::Bold();
    const float statsRight = DownloadWidth + Gap, textRight = statsRight + StatsWidth + Gap;
    UiNode name = Place(Caption(row, "Name", "", OnlineHillsManager::NameSize, colors.text), {0, 0.5f}, {1, 1},
                        NumberWidth, textRight);
    name.Get<Text>()->font = Font::Bold();
    name.Get<Text>()->raycastTarget = true;
    name.Object()->AddComponent<Button>();
    UiNode creator = Place(row.Node("Creator"), {0, 0}, {1, 0.5f}, NumberWidth, textRight);
    Caption(creator, "Name", "", OnlineHillsManager::CreatorSize, colors.text).Stretch();
    const float statsLeft = -(statsRight + StatsWidth);
    // Shown with a row's HS.
    Place(Caption(row, "HSCaption", "HS", 34, colors.text), {1, 0.5f}, {1, 1}, statsLeft, statsRight).Scale(0);
    Place(Caption(row, "HS", "", 34, colors.text, TextAnchor::MIDDLE_RIGHT), {1, 0.5f}, {1, 1}, statsLeft, statsRight);
    Place(Caption(row, "Rating", "", 34, colors.text), {1, 0}, {1, 0.5f}, statsLeft, statsRight);
    Place(Caption(row, "Downloads", "", 34, colors.text, TextAnchor::MIDDLE_RIGHT), {1, 0}, {1, 0.5f}, statsLeft,
          statsRight);
    Caption(row, "HillUID", "", 32, colors.secondary).Scale(0);
    // Flush with the card's right edge, out of the row's inset.
    UiNode download = row.Button("DownloadHill", Bold(DownloadLabel), colors.accent, 40)
                          .Anchors({1, 0}, {1, 1})
                          .Pivot({1, 0.5f})
                          .Size(DownloadWidth, 0)
                          .Position(Inset, 0)
                          .Scale(0);
    download.Find("Text").Color(colors.onAccent);
    download.Object()->AddComponent<ButtonManager>();
}

// Quick horizontal swipes over the rows page the list. The field lies under the rows, whose cards
// and labels let the pointer through, so that a tap on a row's button reaches it directly however
// slowly the device draws its frames.
void SwipeField(UiNode rows) {
    UiNode field = rows.Image(SwipeFieldName, glm::vec4(1, 1, 1, 0)).Stretch();
    auto* swipes = field.Object()->AddComponent<GesturesDetector>();
    swipes->onSwipe = [](bool left) {
        if (OnlineHillsManager* browser = OnlineHillsManager::Find()) browser->SwitchOnlineHillsPage(left);
    };
}

}  // namespace

GameObject* Build(GameObject& page, bool landscape) {
    for (Transform* child : page.transform.Children()) Destroy(&child->Owner());
    const Palette colors;
    UiNode panel = UiNode(&page).Node(OnlineHillsManager::PanelName).Stretch();
    Controls(panel, landscape, colors);
    const float controlsHeight = (landscape ? 1 : 2) * (ControlHeight + Gap);
    UiNode rows =
        panel.Node(OnlineHillsManager::RowsName).Stretch(-Gap / 2, -Gap / 2, -Gap / 2, controlsHeight - Gap / 2);
    SwipeField(rows);
    for (int i = 0; i < OnlineHillsManager::RowsShown; ++i) Row(rows, i, landscape, colors);
    panel.Object()->AddComponent<OnlineHillsManager>();
    return panel.Object();
}

}  // namespace OnlineHillsPanel
