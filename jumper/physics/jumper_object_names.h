// JumperObjectNames: the names of the jumper's scene objects, which the jumper builds and the
// scene finder, the cameras and the venue's player set-up look up.
#pragma once

namespace JumperObjectNames {
// The player's jumper: the root holding the body and the touch control.
inline constexpr const char* Root = "Jumper";
inline constexpr const char* Body = "SJRB";
inline constexpr const char* Control = "Skoczek";
// The body under the player's root, as a path from the scene.
inline constexpr const char* PlayerBodyPath = "Jumper/SJRB";
}  // namespace JumperObjectNames
