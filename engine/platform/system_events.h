// SystemEvents: puts touches and mouse clicks into SDL's own event queue, as the system puts a
// person's, so that the window reads them with everything else it polls and they reach the game
// by its one input path. The game's scripted input (`skijump --input-script`) drives a real
// window through it. Positions are shares of the window from its top-left corner, as SDL gives
// touches; false when SDL refused the event or no window is open.
#pragma once

namespace SystemEvents {

enum class FingerAction { DOWN, MOVE, UP };

bool PushFinger(FingerAction action, int fingerId, float x, float y);
// The left mouse button pressed or let go at a point, after a move of the pointer there.
bool PushMouseButton(bool down, float x, float y);

}  // namespace SystemEvents
