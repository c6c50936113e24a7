// The settings screen's parts: "CanvasSettings" with its header (the back button and the title),
// the three section pages "Sections/SECTION (n)" each scrolling its rows in "ScrollSettings", and
// the tab bar that switches them; and the row templates the screen builds its rows from: a stepper
// (a value between a down and an up button), a switch and a separator.
#pragma once

class GameObject;

namespace SettingsTemplates {

inline constexpr const char* CanvasName = "CanvasSettings";
inline constexpr const char* TabBarPath = "TabBar";
inline constexpr const char* BackPath = "Header/BackButton";
// Below each section page: the scroll view whose content holds the rows.
inline constexpr const char* ScrollName = "ScrollSettings";
inline constexpr float RowHeight = 130;

// The page of a section, "Sections/SECTION (n)".
const char* SectionPath(int section);
// A row that is one named button (wired by the named-button table), with its label.
GameObject* BuildButtonRow(GameObject* parent, const char* name, const char* label);
// Laid out for the current screen's orientation in the current theme.
GameObject* BuildCanvas();
void Register();

}  // namespace SettingsTemplates
