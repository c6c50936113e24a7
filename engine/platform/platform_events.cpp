/*
 * Holds one queue of input events for the whole process and the one function that fills it. Taking
 * the events runs that function first, so whatever it pushes is part of the same batch. Nothing
 * here locks.
 */
#include "engine/platform/platform_events.h"

#include "engine/core/assert.h"

#include <utility>

namespace {
std::vector<PlatformEvent>& Pending() {
    static std::vector<PlatformEvent> pending;
    return pending;
}
std::function<void()>& PumpFunction() {
    static std::function<void()> pump;
    return pump;
}
}  // namespace

void PlatformEvents::Push(PlatformEvent event) {
    // The producer has turned what the system sent into the game's keys and buttons already.
    SKIJUMP_ASSERT(event.kind != PlatformEvent::Kind::KEY || (event.key > KeyCode::NONE && event.key < KeyCode::COUNT));
    SKIJUMP_ASSERT(event.kind != PlatformEvent::Kind::MOUSE_BUTTON || (event.id >= 0 && event.id <= 2));
    Pending().push_back(std::move(event));
}

std::vector<PlatformEvent> PlatformEvents::Take() {
    Pump();
    // Leaves an empty vector behind, so an event is handed over once and the next batch starts
    // clean.
    return std::exchange(Pending(), {});
}

void PlatformEvents::SetPump(std::function<void()> pump) { PumpFunction() = std::move(pump); }

void PlatformEvents::Pump() {
    if (PumpFunction()) PumpFunction()();
}

void PlatformEvents::Reset() {
    Pending().clear();
    PumpFunction() = nullptr;
}
