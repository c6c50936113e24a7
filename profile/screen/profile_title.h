// ProfileTitle: the parts of the profile screen's title "TitleObjects" (the name "MainTitle" and
// the coin count "CoinsTextPrefab"), found from anywhere on the screen.
#pragma once

class GameObject;

namespace ProfileTitle {

constexpr const char* Name = "TitleObjects";

GameObject* Part(const char* child);

}  // namespace ProfileTitle
