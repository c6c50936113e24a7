/*
 * Copies the whole struct under one mutex, so no reader sees half an update.
 */
#include "server/lobby_counts.h"

namespace LocalServer {

void LobbyCounts::Set(const DuelCounts& counts) {
    std::lock_guard lock(mutex_);
    counts_ = counts;
}

DuelCounts LobbyCounts::Get() const {
    std::lock_guard lock(mutex_);
    return counts_;
}

}  // namespace LocalServer
