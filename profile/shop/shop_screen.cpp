/*
 * Builds the coin shop canvas from the item tables, for one screen orientation and one set of
 * colours. Build makes the canvas, the header and a scroll view, then appends section titles and
 * card rows to the scrolling column. The vertical layout group stacks children, so the order of
 * the calls is the order on screen. Cards splits a table into rows and Card lays out one item with
 * its buy button. Nothing is kept between calls; the finished canvas object goes back to the
 * caller.
 */
#include "profile/shop/shop_screen.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/screen_palette.h"
#include "profile/shop/button_manager.h"
#include "profile/shop/shop_items.h"
#include "profile/wallet/coin_text.h"
#include "ui/navigation/info_tip_adder.h"
#include "ui/widgets/screen_header.h"

#include <span>
#include <string>

namespace ShopScreen {
namespace {

using namespace ScreenHeader;

constexpr float Padding = 24;
constexpr float BuyWidth = 200;
constexpr float BuyHeight = 120;
constexpr float SectionHeight = 120;

UiNode BoldLabel(UiNode parent, const char* name, const std::string& text, float size, glm::vec4 colour) {
    UiNode label = parent.Label(name, text, size, TextAnchor::MIDDLE_LEFT).Color(colour);
    label.Get<Text>()->font = Font::Bold();
    return label;
}

// The card's node takes the name item.card, the key by which the purchase is bound, so renaming an
// item in the table also changes which purchase its button stands for. The column and the number
// of columns give the share of the row's width: column 1 of 2 spans 0.5 to 1.
void Card(UiNode row, const ShopItem& item, int column, int columns, const ScreenPalette& colours) {
    const float from = static_cast<float>(column) / static_cast<float>(columns);
    const float to = static_cast<float>(column + 1) / static_cast<float>(columns);
    // Half a gap off each side that has a neighbour.
    const float left = column > 0 ? Gap / 2 : 0;
    const float right = column + 1 < columns ? Gap / 2 : 0;
    // The card is stretched between its anchors, so its size is a correction to that span. The
    // left card of two gives up Gap / 2 on its right and moves left by Gap / 4, which keeps its
    // outer edge flush with the row.
    UiNode card = row.Image(item.card, colours.card).Anchors({from, 0}, {to, 1}).Pivot({0.5f, 0.5f});
    card.Size(-(left + right), 0).Position((left - right) / 2, 0);
    // Room kept free for the buy button: 24 + 200 + 24 = 248. With the left padding each text is
    // 272 narrower than its card and cannot run under the button.
    const float textRight = Padding + BuyWidth + Padding;
    BoldLabel(card, "Title", item.title, 44, colours.text)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0, 1})
        .Size(-(Padding + textRight), 60)
        .Position(Padding, -Padding);
    card.Label("Detail", item.detail, 36, TextAnchor::MIDDLE_LEFT)
        .Color(colours.text)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0, 1})
        .Size(-(Padding + textRight), 50)
        .Position(Padding, -(Padding + 64));
    BoldLabel(card, "Price", CoinText::Prefix + CoinText::Grouped(item.price), 44, colours.text)
        .Anchors({0, 0}, {1, 0})
        .Pivot({0, 0})
        .Size(-(Padding + textRight), 60)
        .Position(Padding, Padding);
    UiNode buy = card.Button(BuyButton, Bold("BUY"), colours.accent, 44)
                     .Anchor({1, 0.5f})
                     .Pivot({1, 0.5f})
                     .Size(BuyWidth, BuyHeight)
                     .Position(-Padding, 0);
    buy.Find("Text").Color(colours.onAccent);
    // The component sits on the button and not on the card, one level below the node that carries
    // the item's name.
    buy.Object()->AddComponent<ButtonManager>();
}

// The items `columns` a row, filled column by column, so that side by side the single codes stand
// beside the multi codes of the same number.
void Cards(UiNode column, const char* name, std::span<const ShopItem> items, int columns,
           const ScreenPalette& colours) {
    const int count = static_cast<int>(items.size());
    // Rounds up, so a last, partly filled row still gets its node: 5 items in 2 columns need 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    for (int r = 0; r < rows; ++r) {
        UiNode row = column.Node(std::string(name) + std::to_string(r + 1)).Size(0, CardHeight);
        // With 6 codes in 2 columns there are 3 rows, and row 0 takes items 0 and 3, the single
        // and the multi code up to 1. The second condition ends a row early when the last column
        // is short.
        for (int c = 0; c < columns && c * rows + r < count; ++c)
            Card(row, items[static_cast<size_t>(c * rows + r)], c, columns, colours);
    }
}

UiNode Section(UiNode column, const char* name, const char* title, const ScreenPalette& colours) {
    UiNode section = column.Node(name).Size(0, SectionHeight);
    // Leaves a square of SectionHeight plus a gap free at the right, where the codes section puts
    // its tip button.
    BoldLabel(section, "Title", title, 48, colours.text).Stretch(0, 0, SectionHeight + Gap, 0);
    return section;
}

}  // namespace

GameObject* Build() {
    // A square screen counts as portrait.
    const bool landscape = Screen::Width() > Screen::Height();
    const ScreenPalette colours;
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    ScreenHeader::Build(canvas, "SHOP");
    UiNode items = canvas.ScrollView("Items").Stretch(Margin, Margin, Margin, Margin + Height + Gap);
    UiNode column = items.Find("Viewport/Content");
    column.Get<VerticalLayoutGroup>()->spacing = Gap;
    Section(column, "AttemptsSection", "RECORD ATTEMPTS", colours);
    Cards(column, "AttemptsRow", ShopItems::AttemptPacks, landscape ? 2 : 1, colours);
    UiNode codes = Section(column, "CodesSection", "CUSTOM TROPHY CODES", colours);
    UiNode tip = codes.Button(InfoTipAdder::CodeTipButton, Bold("?"), colours.card, 56)
                     .Anchor({1, 0.5f})
                     .Pivot({1, 0.5f})
                     .Size(SectionHeight, SectionHeight);
    tip.Find("Text").Color(colours.text);
    tip.Object()->AddComponent<InfoTipAdder>();
    Cards(column, "CodesRow", ShopItems::TrophyCodes, landscape ? 2 : 1, colours);
    return canvas.Object();
}

}  // namespace ShopScreen
