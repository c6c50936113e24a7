// CompetitorsGrid: what the two competitor grids share: their rows' removal, the screen's objects
// above a grid, the scroll to the top, and a row button's sound, action and question.
#pragma once

#include <functional>
#include <string>

class GameObject;

namespace CompetitorsGrid {

// Every row below the content object leaves the layout at once and is destroyed.
void ClearRows(GameObject& content);
// A named object below the object three levels above the content object (the grid's page).
GameObject* ScreenPart(GameObject& content, const char* name);
void ScrollToTop(GameObject& content);
// The button on the object plays the default button sound, then runs the action.
void Bind(GameObject* object, std::function<void()> action);
// The button on the object takes no taps and does nothing.
void Disable(GameObject* object);
void Show(GameObject* object, bool shown);
// The label's text on one line: its font shrinks (down to a floor) until the text fits the width
// the label has in a row as wide as the grid.
void FitOneLine(GameObject& content, GameObject& label);
// The same within the label's own width.
void FitOneLine(GameObject& label);
// A yes/no question; yes runs the action.
void Ask(const std::string& question, std::function<void()> onYes);

}  // namespace CompetitorsGrid
