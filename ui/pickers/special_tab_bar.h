// SpecialTabBar: what the three screens with a tab bar of their own share with each other: their
// first tab buttons wired to open a tab (beside the listeners already there) and their pages
// among the children of the sibling "Sections".
#pragma once

#include "engine/core/object.h"

#include <functional>
#include <vector>

class Button;
class GameObject;

namespace SpecialTabBar {

std::vector<Button*> WireButtons(GameObject& bar, int count, std::function<void(int)> open);
// Always `count` entries; a missing page reads as null.
std::vector<Ref<GameObject>> SiblingPages(GameObject& bar, int count);

}  // namespace SpecialTabBar
