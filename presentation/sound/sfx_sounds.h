// SFXSounds: the coin sounds, beside the SoundPlayer on "UISounds": coins spent, and coins
// received in a small or a big amount. Shop, wallet and tournament screens find it on that object.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <memory>

class AudioClip;
class SoundPlayer;

class SFXSounds : public Component {
public:
    static constexpr const char* ClipTakeCoins = "CoinsTake";
    static constexpr const char* ClipAddCoins = "CoinsAdd";
    static constexpr const char* ClipAddBigCoins = "CoinsAddBig";

    void Awake() override;

    void PlayCoinsTake() { Play(0); }
    void PlayCoinsAdd() { Play(1); }
    void PlayCoinsAddBig() { Play(2); }

private:
    void Play(size_t clip);

    std::array<std::shared_ptr<AudioClip>, 3> CoinsClips;
};
