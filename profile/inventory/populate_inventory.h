// PopulateInventory: the inventory as cards: the player's own on the inventory scene, in four
// sections (trophies, badges, rewards, items), and another user's trophies and badges in that
// user's window. Trophies, rewards and items stand three a row, badges one a row as strips; a tap
// opens the card alone in a pop-up, unwraps it the first time and offers a reward's redemption.
// The bound sections and the last card of each are kept for the process.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "profile/inventory/kvr_inventory.h"

#include <array>
#include <string>
#include <vector>

class GameObject;

class PopulateInventory : public Component {
public:
    enum class InventoryViewType { MY = 0, OTHER = 1 };
    using Item = KVRInventory::InventoryItem;

    static constexpr const char* CanvasName = "CanvasInventory";
    static constexpr float CardScale = 0.415f;
    static constexpr float CardGap = 50;
    static constexpr int CardsPerRow = 3;
    static constexpr float BadgeWidth = 2500;
    static constexpr float BadgeHeight = 150;
    static constexpr float BadgeGap = 20;
    static constexpr float ContentWidth = 1040;

    static inline InventoryViewType viewType = InventoryViewType::MY;
    static inline std::array<Ref<GameObject>, 4> sections;
    static inline std::array<int, 4> lastIndex = {-1, -1, -1, -1};

    static void Reset();

    static void PrefabCheck();
    static void StartInventory(InventoryViewType form, GameObject* window);
    static std::vector<Item> GetPlayerInventory();
    static void Populate(const std::vector<Item>& list, GameObject* window);
    static void RefeshPopulate();
    static void AddInventoryItem(const Item& item);
    static void FillData(GameObject& card, const Item& item);
    static void Colorize(GameObject& card);
    static void OpenTrophy(Item item);
    // The local position of card `a` of a section of kind `kind`, in the content's units.
    static glm::vec2 CardPosition(int kind, int a);

    void ScrollToBottom();
    GameObject* AddObjectWithText(const std::string& title);
};
