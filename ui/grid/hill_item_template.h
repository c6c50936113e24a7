// BuildHillItem: one item of the hill grid: "Picker" (the legacy check, hidden), "Content" with the
// size, K point, venue and hill texts in that child order and the nation flag, "Background", and
// "Additional" with "ConfigOnly" ("DeleteHill", "MoveUp", "MoveDown"), "CreatorOnly" ("UploadHill"
// and "DeleteHill", shown on the first hill of each of the player's own venues), "Creator" (its
// "Name") and "AdditionalText".
#pragma once

#include <glm/glm.hpp>

class GameObject;

namespace HillItem {

inline constexpr glm::vec2 CellSize{480, 300};

GameObject* Build(GameObject* parent);

}  // namespace HillItem
