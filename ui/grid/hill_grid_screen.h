// Area ui/grid: the hill picker grid and its items.
// HillGridScreen: the training hill list over the home menu: a title, a back button and the
// scrolling grid of every built-in hill and the player's own, in as many columns as the screen's
// shape gives room for, laid out again when the screen turns. A tap on a hill starts its training
// jump.
#pragma once

class GameObject;

namespace HillGridScreen {

inline constexpr const char* CanvasName = "CanvasHillGrid";
inline constexpr const char* GridPath = "Hills/Viewport/Content/Grid";
inline constexpr const char* BackPath = "Header/Back";

// The open screen, or a new one on top of the scene.
GameObject* Open();
void Close();

}  // namespace HillGridScreen
