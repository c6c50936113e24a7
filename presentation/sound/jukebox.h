// Jukebox: how every screen plays its interface sounds: the id of a sound (button clicks, ticks,
// confirmations, notifications) goes to the registered interface sound player on "UISounds".
// Without a registered player it does nothing, so that screens built without the persistent
// objects (tests, tools) stay silent.
#pragma once

#include "engine/core/object.h"

#include <string>
#include <string_view>

class SoundPlayer;

enum class SoundsLibrary {
    BTN_DEF = 0,
    BTN_NEXT = 1,
    BTN_BACK = 2,
    TICK_ON = 3,
    TICK_OFF = 4,
    DISQUALIFY = 5,
    FADER_TRANSITION = 6,
    NOTIFICATION = 7,
    CONFIRM = 8,
    POP_UP = 9,
    SHORT_TICK = 10,
    CHAT_MESSAGE_NEW_USER = 11,
    CHAT_MESSAGE_NEW_SERVER = 12,
    TADA = 13,
};

class Jukebox {
public:
    // The resource of a sound id; any value outside the library plays "Btndefault".
    static std::string GetSoundName(SoundsLibrary sound);
    static void PlaySound(SoundsLibrary sound);
    static void PlaySoundPassDontUse(std::string_view name);
    static void PassPlayer(SoundPlayer* player);
    static SoundPlayer* UISoundPlayer();
    static void Reset() { player = nullptr; }

private:
    static inline Ref<SoundPlayer> player;
};
