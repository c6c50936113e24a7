// The sound of the play scene's jump: puts the jumper's SoundGenerator on the player's jumper,
// hands it every state change of the jumper, and builds the played hill's crowd, which hears the
// rated landings. The play scene's venue hooks call it once the player's jumper is made.
#pragma once

class GameObject;
struct JumpHill;

namespace JumpSound {

inline constexpr const char* ObjectName = "JumperSound";

void Add(GameObject& jumper, const JumpHill& playedHill);

}  // namespace JumpSound
