// CupTableButtons: the cup table's own buttons in its bottom panel: the previous and next
// competition at the panel's ends (only while the table shows a competition) and the previous and
// next page of ten places beside the page's places. Each moves the printer's competition or page
// within the tournament's bounds and asks the server for that table again.
#pragma once

#include "competition/control/result_manager.h"
#include "engine/ui/ui_node.h"

namespace CupTableButtons {

constexpr const char* CompetitionBar = "CompetitionBar";
constexpr const char* PageBar = "PageBar";

void Build(UiNode bottomPanel, glm::vec4 ink);
void Show(UiNode bottomPanel, ResultManager::ResultsViewType view);
// The competition or the page `step` on, kept within the tournament's, then fetched.
void MoveCompetition(int step);
void MovePage(int step);

}  // namespace CupTableButtons
