// ServerClock: the server's own time, in whole seconds since 1970 (UTC). Tests move it forward or
// back (the handshake's clock check, the 60-second grace of a previous session key) without
// waiting; the HTTP workers read it while the test's thread sets it.
#pragma once

#include <atomic>
#include <cstdint>

namespace LocalServer {

class ServerClock {
public:
    // The system clock moved by the offset a test set.
    int64_t Now() const;
    void Advance(int64_t seconds) { offset_ += seconds; }
    void SetOffset(int64_t seconds) { offset_ = seconds; }
    // Holds the clock at `utc` from now on, moved only by Advance, so that a test's expectations
    // of whole seconds never meet the system clock's next second.
    void StopAt(int64_t utc) {
        offset_ = 0;
        stoppedAt_ = utc;
        stopped_ = true;
    }

private:
    std::atomic<int64_t> offset_ = 0;
    std::atomic<int64_t> stoppedAt_ = 0;
    std::atomic<bool> stopped_ = false;
};

}  // namespace LocalServer
