#include "ui/competitors/competitors_screen.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/competitors/competitors_rows.h"
#include "ui/competitors/functions_testing.h"
#include "ui/competitors/populate_grid_competitors.h"
#include "ui/competitors/populate_grid_competitors_lists.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/lists_section_picker.h"

#include <string>

namespace CompetitorsScreen {
namespace {

constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float TabHeight = 120;
constexpr float Gap = 24;
constexpr float ButtonHeight = 140;
// Where a picker's grids start below the top of the window's content area (which the window
// raises by 120), clear of the close button and the title beside it.
constexpr float PickerTop = 290;
constexpr float ContentRaise = 120;

using Palette = ScreenPalette;

UiNode ActionButton(UiNode parent, const char* name, const std::string& label, glm::vec4 fill, glm::vec4 ink,
                    bool named) {
    UiNode button = parent.Button(name, Bold(label), fill, 44);
    button.Find("Text").Color(ink);
    button.Get<Button>()->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    if (named) button.Object()->AddComponent<ButtonListener>();
    return button;
}

// A scroll view whose content is the column of a grid's rows.
UiNode Grid(UiNode page, float bottom, float top) {
    UiNode view = page.ScrollView("Scroll View").Stretch(0, bottom, 0, top);
    UiNode content = view.Find("Viewport/Content");
    content.Get<VerticalLayoutGroup>()->spacing = 12;
    return content;
}

// The left (side 0) or right (side 1) half of the parent's width, a gap between the two; standing
// on the parent's bottom edge, or over its whole height when `height` is 0.
UiNode& Half(UiNode& node, int side, float height) {
    const float x = 0.5f * static_cast<float>(side);
    return node.Anchors({x, 0}, {x + 0.5f, height == 0 ? 1.0f : 0.0f})
        .Pivot({static_cast<float>(side), 0})
        .Size(-Gap / 2, height)
        .Position(0, 0);
}

// A strip along the parent's top edge from `left` to the right edge.
UiNode& TopStrip(UiNode& node, float left, float top, float height) {
    return node.Anchors({0, 1}, {1, 1}).Pivot({0, 1}).Size(-left, height).Position(left, -top);
}

// Each tab: a card with its label and a line along its top edge that lights on the open tab.
void TabBar(UiNode parent, const Palette& colors, float left, float top) {
    UiNode bar = parent.Node("TabBar");
    TopStrip(bar, left, top, TabHeight);
    int side = 0;
    for (const char* label : {"LISTS", "PLAYERS"}) {
        UiNode tab = bar.Image(label, colors.card);
        Half(tab, side++, 0);
        UiNode line = tab.Image("Indicator", glm::vec4(1)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 12);
        tab.Object()->AddComponent<Button>()->SetTargetGraphic(line.Get<UiImage>());
        tab.Label("Text", Bold(label), 44).Stretch(0, 0, 0, 12).Color(colors.text);
    }
}

void ListsPage(UiNode page, const Palette& colors) {
    UiNode content = Grid(page, ButtonHeight + Gap, 0);
    ActionButton(page, "AddListButton", "+ NEW LIST", colors.accent, colors.onAccent, true)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Size(0, ButtonHeight);
    content.Object()->AddComponent<PopulateGridCompetitorsLists>();
}

// The page's buttons sit on the page itself: the grid finds them three levels above its content.
void PlayersPage(UiNode page, const Palette& colors) {
    constexpr float BackWidth = 260;
    ActionButton(page, "BackToListsButton", "\u2039 LISTS", colors.card, colors.text, false)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(BackWidth, TabHeight);
    UiNode title = page.Label("Title", "", 44, TextAnchor::MIDDLE_LEFT);
    TopStrip(title, BackWidth + Gap, 0, TabHeight).Color(colors.text).Get<Text>()->font = Font::Bold();
    UiNode content = Grid(page, ButtonHeight + Gap, TabHeight + Gap);
    UiNode add = ActionButton(page, "AddPlayerButton", "+ NEW PLAYER", colors.accent, colors.onAccent, true);
    Half(add, 0, ButtonHeight);
    UiNode load = ActionButton(page, "LoadListTemplateButton", "LOAD LIST", colors.card, colors.text, true);
    Half(load, 1, ButtonHeight);
    content.Object()->AddComponent<PopulateGridCompetitors>();
}

// The tab bar and the two pages below `parent`, the bar's left edge at `left` and its top at `top`.
void Pages(UiNode parent, const Palette& colors, float left, float top) {
    TabBar(parent, colors, left, top);
    UiNode sections = parent.Node("Sections").Stretch(0, 0, 0, top + TabHeight + Gap);
    ListsPage(sections.Node("Lists").Stretch(), colors);
    PlayersPage(sections.Node("Players").Stretch(), colors);
    parent.Find("TabBar").Object()->AddComponent<ListsSectionPicker>();
}

GameObject* BuildPicker(GameObject* parent) {
    UiNode root(GameObject::Create(std::string(FunctionsTesting::ScreenCanvas) + "(Clone)", parent));
    root.Object()->AddComponent<RectTransform>();
    root.Stretch(Gap, Gap - ContentRaise, Gap, PickerTop);
    Pages(root, Palette(), 0, 0);
    return root;
}

}  // namespace

GameObject* Build() {
    const Palette colors;
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::OrientedCanvas(FunctionsTesting::ScreenCanvas, 0, !landscape);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    canvas.Image("Background", colors.background).Stretch();
    // In landscape the lists stand in a column of a comfortable reading width.
    const float side = landscape ? 360 : Margin;
    UiNode body = canvas.Node("Body").Stretch(side, Margin, side, Margin);
    ActionButton(body, "BackButton", "\u2039 BACK", colors.card, colors.text, true)
        .Anchor({0, 1})
        .Pivot({0, 1})
        .Size(240, TabHeight);
    Pages(body, colors, 240 + Gap, 0);
    return canvas.Object();
}

void RegisterTemplates() {
    CompetitorsRows::RegisterTemplates();
    Templates::Register(PickerTemplate, BuildPicker);
}

}  // namespace CompetitorsScreen
