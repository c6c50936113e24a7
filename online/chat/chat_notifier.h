// ChatNotifier: the read and unread message ids of the global chat, kept in the settings store, and
// the chat dot that shows how many messages came since the player last read the board. On a screen
// that holds the component, its start shows the stored state on that screen's dot.
#pragma once

#include "engine/core/component.h"

class ChatNotifier : public Component {
public:
    // NEW: the newest message id the server reported; LAST: the id up to which the player has read.
    static inline const char* newNotification = "CHATIDNOTIFICATION_NEW";
    static inline const char* lastNotification = "CHATIDNOTIFICATION_LAST";
    static constexpr int MaxShownCount = 99;

    void Start() override;

    // Stores the id as NEW and shows the dot with the count above LAST, or hides it.
    static void CheckNotificationStatus(int id);
    // Everything up to the id counts as read; the dot is left as it is.
    static void OverrideID(int id);
    // NEW counts as read; the dot is hidden.
    static void MarkLastAsRead();
    // Shows the dot (permanent, the count clamped to 1..99) or hides it; not while the results
    // scene is open.
    static void ChatNotification(bool notify, int count);
    static int GetLastReadID();
};
