/*
 * Derives the chat dot from two stored ids, taking their difference as the number of unread
 * messages. The state is kept in the settings store alone, so the static methods work without an
 * instance.
 */
#include "online/chat/chat_notifier.h"

#include "engine/store/store.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "ui/widgets/notifications_manager.h"

#include <algorithm>

namespace {

int Stored(const char* key) { return Store::Current().GetInt(key); }

}  // namespace

void ChatNotifier::Start() { CheckNotificationStatus(Stored(newNotification)); }

void ChatNotifier::CheckNotificationStatus(int id) {
    Store::Current().SetInt(newNotification, id);
    const int last = Stored(lastNotification);
    // With LAST 120 and NEW 125 the dot gets 5; equal ids, or a NEW below LAST, hide it.
    ChatNotification(last < id, last < id ? id - last : 0);
}

void ChatNotifier::OverrideID(int id) {
    Store& store = Store::Current();
    store.SetInt(newNotification, id);
    store.SetInt(lastNotification, id);
}

void ChatNotifier::MarkLastAsRead() {
    Store::Current().SetInt(lastNotification, Stored(newNotification));
    ChatNotification(false, 0);
}

void ChatNotifier::ChatNotification(bool notify, int count) {
    // Only the dot is held back: the methods above store their ids first, so a later check still
    // finds the right count.
    if (GlobalVariables::CompareScene(ScenesNumeration::ResultsScene)) return;
    if (notify)
        NotificationsManager::SetNotification(NotificationDot::CHAT, true, std::clamp(count, 1, MaxShownCount), true);
    else
        NotificationsManager::SetNotification(NotificationDot::CHAT, false, 1, false);
}

int ChatNotifier::GetLastReadID() { return Stored(lastNotification); }
