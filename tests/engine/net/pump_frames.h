// PumpFramesUntil: runs headless engine frames, as the game's loop does, until a condition holds,
// never sleeping; the client moves its requests on in each frame's poll. It gives up after a limit
// of real time, so that a transport that never ends a request fails its test instead of hanging it.
#pragma once

#include "engine/core/engine.h"

#include <chrono>
#include <functional>

inline bool PumpFramesUntil(Engine& engine, const std::function<bool()>& done,
                            std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        engine.RunFrame();
    }
    return true;
}
