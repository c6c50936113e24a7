// OfflineIndicator: the small sign "OFFLINE" near the top right corner of every screen while the
// game plays offline with a server configured. It stands on a persistent canvas of its own, so that
// it outlives scene changes, and keeps clear of each scene's own corner content.
#pragma once

class GameObject;

namespace OfflineIndicator {

inline constexpr const char* ObjectName = "OFFLINE_MODE";

// The scene object "OFFLINE_MODE", made hidden in the game's look when the scene has none.
GameObject* FindOrMake();
// Lays the sign out for the scene just loaded, in the screen's orientation: below the play
// scene's top bar, out of sight on the second start-up scene, and elsewhere in the header row,
// left of the screen's top right button.
void Place(GameObject& sign, int scene);

}  // namespace OfflineIndicator
