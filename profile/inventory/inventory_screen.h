// InventoryScreen: the inventory scene's screen "CanvasInventory": a header with the way back, the
// tab bar of the four kinds and under it one scrolling page of cards per kind, which the inventory
// view fills from the stored inventory when the scene opens.
#pragma once

class GameObject;

namespace InventoryScreen {

constexpr const char* Tabs[] = {"TROPHIES", "BADGES", "REWARDS", "ITEMS"};

// Laid out for the current screen's orientation in the current theme.
GameObject* Build();

}  // namespace InventoryScreen
