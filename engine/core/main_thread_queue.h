// MainThreadQueue: hands work from other threads (network replies, match messages) to the main
// thread. Safe to fill from any thread; the engine runs the queued actions once per frame, in order.
#pragma once

#include <functional>

class MainThreadQueue {
public:
    static void Enqueue(std::function<void()> action);
    // Runs everything queued so far; actions queued while it runs wait for the next call.
    static void Drain();
    static size_t Pending();
    // Drops what is queued without running it.
    static void Clear();
};
