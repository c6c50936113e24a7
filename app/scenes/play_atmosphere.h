// PlayAtmosphere: the look of the play scene around the player's jumper: the parallax background
// (where the venue shows no terrain), the ski trails, the frame-rate meter on the gameplay camera, and the jumper's state changes handed to the weather,
// trails, shadows, background and meter. The play scene's venue hooks call it once the player's
// jumper is made.
#pragma once

class GameObject;

namespace PlayAtmosphere {

void Add(GameObject& jumper);

}  // namespace PlayAtmosphere
