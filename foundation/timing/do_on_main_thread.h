// Area foundation/timing: delayed actions, the main-thread queue and named timers.
// DoOnMainThread: a queue of actions drained on every frame while the component is enabled,
// and a one-frame delay. Work from other threads goes through the engine's MainThreadQueue
// instead, which is locked; this queue is filled and drained on the main thread only.
#pragma once

#include "engine/core/component.h"

#include <deque>
#include <functional>

class DoOnMainThread : public Component {
public:
    static inline std::deque<std::function<void()>> ExecuteOnMainThread;
    // Back to the values at program start; the process-state reset calls it.
    static void Reset();

    // Runs the action on the next frame.
    void RunOnMainThread(std::function<void()> _method);
    // Drains the whole queue, actions that running actions add included.
    void Update() override;

private:
    static Routine NextFrameRoutine(std::function<void()> method);
};
