// Area ui/competitors: the competitors screen: the competitor lists, the competitors of one list and the pickers of list and competitor templates.
// CompetitorsGridType: the mode of both competitor grids: the screen itself, or a picker window
// whose pick copies a list into the opened list or a competitor into the profile being edited.
// The asset-store upload's picker mode waits for the online asset store.
#pragma once

enum class CompetitorsGridType { CLASSIC = 0, PICKER_LIST = 1, PICKER_PLAYER = 2, PICKER_LIST_NEW = 3 };
