/*
 * Maps each dot to a named scene object and switches that object by scale, colour and count text.
 * SetNotification first updates the shared permanent_notifications map and then touches the scene,
 * so a dot whose object is absent is still remembered. RefreshPermanentNotifications replays the
 * map through SetNotification and so has to run once the new scene's objects exist.
 */
#include "ui/widgets/notifications_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/scenes/scenes_numeration.h"

#include <string>

const char* NotificationsManager::ObjectName(NotificationDot dot) {
    switch (dot) {
    case NotificationDot::PLAYER_PROFILE_ICON: return "DOT_player_profile_icon";
    case NotificationDot::PLAYER_PROFILE_SKILLS: return nullptr;
    case NotificationDot::LEVEL_SKIS: return "DOT_player_profile_skis_upgrade";
    case NotificationDot::LEVEL_SUIT: return "DOT_player_profile_suit_upgrade";
    case NotificationDot::LEVEL_EQUIPMENT: return "DOT_player_profile_equimpent_upgrade";
    case NotificationDot::LEVEL_STABILITY: return "DOT_player_profile_stability_upgrade";
    case NotificationDot::INVENTORY: return "DOT_player_inventory_icon";
    case NotificationDot::INVENTORY_TROPHIES: return "DOT_player_inventory_trophies_icon";
    case NotificationDot::INVENTORY_BADGES: return "DOT_player_inventory_badges_icon";
    case NotificationDot::INVENTORY_REWARDS: return "DOT_player_inventory_rewards_icon";
    case NotificationDot::INVENTORY_ITEMS: return "DOT_player_inventory_items_icon";
    case NotificationDot::CHAT: return "DOT_chat_icon";
    }
    return nullptr;
}

void NotificationsManager::SetNotification(NotificationDot dot, bool is_on, int count, bool permanent) {
    // The old entry goes first, so a call with permanent false also forgets a dot that was
    // remembered before.
    permanent_notifications.erase(dot);
    if (permanent) permanent_notifications[dot] = count;
    const char* name = ObjectName(dot);
    GameObject* object = name ? GameObject::Find(name) : nullptr;
    if (!object) return;
    // Scale shows or hides the dot; colour and count are written even while it is hidden.
    object->transform.SetLocalScale(glm::vec3(is_on ? 1.0f : 0.0f));
    if (auto* badge = object->GetComponent<UiImage>()) badge->SetColor(ColorsLibrary::FromPacked(ColorsLibrary::green));
    if (Text* label = object->GetComponentInChildren<Text>(true)) label->SetText(std::to_string(count));
}

void NotificationsManager::RefreshPermanentNotifications(int activeScene) {
    // Entering the inventory counts as seeing its dot: it is dropped from the map before the
    // replay below.
    if (activeScene == ScenesNumeration::InventoryScene) SetNotification(NotificationDot::INVENTORY, false, 0, false);
    // A copy is walked because SetNotification erases and reinserts entries of the map itself.
    const auto remembered = permanent_notifications;
    for (const auto& [dot, count] : remembered) SetNotification(dot, true, count, true);
}
