// JumperObjectNames: the names of the jumper's scene objects, which the jumper builds and the
// scene finder, the cameras and the venue's player set-up look up.
#pragma once

namespace JumperObjectNames {
// The player's jumper: the root holding the body and the touch control.
inline constexpr const char* Root = "Jumper";
inline constexpr const char* Body = "SJRB";
inline constexpr const char* Control = "Skoczek";
// The player's model beside the body: the skin, the skis' holder, the point the skin's feet are
// placed on, and the fall's snow.
inline constexpr const char* Skin = "Skin";
inline constexpr const char* SkiisHolder = "SkiisHolder";
inline constexpr const char* OrientationSync = "OrientationSync";
inline constexpr const char* Particles = "Particles";
inline constexpr const char* SnowFall = "SnowFall";
// The body under the player's root, as a path from the scene.
inline constexpr const char* PlayerBodyPath = "Jumper/SJRB";
}  // namespace JumperObjectNames
