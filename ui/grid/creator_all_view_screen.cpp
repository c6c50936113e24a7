/*
 * Builds the canvas of a screen with a header, two tabs, one page for each tab and a button for
 * creating a new hill. Build measures the screen once and passes the orientation to the parts that
 * depend on it, so the layout is fixed from then on. The header and tab bar hang from the top edge
 * and the new hill button from the bottom, while the pages fill the space between, all spaced by
 * the constants below. The section picker is attached to the tab bar at the end.
 */
#include "ui/grid/creator_all_view_screen.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "ui/grid/hill_grid_layout.h"
#include "ui/grid/hill_item_template.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/button_listener.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/hill_creator_all_section_picker.h"

#include <string>

namespace CreatorAllViewScreen {
namespace {

constexpr float Margin = 48;
constexpr float HeaderHeight = 120;
constexpr float TabHeight = 120;
constexpr float Gap = 24;
constexpr float ButtonHeight = 140;
constexpr float BackWidth = 240;

using Palette = ScreenPalette;

// The pressed colour is a light grey that slightly darkens the button whatever its fill, so
// callers need not supply a pressed shade.
UiNode ActionButton(UiNode parent, const char* name, const std::string& label, glm::vec4 fill, glm::vec4 ink) {
    UiNode button = parent.Button(name, Bold(label), fill, 44);
    button.Find("Text").Color(ink);
    button.Get<Button>()->colors.pressedColor = glm::vec4(0.85f, 0.85f, 0.85f, 1);
    return button;
}

void Header(UiNode body, const Palette& colors) {
    UiNode back = ActionButton(body, "BackButton", "\u2039 BACK", colors.card, colors.text)
                      .Anchor({0, 1})
                      .Pivot({0, 1})
                      .Size(BackWidth, HeaderHeight);
    // The back-key chain leads home from here.
    back.Object()->AddComponent<ButtonListener>();
    // The anchors span the full width, so the size is relative to it: the title is 240 + 24 = 264
    // narrower than the body and starts 264 from the left, just past the back button and its gap.
    UiNode title = body.Label("Title", Title, 56, TextAnchor::MIDDLE_LEFT)
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0, 1})
                       .Size(-(BackWidth + Gap), HeaderHeight)
                       .Position(BackWidth + Gap, 0)
                       .Color(colors.text);
    title.Get<Text>()->font = Font::Bold();
}

// Each tab: a card with its label and a line along its top edge that lights on the open tab.
void TabBar(UiNode body, const Palette& colors) {
    UiNode bar = body.Node("TabBar")
                     .Anchors({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Size(0, TabHeight)
                     .Position(0, -(HeaderHeight + Gap));
    int side = 0;
    for (const char* label : {"ONLINE HILLS", "MY HILLS"}) {
        // The first tab spans 0 to 0.5 of the bar and the second 0.5 to 1. Each is 12 narrower
        // than its half and pivots on its outer edge, so the outer edges stay flush and a gap of
        // 24 opens in the middle.
        const float x = 0.5f * static_cast<float>(side);
        UiNode tab = bar.Image(label, colors.card)
                         .Anchors({x, 0}, {x + 0.5f, 1})
                         .Pivot({static_cast<float>(side), 0.5f})
                         .Size(-Gap / 2, 0);
        ++side;
        UiNode line = tab.Image("Indicator", glm::vec4(1)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 12);
        // The button tints its target graphic, so its state colours show on the line and leave the
        // card as it is. The line is plain white to let those colours through unchanged.
        tab.Object()->AddComponent<Button>()->SetTargetGraphic(line.Get<UiImage>());
        tab.Label("Text", Bold(label), 44).Stretch(0, 0, 0, 12).Color(colors.text);
    }
}

// The online hills come from the server; offline the page says so.
void OnlinePage(UiNode page, const Palette& colors) {
    // The card's two labels are anchored to its upper and lower halves, so each gets 140 of the
    // 280.
    UiNode card = page.Image("Offline", colors.card).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 280);
    card.Label("Title", Bold("OFFLINE MODE"), 48).Anchors({0, 0.5f}, {1, 1}).Size(0, 0).Color(colors.text);
    card.Label("Text", Navigation::NotAvailable, 40).Anchors({0, 0}, {1, 0.5f}).Size(0, 0).Color(colors.text);
}

void PlayerPage(UiNode page, bool landscape) {
    UiNode view = page.ScrollView("Scroll View").Stretch();
    const int columns = landscape ? 3 : 2;
    // There is one gap fewer than there are columns: three columns take three cell widths plus 2 ×
    // 24 = 48.
    const float width = HillItem::CellSize.x * static_cast<float>(columns) + Gap * static_cast<float>(columns - 1);
    HillGridLayout::Build(view.Find("Viewport/Content"), PopulateGrid::PickerType::CREATOR_ALL, columns, width, Gap);
}

// The screen's primary action: full width at the bottom in portrait, at the right in landscape.
void NewVenue(UiNode body, const Palette& colors, bool landscape) {
    // The holder alone carries the placement for each orientation; the button inside just
    // stretches to fill it.
    UiNode holder = body.Node("AddNewHill");
    if (landscape)
        holder.Anchor({1, 0}).Pivot({1, 0}).Size(640, ButtonHeight);
    else
        holder.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, ButtonHeight);
    UiNode button = ActionButton(holder, "Button", NewVenueLabel, colors.accent, colors.onAccent).Stretch();
    button.Get<Button>()->onClick.AddPersistentListener([] {
        Navigation::Open(ScenesNumeration::CreatorScene, [](ManageLevel& level) { level.RunCreatorBuildNewHill(); });
    });
}

}  // namespace

GameObject* Build() {
    const Palette colors;
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = UiNode::OrientedCanvas(CanvasName, 0, !landscape);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    canvas.Image("Background", colors.background).Stretch();
    UiNode body = canvas.Node("Body").Stretch(Margin, Margin, Margin, Margin);
    Header(body, colors);
    TabBar(body, colors);
    // The pages start 120 + 24 + 120 + 24 = 288 below the top of the body and end 140 + 24 = 164
    // above its bottom. The bottom inset is kept in landscape too, where the button takes only
    // part of the width.
    const float top = HeaderHeight + Gap + TabHeight + Gap;
    UiNode sections = body.Node("Sections").Stretch(0, ButtonHeight + Gap, 0, top);
    // Both pages fill the same rectangle, so they overlap unless one of them is hidden.
    OnlinePage(sections.Node("OnlineHills").Stretch(), colors);
    PlayerPage(sections.Node("PlayerHills").Stretch(), landscape);
    NewVenue(body, colors, landscape);
    // The bar is looked up by the name given in TabBar, so that call must come first and the two
    // names must match.
    body.Find("TabBar").Object()->AddComponent<HillCreatorAllSectionPicker>();
    return canvas.Object();
}

}  // namespace CreatorAllViewScreen
