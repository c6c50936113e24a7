// SeasonConfigScreen: the hill-list screen of a season or of a custom tournament being set up (the
// season configuration scene): every hill the player may pick in one grid, where each tap appends
// the hill to the chosen list, and the chosen list in the other, in its order, with each entry's
// delete and move buttons; below them the buttons that empty, shuffle or fill the chosen list.
// Which list it edits is the one the scene controller loaded before opening it; leaving the scene
// stores it again. The screen is built anew when the device turns.
#pragma once

class GameObject;

namespace SeasonConfigScreen {

inline constexpr const char* CanvasName = "CanvasSeasonConfig";
inline constexpr const char* BackPath = "Header/BackButton";
inline constexpr const char* AllGridPath = "AllHills/Viewport/Content/Grid";
inline constexpr const char* ChosenGridPath = "Chosen/Viewport/Content/Grid";
// The three list buttons "TCDelAll", "TCShuffle" and "TCAddAll" stand in this row.
inline constexpr const char* ButtonsPath = "ListButtons";

GameObject* Build();

}  // namespace SeasonConfigScreen
