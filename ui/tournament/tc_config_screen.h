// TCConfigScreen: the custom tournament form of the tournament configuration scene: a header with
// the back button, the four pages of the form (the event and its hills, the prizes and trophies,
// the entry rules and attempts, the costs with the run button) and the tab bar that switches them,
// along the bottom in portrait and down the left in landscape. The form's root carries the
// CustomTournamentUIManager, which finds every control by the names laid out here. A turned device
// gets the screen built anew, with the form as it stood.
#pragma once

class GameObject;

namespace TCConfigScreen {

inline constexpr const char* CanvasName = "CanvasTCConfig";
// The form's root under the canvas: "Sections" with the pages and "TabBar" beside it.
inline constexpr const char* FormPath = "Form";
inline constexpr const char* TabBarPath = "Form/TabBar";

GameObject* Build();

}  // namespace TCConfigScreen
