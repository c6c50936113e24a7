/*
 * Gives the time in whole seconds, from the system clock or from a held value once stopped, plus
 * the offset either way.
 */
#include "server/server_clock.h"

#include <chrono>

namespace LocalServer {

int64_t ServerClock::Now() const {
    if (stopped_) return stoppedAt_.load() + offset_.load();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(since).count() + offset_.load();
}

}  // namespace LocalServer
