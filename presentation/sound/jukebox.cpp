/*
 * Translates interface sounds into resource names and hands them to the one registered
 * SoundPlayer. PlaySound looks the name up and PlaySoundPassDontUse forwards it, so PassPlayer has
 * to come first for anything to be heard.
 */
#include "presentation/sound/jukebox.h"

#include "presentation/sound/sound_player.h"

std::string Jukebox::GetSoundName(SoundsLibrary sound) {
    switch (sound) {
    case SoundsLibrary::BTN_DEF:
    case SoundsLibrary::BTN_NEXT:
    case SoundsLibrary::BTN_BACK: return "ShortSounds/digi_plink";
    case SoundsLibrary::TICK_ON: return "ShortSounds/beep_short_on";
    case SoundsLibrary::TICK_OFF: return "ShortSounds/beep_short_off";
    case SoundsLibrary::DISQUALIFY: return "MESSAGE-B_Decline";
    case SoundsLibrary::FADER_TRANSITION: return "MESSAGE-B_Accept";
    case SoundsLibrary::NOTIFICATION: return "ShortSounds/music_marimba_chord";
    case SoundsLibrary::CONFIRM: return "ShortSounds/chime_bell_ding";
    case SoundsLibrary::POP_UP: return "ShortSounds/pop_drip";
    case SoundsLibrary::SHORT_TICK: return "ShortSounds/click_04";
    case SoundsLibrary::CHAT_MESSAGE_NEW_USER: return "Sounds/music_kalimba_on";
    case SoundsLibrary::CHAT_MESSAGE_NEW_SERVER: return "Sounds/music_marimba_alert_in";
    case SoundsLibrary::TADA: return "ShortSounds/pad_glow_coin";
    }
    // Reached by a value that matches no case. Without a default label, compilers can warn when a
    // new enumerator is left out.
    return "Btndefault";
}

void Jukebox::PlaySound(SoundsLibrary sound) { PlaySoundPassDontUse(GetSoundName(sound)); }

void Jukebox::PlaySoundPassDontUse(std::string_view name) {
    // With no player registered the request is dropped, not queued.
    if (SoundPlayer* registered = player.Get()) registered->PlaySound(name);
}

// A later registration replaces the earlier one, and null leaves the jukebox silent.
void Jukebox::PassPlayer(SoundPlayer* registered) { player = registered; }

SoundPlayer* Jukebox::UISoundPlayer() { return player.Get(); }
