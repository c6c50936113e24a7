// PumpFramesUntil: runs headless engine frames, as the game's loop does, until a condition holds,
// never sleeping; the client moves its requests on in each frame's poll. It gives up after a limit
// of real time, so that a transport that never ends a request fails its test instead of hanging it.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/net/http_client.h"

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

// Until the client has no request in flight, those that replies started included. The game clock
// stands still meanwhile: frames run far faster than a reply comes, and no game timer should run
// out while it does.
inline bool PumpUntilRequestsEnd(Engine& engine) {
    Time::SetTimeScale(0);
    const auto idle = [] { return !HttpClient::Find() || HttpClient::Find()->InFlight() == 0; };
    bool ended = true;
    for (engine.RunFrames(2); ended && !idle(); engine.RunFrames(2)) ended = PumpFramesUntil(engine, idle);
    Time::SetTimeScale(1);
    return ended;
}
