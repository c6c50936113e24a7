// CompetitorsRows: the row templates of the two competitor grids, "CompetitorsListPick" (a list)
// and "CompetitorPick" (a competitor). Their children are addressed by position, so the order
// below is fixed; the rest of a row is ours to lay out.
#pragma once

class GameObject;

namespace CompetitorsRows {

inline constexpr const char* ListRowTemplate = "CompetitorsListPick";
inline constexpr const char* CompetitorRowTemplate = "CompetitorPick";
inline constexpr float RowHeight = 150;

// List row children.
inline constexpr int ListName = 0, ListToggle = 4, ListMain = 5, ListDelete = 6, ListRename = 7, ListInput = 8;
// Competitor row children.
inline constexpr int CompetitorName = 0, CompetitorType = 3, CompetitorFlag = 4, CompetitorToggle = 5,
                     CompetitorMain = 6, CompetitorDelete = 7;

// The child at `index` of a row; none past its last child.
GameObject* Child(GameObject& row, int index);

void RegisterTemplates();

}  // namespace CompetitorsRows
