// OfflineIndicator: the small sign "OFFLINE" in a top corner of every screen while the game plays
// offline with a server configured. It stands on a persistent canvas of its own, so that it
// outlives scene changes, and it keeps clear of each scene's own corner content.
#pragma once

#include <glm/glm.hpp>

class GameObject;

namespace OfflineIndicator {

inline constexpr const char* ObjectName = "OFFLINE_MODE";

// The scene object "OFFLINE_MODE", made hidden in the game's look when the scene has none.
GameObject* FindOrMake();
// Where the sign stands in that scene, from the screen's top right corner: below the play
// scene's top bar, out of sight on the second start-up scene, and elsewhere below the home
// screen's player panel.
glm::vec2 PositionIn(int scene);

}  // namespace OfflineIndicator
