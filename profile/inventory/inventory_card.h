// InventoryCard: the templates of the inventory: the card of one item ("Prefabs/InventoryItem",
// 800 x 800 before the grid's scale, with its wrap "Gift" and the details a pop-up shows) and the
// line that stands in an empty section ("Prefabs/EmptyTxt").
#pragma once

#include <glm/glm.hpp>

class GameObject;

namespace InventoryCard {

constexpr const char* CardTemplate = "Prefabs/InventoryItem";
constexpr const char* EmptyTemplate = "Prefabs/EmptyTxt";
constexpr glm::vec2 Size{800, 800};

GameObject* Build(GameObject* parent);
GameObject* BuildEmpty(GameObject* parent);
void RegisterTemplates();

}  // namespace InventoryCard
