// NotificationsManager: the green count badges on menu buttons (profile, upgrades, inventory
// sections, chat), switched by other subsystems. A permanent dot is remembered for the process and
// shown again after every scene load, since the dot objects belong to each scene.
#pragma once

#include <map>

enum class NotificationDot {
    PLAYER_PROFILE_ICON = 0,
    PLAYER_PROFILE_SKILLS = 1,
    LEVEL_SKIS = 2,
    LEVEL_SUIT = 3,
    LEVEL_EQUIPMENT = 4,
    LEVEL_STABILITY = 5,
    INVENTORY = 6,
    INVENTORY_TROPHIES = 7,
    INVENTORY_BADGES = 8,
    INVENTORY_REWARDS = 9,
    INVENTORY_ITEMS = 10,
    CHAT = 11,
};

class NotificationsManager {
public:
    static inline std::map<NotificationDot, int> permanent_notifications;

    // The scene object that shows a dot, or null for a dot that is only remembered.
    static const char* ObjectName(NotificationDot dot);
    static void SetNotification(NotificationDot dot, bool is_on, int count, bool permanent);
    static void RefreshPermanentNotifications(int activeScene);
    static void Reset() { permanent_notifications.clear(); }
};
