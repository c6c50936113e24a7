/*
 * Builds the whole inventory canvas in code: a header, one scrolling page per kind and a bar of
 * tabs. The pages and the tabs are both made by walking Tabs, so a page and its tab share one
 * index, which is also the number of the item kind. The pages stay empty here; PopulateInventory
 * later finds them by their position under "Sections" and looks for the node "Content" in each, so
 * these names and their order must hold.
 */
#include "profile/inventory/inventory_screen.h"

#include "engine/platform/screen.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "profile/inventory/populate_inventory.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/widgets/notification_badge.h"
#include "ui/widgets/screen_header.h"

#include <algorithm>
#include <iterator>

namespace InventoryScreen {
namespace {

using namespace ScreenHeader;

constexpr float TabBarHeight = 130;

struct Colours {
    glm::vec4 card = CardColour();
    glm::vec4 text = TextColour();
};

void TabBar(UiNode canvas, const Colours& colours, float width) {
    UiNode bar = canvas.HorizontalList("TabBar", Gap)
                     .Anchors({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Size(-2 * Margin, TabBarHeight)
                     .Position(0, -(Margin + Height + Gap));
    // Four tabs leave three gaps between them, and what remains of the width is split evenly.
    const float tabWidth = (width - 3 * Gap) / 4;
    // Paired with Tabs by index, so both lists must keep the same order.
    constexpr NotificationDot Dots[] = {NotificationDot::INVENTORY_TROPHIES, NotificationDot::INVENTORY_BADGES,
                                        NotificationDot::INVENTORY_REWARDS, NotificationDot::INVENTORY_ITEMS};
    for (size_t i = 0; i < std::size(Tabs); ++i) {
        const char* label = Tabs[i];
        // The tab's colour set tints the line under its label: green on the open tab.
        UiNode tab = bar.Image(label, colours.card).Size(tabWidth, TabBarHeight);
        UiNode line = tab.Image("Indicator", glm::vec4(1)).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 10);
        tab.Object()->AddComponent<Button>()->SetTargetGraphic(line.Get<UiImage>());
        tab.Label("Text", Bold(label), 38).Stretch(0, 10, 0, 0).Color(colours.text);
        // The count of the kind's items not opened yet.
        NotificationBadge::Build(tab, Dots[i]);
    }
    bar.Object()->AddComponent<SectionPickerManager>()->SetPickerType(SectionPickerType::INVENTORY, 4);
}

// One page: a vertical scroll over a content area as wide as three cards, scaled to fit the page.
void Page(UiNode pages, const char* name, float width) {
    // A page 780 wide gives 780 / 1040 = 0.75; a page wider than the content keeps 1, so cards are
    // never enlarged.
    const float scale = std::min(1.0f, width / PopulateInventory::ContentWidth);
    UiNode page = pages.Node(name).Stretch();
    UiNode fit = page.Node("Fit").Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 1}).Scale(scale);
    fit.Size(PopulateInventory::ContentWidth, 0);
    UiNode scroll = fit.ScrollView("Scroll", true, true).Stretch();
    scroll.Get<ScrollRect>()->horizontal = false;
    // Pinned to the top left because card positions are measured from there. The height starts at
    // 0 and grows as PopulateInventory adds cards.
    scroll.Find("Viewport/Content")
        .Anchors({0, 1}, {0, 1})
        .Pivot({0, 1})
        .Position(0, 0)
        .Size(PopulateInventory::ContentWidth, 0);
}

}  // namespace

GameObject* Build() {
    const bool landscape = Screen::Width() > Screen::Height();
    const float width = (landscape ? 1920 : 1080) - 2 * Margin;
    const Colours colours;
    UiNode canvas = ScreenHeader::Canvas(PopulateInventory::CanvasName, landscape);
    ScreenHeader::Build(canvas, "INVENTORY");
    // The top inset clears the tab bar: the bar starts at Margin + Height + Gap, is TabBarHeight
    // tall, and one more Gap follows it.
    UiNode sections = canvas.Node("Sections").Stretch(Margin, Margin, Margin, Margin + Height + 2 * Gap + TabBarHeight);
    for (const char* tab : Tabs) Page(sections, tab, width);
    TabBar(canvas, colours, width);
    return canvas.Object();
}

}  // namespace InventoryScreen
