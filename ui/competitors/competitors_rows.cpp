/*
 * Builds both row templates from shared pieces. The order in which a builder adds parts to its
 * card sets their indices, and Child later finds them by those indices, so a part added, removed
 * or moved shifts the ones after it. Names and texts start empty and the buttons have no actions
 * yet; whoever uses a row fills them in. Colours are read from the theme while a row is being
 * built.
 */
#include "ui/competitors/competitors_rows.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/loading/nation_set.h"
#include "ui/pickers/picker_v2.h"

#include <string>

namespace CompetitorsRows {
namespace {

constexpr float Inset = 24;
constexpr float ToggleSize = 84;
constexpr float SmallButton = 110;

glm::vec4 Packed(uint32_t colour) { return ColorsLibrary::FromPacked(colour); }

glm::vec4 CardColour() { return ScreenPalette().card; }

// The row is its own card, so that its children are the numbered parts alone.
UiNode Row(GameObject* parent, const char* name) {
    UiNode row(GameObject::Create(std::string(name) + "(Clone)", parent));
    row.Object()->AddComponent<RectTransform>();
    row.Object()->AddComponent<UiImage>()->SetColor(CardColour());
    row.Size(0, RowHeight);
    return row;
}

// The insets come here as left, right, bottom, top, while Stretch takes left, bottom, right, top.
UiNode NameLabel(UiNode row, float left, float right, float bottom, float top, float size) {
    UiNode label = row.Label("Name", "", size, TextAnchor::MIDDLE_LEFT).Stretch(left, bottom, right, top);
    label.Get<Text>()->font = Font::Bold();
    return label;
}

// The check box at the row's left edge: its box shows the selection by colour.
void Toggle(UiNode row, const char* name) {
    // Anchor and pivot both sit at the middle of the left edge, so the box stays centred in
    // height, with (150 - 84) / 2 = 33 units above and below.
    UiNode toggle = row.Image(name, Packed(ThemeController::GetSecondaryColor()))
                        .Anchor({0, 0.5f})
                        .Pivot({0, 0.5f})
                        .Position(Inset, 0)
                        .Size(ToggleSize, ToggleSize);
    toggle.Object()->AddComponent<Button>();
    toggle.Object()->AddComponent<PickerV2>();
}

// The row's wide tap area over its texts; it draws nothing of its own.
void MainButton(UiNode row, float left, float right) {
    // The image is fully transparent but still gives the button an area to be tapped.
    row.Image("Main", glm::vec4(1, 1, 1, 0)).Stretch(left, 0, right, 0).Object()->AddComponent<Button>();
}

// `fromRight` is the distance from the row's right edge to the button's right edge; it is negated
// because x grows to the right.
UiNode SideButton(UiNode row, const char* name, const char* glyph, glm::vec4 fill, glm::vec4 ink, float fromRight) {
    UiNode button = row.Button(name, glyph, fill, 52)
                        .Anchor({1, 0.5f})
                        .Pivot({1, 0.5f})
                        .Position(-fromRight, 0)
                        .Size(SmallButton, SmallButton);
    button.Find("Text").Color(ink);
    return button;
}

// 0 name, 1 divider, 2 and 3 spacers, 4 toggle, 5 main, 6 delete, 7 rename, 8 name input.
GameObject* BuildListRow(GameObject* parent) {
    UiNode card = Row(parent, ListRowTemplate);
    const float textLeft = Inset + ToggleSize + Inset;
    // Room for two buttons and three insets: 220 + 72 = 292.
    const float buttonsRight = 2 * SmallButton + 3 * Inset;
    NameLabel(card, textLeft, buttonsRight, 0, 0, 46);
    card.Image("Divider", Packed(ThemeController::GetSecondaryColor()))
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, 2);
    // The two empty spacers only hold indices 2 and 3, so that the toggle lands on ListToggle, 4.
    card.Node("Spacer").Size(0, 0);
    card.Node("Spacer2").Size(0, 0);
    Toggle(card, "Toggle");
    // Half an inset keeps the tap area clear of its neighbours: it starts at 120, past the
    // toggle's edge at 108, and ends 280 from the right, short of the rename button's edge at 268.
    MainButton(card, textLeft - Inset / 2, buttonsRight - Inset / 2);
    SideButton(card, "Delete", "\u2715", Packed(ColorsLibrary::red), Packed(ColorsLibrary::white), Inset);
    // Sits left of the delete button: 24 + 110 + 24 = 158 from the row's right edge.
    SideButton(card, "Rename", "\u270E", Packed(ThemeController::GetTextColor()), CardColour(),
               2 * Inset + SmallButton);
    // Spans the same width as the name, and as the last child lies over both the name and the tap
    // area.
    card.InputField("NameInput", "", 40).Stretch(textLeft, 30, buttonsRight, 30);
    return card;
}

// 0 name, 1 divider, 2 spacer, 3 player type, 4 flag, 5 toggle, 6 main, 7 delete.
GameObject* BuildCompetitorRow(GameObject* parent) {
    UiNode card = Row(parent, CompetitorRowTemplate);
    const float flagLeft = Inset + ToggleSize + Inset;
    // The text starts after toggle and flag, at 132 + 96 + 24 = 252.
    const float textLeft = flagLeft + 96 + Inset;
    const float buttonsRight = SmallButton + 2 * Inset;
    // Measured from the row's bottom, the name takes 56 to 134 and the type label below it 16 to
    // 60.
    NameLabel(card, textLeft, buttonsRight, 56, 16, 44);
    card.Image("Divider", Packed(ThemeController::GetSecondaryColor()))
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, 2);
    card.Node("Spacer").Size(0, 0);
    card.Label("Type", "", 30, TextAnchor::MIDDLE_LEFT).Stretch(textLeft, 16, buttonsRight, 90);
    // Picture and caption are nested inside this node, so the flag takes up a single index of the
    // card. The picture's 60 units and the caption's 36 hanging under it fill the 96 of height.
    UiNode flag = card.Node("Flag").Anchor({0, 0.5f}).Pivot({0, 0.5f}).Position(flagLeft, 0).Size(96, 96);
    UiNode picture = flag.Image("NationValue", glm::vec4(1)).Anchor({0.5f, 1}).Pivot({0.5f, 1}).Size(96, 60);
    picture.Label("NationValueDesc", "", 26).Anchor({0.5f, 0}).Pivot({0.5f, 1}).Size(96, 36);
    flag.Object()->AddComponent<NationSet>();
    Toggle(card, "Toggle");
    // Starts left of the flag, so a tap on the flag counts as a tap on the row.
    MainButton(card, flagLeft - Inset / 2, buttonsRight - Inset / 2);
    SideButton(card, "Delete", "\u2715", Packed(ColorsLibrary::red), Packed(ColorsLibrary::white), Inset);
    return card;
}

}  // namespace

GameObject* Child(GameObject& row, int index) {
    if (index < 0) return nullptr;
    const auto& children = row.transform.Children();
    // The size is cast to int so that the comparison stays signed. A competitor row has eight
    // children, so asking it for ListInput, 8, gives null.
    return index < static_cast<int>(children.size()) ? &children[static_cast<size_t>(index)]->Owner() : nullptr;
}

void RegisterTemplates() {
    Templates::Register(ListRowTemplate, BuildListRow);
    Templates::Register(CompetitorRowTemplate, BuildCompetitorRow);
}

}  // namespace CompetitorsRows
