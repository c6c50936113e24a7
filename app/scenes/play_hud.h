// PlayHud: the play scene's heads-up display joined to the game: the player's jumper control
// shows its countdown, distance to beat and take-off speed there, the built hill hands it the
// distance to beat, and the rating and the results overlay hide what the jump showed.
#pragma once

class GameObject;

namespace PlayHud {

// Once the player's jumper is made.
void Add(GameObject& jumper);
// The venue and competition hooks that reach the display.
void Install();

}  // namespace PlayHud
