// The leaderboards section: the selector of page and type at the top (at the left in landscape,
// over the player's own rank), the table of ten rows and the player's own rank and score.
#include "online/leaderboards/statistics_sections.h"

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_animator.h"
#include "online/leaderboards/leaderboard_controller.h"
#include "online/leaderboards/leaderboard_manager.h"
#include "online/leaderboards/section_parts.h"
#include "profile/statistics/button_manager_v5.h"

#include <array>
#include <string>

namespace StatisticsSections {
namespace {

using namespace SectionParts;

constexpr float SelectorHeight = 2 * StepperHeight + Gap;
constexpr float OwnHeight = 160;
constexpr float SideWidth = 660;
constexpr float RefreshWidth = 260;
constexpr float HeadingHeight = 64;
constexpr float NameWidth = 900;
// The columns' shares of a row: number, name, level, score.
constexpr std::array<float, 5> Edges = {0, 0.11f, 0.58f, 0.74f, 1};

// The name stays still while it fits; a longer one slides to show its end and back, further the
// wider it is.
void NameStates(UiAnimator& animator) {
    const std::pair<const char*, float> states[] = {
        {"StayName", 0}, {"ScrollName1", 60}, {"ScrollName2", 140}, {"ScrollName3", 240}};
    for (const auto& [name, shift] : states) {
        UiAnimationTrack track{.path = "", .property = UiAnimatedProperty::ANCHORED_POSITION, .keys = {}};
        if (shift == 0) {
            track.keys = {{0, glm::vec3(0)}};
            animator.AddState({.name = name, .length = 0, .loop = false, .tracks = {track}});
            continue;
        }
        track.keys = {
            {0, glm::vec3(0)}, {1.5f, glm::vec3(0)}, {3.5f, {-shift, 0, 0}}, {5, {-shift, 0, 0}}, {6, glm::vec3(0)}};
        animator.AddState({.name = name, .length = 6, .loop = true, .tracks = {track}});
    }
    animator.entryState = "StayName";
}

// Each of the ten rows takes a tenth of the table under its heading, whatever the screen's shape.
void Row(UiNode table, int number, float font) {
    const float top = 1 - static_cast<float>(number - 1) / 10, bottom = 1 - static_cast<float>(number) / 10;
    const glm::vec4 shade = number % 2 == 1 ? Backdrop() * glm::vec4(1, 1, 1, 0.5f) : glm::vec4(0);
    UiNode row = table.Image("Nr" + std::to_string(number), shade);
    row.Anchors({0, bottom}, {1, top});
    row.Rect().SetOffsetMin({0, -HeadingHeight * bottom});
    row.Rect().SetOffsetMax({0, -HeadingHeight * top});
    row.Object()->AddComponent<Button>();
    row.Object()->AddComponent<ButtonManagerv5>();
    Cell(row, "Number", Edges[0], Edges[1], font);
    UiNode view = row.Node("Scroll View").Anchors({Edges[1], 0}, {Edges[2], 1}).Size(-Inset, 0);
    UiNode viewport = view.Node("Viewport").Stretch();
    viewport.Object()->AddComponent<RectMask>();
    UiNode name = viewport.Label("ContentLine", "", font, TextAnchor::MIDDLE_LEFT);
    name.Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(NameWidth, 0).Position(0, 0).Color(Ink());
    NameStates(*name.Object()->AddComponent<UiAnimator>());
    Cell(row, "Level", Edges[2], Edges[3], font);
    Cell(row, "Score", Edges[3], Edges[4], font);
    // Read by the row's button, never shown.
    Cell(row, "UID", 0, 1, font).Scale(0);
}

void Table(UiNode table, float font) {
    // The headings stand in the table itself, where the score column's title is found by name.
    const std::pair<const char*, const char*> titles[] = {
        {"NumberTitle", "#"}, {"NameTitle", "PLAYER"}, {"LevelTitle", "LEVEL"}, {"RECORD", "SCORE"}};
    for (size_t i = 0; i < std::size(titles); ++i) {
        const TextAnchor align = i == 1 ? TextAnchor::MIDDLE_LEFT : TextAnchor::MIDDLE_RIGHT;
        UiNode label = table.Label(titles[i].first, titles[i].second, 32, align);
        label.Anchors({Edges[i], 1}, {Edges[i + 1], 1}).Pivot({0.5f, 1}).Size(-Inset, HeadingHeight);
        label.Color(Ink() * glm::vec4(1, 1, 1, 0.7f)).Get<Text>()->font = Font::Bold();
    }
    for (int number = 1; number <= 10; ++number) Row(table, number, font);
}

// The player's own rank line, level and score; in landscape the rank line takes two lines.
void Own(UiNode card, bool landscape) {
    const float split = landscape ? 0.4f : 0.5f;
    UiNode place = card.Label("YourPlace", "GLOBAL RANK: X OUT OF X", 36, TextAnchor::MIDDLE_LEFT);
    place.Anchors({0, split}, {1, 1}).Size(-2 * Inset, 0).Color(Ink()).Get<Text>()->font = Font::Bold();
    UiNode data = card.Node("PlayerData").Anchors({0, 0}, {1, split}).Size(-2 * Inset, 0);
    const std::pair<const char*, const char*> cells[] = {
        {"LevelCaption", "LEVEL"}, {"YourLevel", ""}, {"ScoreCaption", "SCORE"}, {"YourScore", ""}};
    const float shares[] = {0, 0.25f, 0.4f, 0.65f, 1};
    for (size_t i = 0; i < std::size(cells); ++i)
        data.Label(cells[i].first, cells[i].second, 36, TextAnchor::MIDDLE_LEFT)
            .Anchors({shares[i], 0}, {shares[i + 1], 1})
            .Size(0, 0)
            .Color(Ink());
}

}  // namespace

void BuildLeaderboards(UiNode holder, bool landscape) {
    UiNode selector = holder.Node("Selector");
    if (landscape)
        selector.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(SideWidth, SelectorHeight);
    else
        selector.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, SelectorHeight);
    Stepper(selector, "Title", "<b>LEADERBOARD</b>", "LeaderboardValue-", "LeaderboardValue+", 0);
    Stepper(selector, "Subtitle", "", "LeaderboardType-", "LeaderboardType+", StepperHeight + Gap);
    selector.Object()->AddComponent<LeaderboardManager>();

