// FaderProperties: the fade speeds that scene changes pass to the fader as its damping.
#pragma once

struct FaderProperties {
    static constexpr float veryfast = 200;
    static constexpr float fast = 25;
    static constexpr float slow = 25;
    static constexpr float slower = 10;
    static constexpr float veryslow = 5;
};
