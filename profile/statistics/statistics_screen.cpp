#include "profile/statistics/statistics_screen.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "profile/statistics/populate_grid_stats.h"
#include "ui/widgets/screen_header.h"

namespace StatisticsScreen {
namespace {

constexpr float HeadingHeight = 80;
// Small enough for "JUMPS" in its narrow column.
constexpr float HeadingFont = 30;

}  // namespace

GameObject* Build() {
    using namespace ScreenHeader;
    const bool landscape = Screen::Width() > Screen::Height();
    const glm::vec4 ink = TextColour();
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    ScreenHeader::Build(canvas, "STATISTICS");

    UiNode holder = canvas.Image("StatsHolder", CardColour()).Stretch(Margin, Margin, Margin, Margin + Height + Gap);
    UiNode headings(StatsRow::Make(holder));
    headings.Position(0, -8).Size(0, HeadingHeight);
    headings.Object()->SetName("Headings");
    StatsRow::Fill(*headings.Object(), {"HILL", "JUMPS", "MY BEST", "HILL RECORD"});
    for (const char* column : StatsRow::Columns) {
        auto* label = headings.Find(column).Get<Text>();
        label->font = Font::Bold();
        label->fontSize = HeadingFont;
        label->SetColor(ink * glm::vec4(1, 1, 1, 0.7f));
    }
    holder.Image("Rule", ink * glm::vec4(1, 1, 1, 0.25f))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Size(-32, 3)
        .Position(0, -(8 + HeadingHeight));
    UiNode table = holder.ScrollView("Table").Stretch(0, 16, 0, 8 + HeadingHeight + 8);
    UiNode content = table.Find("Viewport/Content");
    content.Object()->AddComponent<PopulateGridStats>();
    return canvas.Object();
}

}  // namespace StatisticsScreen
