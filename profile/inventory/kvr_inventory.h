// KVRInventory: the player's inventory as the settings store keeps it: one JSON record per item by
// its position in the last inventory reply, and an opened flag per item that outlives the records.
// The online services store each reply here; the inventory screen reads it.
#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

class KVRInventory {
public:
    enum class InventoryItemType { TROPHY = 0, BADGE = 1, REWARD = 2, ITEM = 3 };

    struct InventoryItem {
        int type = 0;
        std::string dbid;
        std::string ctc;
        std::string forPlace;
        std::string trophy_id;
        std::string title;
        std::string subtitle;
        std::string desc;
        std::string date;
        int localNumber = 0;
        int quantity = 0;
        bool opened = false;
        std::string color;

        // A badge's colour; the theme's text colour when it has none or it cannot be read.
        glm::vec4 GetColor() const;
        std::string ToJson() const;
        static std::optional<InventoryItem> FromJson(std::string_view text);
    };

    static constexpr const char* CountKey = "PLAYER_TROPHIES_QUANT_NEW";
    static constexpr const char* LastCountKey = "PLAYER_TROPHIES_QUANT_LAST";

    static InventoryItem CreateII(int localNumber, InventoryItemType kind, std::string dbid, std::string code,
                                  std::string place, std::string pictureId, std::string title, std::string subtitle,
                                  std::string desc, std::string date, int quantity, std::string colour);
    static void AddII(const InventoryItem& item);
    static std::optional<InventoryItem> GetII(int localNumber);
    static void RemoveII(int localNumber);
    // Stores the item of a new reply with the opened flag of the item stored before at its number.
    static bool AddAndCheckII(InventoryItem item);
    static bool WasOpened(const InventoryItem& item);
    static void SetOpened(const InventoryItem& item, bool value);
    static std::string GetItemOpenedString(const InventoryItem& item);
    static std::string GetItemOpenedString(int kind, std::string_view dbid);
    static std::string GetItemString(int localNumber);
    static const char* KindName(int kind);
};