    // Until a page has come the player may ask for it again; in portrait beside the rank line,
    // in landscape under it.
    UiNode own = holder.Image("Own", Card());
    UiNode refresh = holder.Button("RefreshButton", "<b>REFRESH</b>", Accent(), 40);
    refresh.Find("Text").Color(OnAccent());
    UiNode table = holder.Image(LeaderboardController::ObjectName, Card());
    if (landscape) {
        own.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(SideWidth, OwnHeight + 80).Position(0, -(SelectorHeight + Gap));
        refresh.Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Size(SideWidth, StepperHeight);
        refresh.Position(0, -(SelectorHeight + OwnHeight + 80 + 2 * Gap));
        table.Stretch(SideWidth + Gap, 0, 0, 0);
    } else {
        own.Anchors({0, 0}, {1, 0})
            .Pivot({0.5f, 0})
            .Size(-(RefreshWidth + Gap), OwnHeight)
            .Position(-(RefreshWidth + Gap) / 2, 0);
        refresh.Anchor({1, 0}).Pivot({1, 0}).Size(RefreshWidth, OwnHeight);
        table.Stretch(0, OwnHeight + Gap, 0, SelectorHeight + Gap);
    }
    Own(own, landscape);
    Table(table, landscape ? 36 : 40);
    table.Object()->AddComponent<LeaderboardController>();
}

}  // namespace StatisticsSections
