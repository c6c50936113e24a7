// TimerType: the named one-shot timers that pace the server polls and the chat.
#pragma once

enum class TimerType {
    SECONDS_30 = 0,
    MINUTES_5 = 1,
    MINUTES_15 = 2,
    SEND_CHAT_MESSAGE = 3,
    REFRESH_CHAT = 4,
    CHAT_NOTIFICATION = 5,
    KVR_CUP_RESULTS = 6,
};
