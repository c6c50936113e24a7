// Area ui/grid: the hill picker grid and its items.
// LevelsScreen: the training screen (the levels scene): a back button and the title, the wind
// panel whose direction and strength every training jump flies in, and the scrolling grid of
// every built-in hill and the player's own, in as many columns as the screen's shape gives room
// for, built anew when the screen turns. A tap on a hill starts its training jump. Built by the scene's builder in app/scenes.
#pragma once

class GameObject;

namespace LevelsScreen {

inline constexpr const char* CanvasName = "CanvasLevels";
inline constexpr const char* GridPath = "Hills/Viewport/Content/Grid";
inline constexpr const char* BackPath = "Header/BackButton";
// The wind panel (its text is the strength) with the strength steppers "WindValue-" and
// "WindValue+" and the arrow "WindArrow" among its children; the direction steppers beside it.
inline constexpr const char* WindPanelPath = "Wind/WindPanel";
inline constexpr const char* DirectionDownPath = "Wind/WindDirection-";
inline constexpr const char* DirectionUpPath = "Wind/WindDirection+";

GameObject* Build();

}  // namespace LevelsScreen
