/*
 * Loads the three coin clips in Awake and plays them by index through the SoundPlayer on the same
 * object, or does nothing without one.
 */
#include "presentation/sound/sfx_sounds.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "presentation/sound/sound_player.h"

#include <string>

void SFXSounds::Awake() {
    const char* names[] = {ClipTakeCoins, ClipAddCoins, ClipAddBigCoins};
    for (size_t i = 0; i < CoinsClips.size(); ++i) CoinsClips[i] = AudioClip::Load(std::string("Sounds/") + names[i]);
}

void SFXSounds::Play(size_t clip) {
    if (auto* player = GetComponent<SoundPlayer>()) player->PlaySound(CoinsClips[clip]);
}
