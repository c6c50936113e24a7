/*
 * Builds a canvas with a header, two scrolling hill lists and a bottom row of three buttons, all
 * placed by arithmetic on a 1920 by 1080 or 1080 by 1920 layout. Build picks the orientation,
 * works out the space left between header and buttons, and hands each ListCard its insets. The two
 * lists differ in the picker type given to their grid, which decides what a tap does there. No
 * state is kept here, so a turn of the device simply runs Build again.
 */
#include "ui/grid/season_config_screen.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/screen_palette.h"
#include "ui/grid/hill_grid_layout.h"
#include "ui/grid/populate_grid.h"
#include "ui/layout/rebuild_on_turn.h"
#include "ui/navigation/button_listener.h"
#include "ui/widgets/screen_header.h"

#include <array>
#include <utility>

namespace SeasonConfigScreen {
namespace {

constexpr float Margin = ScreenHeader::Margin;
constexpr float HeaderHeight = ScreenHeader::Height;
constexpr float Gap = ScreenHeader::Gap;
constexpr float ButtonHeight = 120;
constexpr float CaptionHeight = 64;

using Palette = ScreenPalette;

// A captioned card over the rectangle given by its insets, holding the scrolling grid of one list.
void ListCard(UiNode canvas, const char* name, const char* caption, PopulateGrid::PickerType type,
              std::array<float, 4> insets, int columns, float width, const Palette& colors) {
    // The order is left, bottom, right, top, each a distance inward from the canvas edge, not a
    // coordinate.
    const auto [left, bottom, right, top] = insets;
    UiNode card = canvas.Image(std::string(name) + "Card", colors.card).Stretch(left, bottom, right, top);
    card.Label("Caption", Bold(caption), 44)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(0, CaptionHeight)
        .Position(0, -Gap / 2)
        .Color(colors.text);
    // The scroll view is a sibling of the card, not its child, so that the grid paths in the
    // header start at the canvas. Its top inset begins where the caption ends: half a gap plus the
    // caption's height below the card's top.
    UiNode hills = canvas.ScrollView(name).Stretch(left, bottom, right, top + CaptionHeight + Gap / 2);
    UiNode grid = HillGridLayout::Build(hills.Find("Viewport/Content"), type, columns, width, Gap);
    grid.Get<GridLayoutGroup>()->padding.top = Gap / 2;
}

void ListButtons(UiNode canvas, float width, const Palette& colors) {
    // With anchors at both sides the width is relative to the canvas, so the negative size leaves
    // one margin on each side.
    UiNode row = canvas.Node(ButtonsPath).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Margin, ButtonHeight);
    row.Position(0, Margin);
    // Three buttons and two gaps fill the row exactly: the last starts at 2 * (each + Gap) and
    // ends at its right edge.
    const float each = (width - 2 * Margin - 2 * Gap) / 3;
    const std::array<std::pair<const char*, const char*>, 3> buttons = {
        {{"TCDelAll", "CLEAR"}, {"TCShuffle", "SHUFFLE"}, {"TCAddAll", "ADD ALL"}}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Only the last button, ADD ALL, gets the accent colours.
        const bool primary = i + 1 == buttons.size();
        UiNode button = row.Button(buttons[i].first, Bold(buttons[i].second), primary ? colors.accent : colors.card, 44)
                            .Anchor({0, 0.5f})
                            .Pivot({0, 0.5f})
                            .Size(each, ButtonHeight)
                            .Position(static_cast<float>(i) * (each + Gap), 0);
        button.Find("Text").Color(primary ? colors.onAccent : colors.text);
        button.Object()->AddComponent<ButtonListener>();
    }
}

}  // namespace

GameObject* Build() {
    using Type = PopulateGrid::PickerType;
    const Palette colors;
    const bool landscape = RebuildOnTurn::Landscape();
    const float width = landscape ? 1920 : 1080;
    const float height = landscape ? 1080 : 1920;
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    RebuildOnTurn::Watch(*canvas.Object(), "CanvasSeasonConfigLeaving", [] { Build(); });
    ScreenHeader::Build(canvas, "HILLS");
    ListButtons(canvas, width, colors);

    const float top = Margin + HeaderHeight + Gap;
    const float bottom = Margin + ButtonHeight + Gap;
    // In both layouts `half` is one list's share after the gap between them is taken out: a width
    // side by side, a height when stacked. Stacked lists keep the full inner width and so use two
    // columns instead of one.
    if (landscape) {
        // Side by side: what may be picked on the left, what was picked on the right.
        const float half = (width - 2 * Margin - Gap) / 2;
        ListCard(canvas, "AllHills", "ALL HILLS", Type::SEASON, {Margin, bottom, Margin + half + Gap, top}, 1, half,
                 colors);
        ListCard(canvas, "Chosen", "PICKED HILLS", Type::SEASON_VIEW_ONLY, {Margin + half + Gap, bottom, Margin, top},
                 1, half, colors);
    } else {
        const float half = (height - top - bottom - Gap) / 2;
        const float inner = width - 2 * Margin;
        ListCard(canvas, "AllHills", "ALL HILLS", Type::SEASON, {Margin, bottom + half + Gap, Margin, top}, 2, inner,
                 colors);
        ListCard(canvas, "Chosen", "PICKED HILLS", Type::SEASON_VIEW_ONLY, {Margin, bottom, Margin, top + half + Gap},
                 2, inner, colors);
    }
    return canvas.Object();
}

}  // namespace SeasonConfigScreen
