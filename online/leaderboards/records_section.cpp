// The records section: the hill stepper with the hill's name and the date of its list at the top
// (at the left in landscape), and the list of the hill's ten best records.
#include "online/leaderboards/statistics_sections.h"

#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "online/leaderboards/populate_grid_records.h"
#include "online/leaderboards/records_top_manager.h"
#include "online/leaderboards/section_parts.h"

#include <array>
#include <utility>

namespace StatisticsSections {
namespace {

using namespace SectionParts;

constexpr float SideWidth = 660;
constexpr float DateHeight = 72;
constexpr float ViewerHeight = 160;
// The labels' shares of a row: the place and name, the two values, the date with its note.
constexpr std::array<float, 5> Edges = {0, 0.38f, 0.56f, 0.72f, 1};

// A tenth of the list each, made under the list when a record text comes.
GameObject* RecordRow(GameObject& list, int count, float font) {
    // The rows of the previous hill are on their way out.
    int number = 1;
    for (Transform* child : list.transform.Children())
        if (!child->Owner().IsDestroyRequested()) ++number;
    const float top = 1 - static_cast<float>(number - 1) / count, bottom = 1 - static_cast<float>(number) / count;
    const glm::vec4 shade = number % 2 == 1 ? Backdrop() * glm::vec4(1, 1, 1, 0.5f) : glm::vec4(0);
    UiNode row = UiNode(&list).Image("Record", shade).Anchors({0, bottom}, {1, top}).Size(0, 0);
    row.Object()->AddComponent<Button>();
    Cell(row, "Name", Edges[0], Edges[1], font, TextAnchor::MIDDLE_LEFT);
    Cell(row, "First", Edges[1], Edges[2], font);
    Cell(row, "Second", Edges[2], Edges[3], font);
    // Read by the row's button, never shown.
    Cell(row, "UID", 0, 1, font).Scale(0);
    Cell(row, "Date", Edges[3], Edges[4], PopulateGridRecords::DateFontSize);
    return row.Object();
}

}  // namespace

void BuildRecords(UiNode holder, bool landscape) {
    UiNode viewer = Stepper(holder, "Viewer", "", "Value-", "Value+", 0, ViewerHeight, landscape ? SideWidth : 0);
    holder.Label("Date", RecordsTopManager::NotAvailable, 36)
        .Anchors({0, 1}, {landscape ? 0.0f : 1.0f, 1})
        .Pivot({landscape ? 0.0f : 0.5f, 1})
        .Size(landscape ? SideWidth : 0, DateHeight)
        .Position(0, -(ViewerHeight + Gap))
        .Color(Ink());
    UiNode card = holder.Image("ListCard", Card());
    if (landscape)
        card.Stretch(SideWidth + Gap, 0, 0, 0);
    else
        card.Stretch(0, 0, 0, ViewerHeight + Gap + DateHeight + Gap);
    UiNode list = card.Node("List").Stretch(0, Inset, 0, Inset);
    // The landscape list is narrower and its rows lower.
    const float font = landscape ? 32 : 36;
    list.Object()->AddComponent<PopulateGridRecords>()->rowTemplate = [font](GameObject& parent) {
        return RecordRow(parent, 10, font);
    };
    viewer.Object()->AddComponent<RecordsTopManager>();
}

}  // namespace StatisticsSections
