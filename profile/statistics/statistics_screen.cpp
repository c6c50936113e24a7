#include "profile/statistics/statistics_screen.h"

#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "profile/statistics/populate_grid_stats.h"
#include "ui/buttons/pass_es.h"
#include "ui/navigation/gestures_detector.h"
#include "ui/navigation/navigation.h"
#include "ui/pickers/leaderboard_section_picker.h"
#include "ui/pickers/tab_look.h"
#include "ui/widgets/screen_header.h"

#include <iterator>
#include <limits>
#include <vector>

namespace StatisticsScreen {
namespace {

using namespace ScreenHeader;

constexpr float HeadingHeight = 80;
// Small enough for "JUMPS" in its narrow column.
constexpr float HeadingFont = 30;
constexpr float TabHeight = 120;
// The tabs stand in a column at the left in landscape, so that the sections keep the height.
constexpr float SideTabWidth = 300;

void OwnStatistics(UiNode holder) {
    const glm::vec4 ink = TextColour();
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
}

// What the game's server would fill says that the game plays without one.
void Offline(UiNode holder) {
    UiNode card = holder.Image("Offline", CardColour()).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 280);
    card.Label("Title", "<b>OFFLINE MODE</b>", 48).Anchors({0, 0.5f}, {1, 1}).Size(0, 0).Color(TextColour());
    card.Label("Text", Navigation::NotAvailable, 40).Anchors({0, 0}, {1, 0.5f}).Size(0, 0).Color(TextColour());
}

void Tabs(UiNode body, bool landscape) {
    const std::vector<const char*> labels(std::begin(TabLabels), std::end(TabLabels));
    const float count = static_cast<float>(labels.size());
    const float top = -(Height + Gap);
    UiNode bar = landscape
                     ? TabLook::BuildBar(body, labels, {SideTabWidth, TabHeight}, Gap, CardColour(), TextColour(), true)
                     : TabLook::BuildBar(body, labels, {(1080 - 2 * Margin - (count - 1) * Gap) / count, TabHeight},
                                         Gap, CardColour(), TextColour());
    bar.Anchor({landscape ? 0.0f : 0.5f, 1}).Pivot({landscape ? 0.0f : 0.5f, 1}).Position(0, top);
}

}  // namespace

GameObject* Build(bool online) {
    const bool landscape = Screen::Width() > Screen::Height();
    UiNode canvas = ScreenHeader::Canvas(CanvasName, landscape);
    ScreenHeader::Build(canvas, "STATISTICS");
    UiNode body = canvas.Node("Body").Stretch(Margin, Margin, Margin, Margin);
    Tabs(body, landscape);
    const float top = Height + Gap + (landscape ? 0 : TabHeight + Gap);
    const float left = landscape ? SideTabWidth + Gap : 0;
    UiNode sections = body.Node("Sections").Stretch(left, 0, 0, top);
    UiNode leaders = sections.Node("LeaderboardHolder").Stretch();
    UiNode records = sections.Node("RecordsHolder").Stretch();
    OwnStatistics(sections.Image("StatsHolder", CardColour()).Stretch());
    if (!online) {
        Offline(leaders);
        Offline(records);
    }
    // Over the sections, so that a swipe anywhere on them turns; a tap goes on to what lies beneath.
    UiNode field = body.Image(SwipeFieldName, glm::vec4(1, 1, 1, 0)).Stretch(left, 0, 0, top);
    // Beneath lie buttons, not a list that drags: a press that stays put is a tap however long it
    // lasts, as a slow device draws a quick one.
    field.Object()->AddComponent<GesturesDetector>()->tapSeconds = std::numeric_limits<double>::infinity();
    field.Object()->AddComponent<PassES>();
    auto* picker = body.Find("TabBar").Object()->AddComponent<LeaderboardSectionPicker>();
    // Offline the player's own statistics are all there is to see.
    if (!online) picker->openAtStart = LeaderboardSectionPicker::LeaderboardSections::MY;
    return canvas.Object();
}

}  // namespace StatisticsScreen
