// CompetitorsScreen: the competitors screen, the canvas "CanvasPlayersList": a back button, the
// tab bar of the lists and players pages, the lists page (the lists grid and "AddListButton") and
// the players page ("BackToListsButton", "Title", the competitors grid, "AddPlayerButton" and
// "LoadListTemplateButton"). The tab bar and both pages are also the content of the picker
// windows, made from their own template.
#pragma once

class GameObject;

namespace CompetitorsScreen {

inline constexpr const char* PickerTemplate = "SKJProfile/Canvas/CanvasPlayersList";
// Below the canvas (or the picker's root).
inline constexpr const char* ListsGridPath = "Sections/Lists/Scroll View/Viewport/Content";
inline constexpr const char* PlayersGridPath = "Sections/Players/Scroll View/Viewport/Content";
inline constexpr const char* TabBarPath = "TabBar";

// The screen for the current screen's orientation in the current theme.
GameObject* Build();
// The row templates and the picker windows' content.
void RegisterTemplates();

}  // namespace CompetitorsScreen
